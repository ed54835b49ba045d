#include "journalpage.h"
#include "ui_journal_command.h"

#include "commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

QUrl journalFileUrl(const QString &fileName)
{
    // Doubled separators are dropped; the address is made from the path
    // itself, so an absolute path does not gain a fourth slash.
    QString path = fileName;
    path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return QUrl::fromLocalFile(path);
}

JournalPage::JournalPage(const PageContext &context, const QString &folder, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::JOURNAL_command), m_folder(folder)
{
    ui->setupUi(this);
    ui->jour_progressBar->hide();
    ui->jour_label->hide();
    ui->jour_openFile_pBtn->hide();
    ui->jour_location_lineEdit->setText(m_folder);

    m_ask = [this](const QString &text) {
        return QMessageBox::question(this, QCoreApplication::translate("Settings", "RurodovTarvo"), text,
                                     QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
    };
    m_open = [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

JournalPage::~JournalPage()
{
    delete ui;
}

void JournalPage::setFolder(const QString &folder)
{
    m_folder = folder;
    ui->jour_location_lineEdit->setText(folder);
}

void JournalPage::myShow()
{
    ui->jour_label->hide();
    ui->jour_openFile_pBtn->hide();
    // A download in progress keeps the folder it was started with.
    if (!m_downloading)
        ui->jour_location_lineEdit->setText(m_folder);
    show();
}

void JournalPage::on_jour_browse_pBtn_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), m_folder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    setFolder(chosen);
    emit folderChosen(chosen);
}

void JournalPage::on_jour_upload_pBtn_clicked()
{
    const QString location = ui->jour_location_lineEdit->text();
    if (location.isEmpty() || !mayApply())
        return;
    QDir dir(location);
    const QString path = dir.absolutePath();
    if (!dir.exists()) {
        const QString question = tr("The folder %1 does not exist. \nWould you like to create it?").arg(path);
        if (m_ask(question))
            QDir().mkpath(path);
    }
    if (!QDir(path).exists())
        return;

    emit journalFolderUsed(path);
    // The folder the operator typed is the one kept for the next session.
    if (path != m_folder) {
        m_folder = path;
        emit folderChosen(path);
    }
    send(DeviceRequest::with(COMMAND_GET_HISTORY, request::Folder{path}));
    ui->jour_label->hide();
    ui->jour_openFile_pBtn->hide();
    ui->jour_progressBar->setValue(0);
    ui->jour_progressBar->show();
    setDownloading(true);
}

void JournalPage::setDownloading(bool downloading)
{
    m_downloading = downloading;
    ui->jour_upload_pBtn->setEnabled(!downloading);
    ui->jour_browse_pBtn->setEnabled(!downloading);
    ui->jour_clear_pBtn->setEnabled(!downloading);
    ui->jour_location_lineEdit->setReadOnly(downloading);
}

void JournalPage::showResult(Result result)
{
    m_result = result;
    ui->jour_progressBar->hide();
    ui->jour_openFile_pBtn->setVisible(result == Result::Loaded || result == Result::Incomplete);
    switch (result) {
    case Result::None:
        ui->jour_label->clear();
        break;
    case Result::Empty:
        ui->jour_label->setStyleSheet(QStringLiteral("QLabel{color:black;}"));
        ui->jour_label->setText(tr("No records in the history"));
        break;
    case Result::Loaded:
        ui->jour_label->setStyleSheet(QStringLiteral("QLabel{color:green;}"));
        ui->jour_label->setText(tr("Successfully loaded!"));
        break;
    case Result::Incomplete:
        ui->jour_label->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
        ui->jour_label->setText(tr("Loaded, %1 of %2 records missing!").arg(m_missing).arg(m_total));
        break;
    case Result::Failed:
        ui->jour_label->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
        ui->jour_label->setText(tr("Loading failed!"));
        break;
    }
    ui->jour_label->setVisible(result != Result::None);
    setDownloading(false);
}

void JournalPage::setNumberOfJournalRec(int number)
{
    if (number > 0) {
        ui->jour_progressBar->setMaximum(number);
        ui->jour_progressBar->show();
        ui->jour_label->hide();
        ui->jour_openFile_pBtn->hide();
    } else if (number == 0) {
        showResult(Result::Empty);
    }
}

void JournalPage::setNumberOfReadyRec(int number)
{
    ui->jour_progressBar->setValue(number);
    if (number == ui->jour_progressBar->maximum())
        showResult(Result::Loaded);
}

void JournalPage::historyFileIsReady(const QString &file_name)
{
    m_fileName = file_name;
}

void JournalPage::historyDownloadFailed()
{
    // The link reports zero records before this; the failure replaces the
    // empty-journal text.
    showResult(Result::Failed);
}

void JournalPage::historyRecordsMissing(int missing, int total)
{
    // Follows the last ready count, which showed the download as complete.
    m_missing = missing;
    m_total = total;
    showResult(Result::Incomplete);
}

void JournalPage::on_jour_openFile_pBtn_clicked()
{
    const QUrl url = journalFileUrl(m_fileName);
    m_open(url);
}

void JournalPage::on_jour_clear_pBtn_clicked()
{
    // One click must not erase the device's journal.
    if (!mayApply()
        || !m_ask(tr("This action will erase the journal in the device.\n\nAre you sure you want to continue?")))
        return;
    send(COMMAND_CLEAR_HISTORY);
    ui->jour_label->hide();
    ui->jour_openFile_pBtn->hide();
}

void JournalPage::translate()
{
    const QString location = ui->jour_location_lineEdit->text();
    ui->retranslateUi(this);
    ui->jour_location_lineEdit->setText(location);
    if (!m_downloading && m_result != Result::None && ui->jour_label->isVisible())
        showResult(m_result);
}
