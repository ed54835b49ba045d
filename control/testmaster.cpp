#include "testmaster.h"
#include "ui_testmaster.h"

#include "channelnames.h"
#include "controlpage.h"
#include "devicestate.h"
#include "testmasterrun.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, testMaster::tr("RurodovTarvo"), text, QMessageBox::Ok);
}
} // namespace

testMaster::testMaster(TestMasterRun &run, const DeviceState &state, const ChannelNames &names, QWidget *parent)
    : QDialog(parent), ui(new Ui::testMaster), m_run(run), m_state(state), m_names(names)
{
    ui->setupUi(this);
    ui->period_sBox->setValue(TestMasterRun::kDefaultPeriod);

    // At creation both boxes offer the four channels, the first one chosen.
    for (QComboBox *box : {ui->signal1_cBox, ui->signal2_cBox}) {
        for (int channel = 0; channel < ChannelNames::Count; ++channel)
            box->addItem(m_names.shownName(channel), channel);
        box->setCurrentIndex(0);
    }

    connect(&m_run, &TestMasterRun::progressChanged, this, &testMaster::showProgress);
    connect(&m_run, &TestMasterRun::runningChanged, this, &testMaster::showRunning);
    connect(&m_names, &ChannelNames::changed, this, &testMaster::showChannelNames);
}

testMaster::~testMaster()
{
    delete ui;
}

void testMaster::setFolder(const QString &folder)
{
    m_folder = folder;
    ui->filePath_line->setText(folder);
}

QVector<int> testMaster::availableChannels() const
{
    QVector<int> channels;
    for (int channel = 0; channel < ChannelNames::Count; ++channel) {
        if (m_state.channel(channel).code != 0)
            channels.append(channel);
    }
    return channels;
}

int testMaster::chosenChannel(const QComboBox *box)
{
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

void testMaster::fillBox(QComboBox *box, int except, int keep)
{
    box->clear();
    for (int channel : availableChannels()) {
        if (channel != except)
            box->addItem(m_names.shownName(channel), channel);
    }
    const int kept = box->findData(keep);
    box->setCurrentIndex(kept >= 0 ? kept : 0);
}

void testMaster::myShow()
{
    ui->filePath_line->setText(m_folder);
    if (!m_run.isRunning()) {
        const int ref = m_run.reference();
        if (ref >= 0) {
            const int offered = ui->signal1_cBox->findData(ref);
            if (offered >= 0)
                ui->signal1_cBox->setCurrentIndex(offered);
        }
        fillBox(ui->signal1_cBox, -1, chosenChannel(ui->signal1_cBox));
        fillBox(ui->signal2_cBox, chosenChannel(ui->signal1_cBox), -1);
    }
    show();
    raise();
    activateWindow();
}

void testMaster::showChannelNames()
{
    for (QComboBox *box : {ui->signal1_cBox, ui->signal2_cBox}) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, m_names.shownName(box->itemData(i).toInt()));
    }
    showProgress();
}

void testMaster::on_signal1_cBox_activated(int)
{
    fillBox(ui->signal2_cBox, chosenChannel(ui->signal1_cBox), chosenChannel(ui->signal2_cBox));
}

void testMaster::on_signal2_cBox_activated(int)
{
    fillBox(ui->signal1_cBox, chosenChannel(ui->signal2_cBox), chosenChannel(ui->signal1_cBox));
}

void testMaster::on_browse_pButton_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Open Directory"), QDir::currentPath());
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void testMaster::on_startStop_pBtn_clicked()
{
    if (m_run.isRunning())
        m_run.stop();
    else
        start();
}

void testMaster::start()
{
    if (!ControlPage::mayCommand(this, m_run.commands()))
        return;
    if (m_state.syncState().mode != '2') {
        warn(this, tr("Switch to reservation mode first!"));
        return;
    }
    if (ui->period_sBox->value() < TestMasterRun::kMinimumPeriod) {
        warn(this, tr("Period should be more than 50 seconds!"));
        return;
    }
    m_folder = ui->filePath_line->text();
    if (ui->signal1_cBox->count() == 0 || ui->signal2_cBox->count() == 0) {
        warn(this, tr("Two signals are needed: the device sees fewer than two channels."));
        return;
    }
    if (m_folder.isEmpty()) {
        warn(this, tr("Choose the folder of the result files first."));
        return;
    }
    const QDir folder(m_folder);
    if (!folder.exists()) {
        const auto answer = QMessageBox::question(
            this, tr("RurodovTarvo"),
            tr("The folder %1 does not exist. \nWould you like to create it?").arg(folder.absolutePath()),
            QMessageBox::Yes | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            QDir().mkpath(folder.absolutePath());
        if (!folder.exists())
            return;
    }
    for (QLineEdit *field : {ui->curMaster_line, ui->curOffset_line, ui->curDelta_line, ui->curIterNum_line})
        field->clear();
    m_run.start(chosenChannel(ui->signal1_cBox), chosenChannel(ui->signal2_cBox), ui->period_sBox->value(),
                m_folder);
}

void testMaster::showRunning(bool running)
{
    ui->curInfo_groupBox->setEnabled(running);
    ui->curfileName_label->setEnabled(running);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->period_sBox, ui->signal1_cBox, ui->signal2_cBox,
                                                      ui->filePath_line, ui->browse_pButton})
        w->setEnabled(!running);
    ui->startStop_pBtn->setText(running ? tr("Stop") : tr("Start"));
    m_shownFile = running ? m_run.resultFileName() : QString();
    if (running)
        showFileName();
}

void testMaster::showProgress()
{
    if (!m_run.isRunning())
        return;
    if (m_run.master() >= 0)
        ui->curMaster_line->setText(m_names.shownName(m_run.master()));
    if (m_run.iteration() > 0) {
        const int left = m_run.secondsToSwitch();
        ui->curIterNum_line->setText(left >= 0 ? QStringLiteral("%1 (%2)").arg(m_run.iteration()).arg(left)
                                               : QString::number(m_run.iteration()));
    }
    if (m_run.hasOffset()) {
        ui->curOffset_line->setText(QString::number(m_run.lastOffset(), 'g', 6));
        ui->curDelta_line->setText(QString::number(m_run.sigma(), 'g', 6));
    }
}

void testMaster::showFileName()
{
    if (!m_shownFile.isEmpty())
        ui->curfileName_label->setText(tr("File name: %1").arg(QDir::toNativeSeparators(m_shownFile)));
}

bool testMaster::mayStop(QWidget *parent, TestMasterRun &run, const QString &why)
{
    if (!run.isRunning())
        return true;
    QMessageBox box(QMessageBox::Question, tr("RurodovTarvo"),
                    tr("A test-master run is going on (iteration %1). %2").arg(run.iteration()).arg(why),
                    QMessageBox::NoButton, parent);
    QPushButton *stop = box.addButton(tr("Stop the test"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() != stop)
        return false;
    run.stop();
    return true;
}

void testMaster::reject()
{
    if (!mayStop(this, m_run, tr("Closing this window stops it.")))
        return;
    QDialog::reject();
}

void testMaster::translate()
{
    ui->retranslateUi(this);
    ui->startStop_pBtn->setText(m_run.isRunning() ? tr("Stop") : tr("Start"));
    showFileName();
    // "Channel n" of an unnamed channel in the new language.
    showChannelNames();
}
