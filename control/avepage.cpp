#include "avepage.h"
#include "ui_avecontrol_command.h"

#include "avevalue.h"
#include "commands.h"
#include "controlmessage.h"
#include "devicestate.h"
#include "valuerange.h"

#include <QCloseEvent>
#include <QTimer>

AvePage::AvePage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::AVECONTROL_command), m_timer(new QTimer(this))
{
    ui->setupUi(this);
    m_newLines = {ui->newAVE_chan1_line, ui->newAVE_chan2_line, ui->newAVE_chan3_line, ui->newAVE_chan4_line};
    m_warnings = {ui->warningAVE1_lbl, ui->warningAVE2_lbl, ui->warningAVE3_lbl, ui->warningAVE4_lbl};
    m_actualLines = {ui->actualAVE_chan1_line, ui->actualAVE_chan2_line, ui->actualAVE_chan3_line,
                     ui->actualAVE_chan4_line};
    for (int channel = 0; channel < 4; ++channel)
        connect(m_newLines[std::size_t(channel)], &QLineEdit::editingFinished, this,
                [this, channel] { checkEntry(channel); });
    m_timer->setInterval(kRefreshPeriodMs);
    connect(m_timer, &QTimer::timeout, this, &AvePage::update_AVE_curValues);
    m_actual = state().ave().values;
    showActualValues();
    connect(&state(), &DeviceState::aveChanged, this, &AvePage::updateCurrentAVE);
}

AvePage::~AvePage()
{
    delete ui;
}

bool AvePage::isRefreshing() const
{
    return m_timer->isActive();
}

bool AvePage::deviceAveEnabled() const
{
    return state().aveEnabled();
}

void AvePage::myShow()
{
    resetNewValues();
    update_AVE_curValues();
    const bool enabled = deviceAveEnabled();
    ui->enabledAVE_chBox->setChecked(enabled);
    ui->channels_groupBox->setEnabled(enabled);
    m_timer->start();
    show();
}

void AvePage::update_AVE_curValues()
{
    if (!commands().isLinkUp())
        return;
    send(COMMAND_GET_AVE_ENABLED);
    send(COMMAND_GET_AVE);
}

void AvePage::updateCurrentAVE()
{
    m_actual = state().ave().values;
    m_actualRead = true;
    showActualValues();
}

void AvePage::showActualValues()
{
    for (std::size_t i = 0; i < m_actualLines.size(); ++i)
        m_actualLines[i]->setText(QString::number(m_actual[i], 'g', 6));
}

void AvePage::stopRefresh()
{
    m_timer->stop();
}

void AvePage::closeEvent(QCloseEvent *event)
{
    stopRefresh();
    QWidget::closeEvent(event);
}

void AvePage::checkEntry(int channel)
{
    const QString text = m_newLines[std::size_t(channel)]->text();
    QLabel *warning = m_warnings[std::size_t(channel)];
    if (parseEntry(text))
        warning->clear();
    else if (!text.isEmpty())
        warning->setText(tr("Incorrect value!"));
}

void AvePage::on_enabledAVE_chBox_clicked(bool checked)
{
    ui->channels_groupBox->setEnabled(checked);
}

void AvePage::on_buttonBox_accepted()
{
    // The values are compared with the device's: they must have been read.
    if (!mayApply(m_actualRead))
        return;
    // The permission goes out first, whatever becomes of the values.
    const bool wanted = ui->enabledAVE_chBox->isChecked();
    if (wanted != deviceAveEnabled()) {
        send(DeviceRequest::with(COMMAND_SET_AVE_ENABLED, request::Switch{wanted}));
    }
    if (!wanted)
        return;

    std::array<float, 4> values{};
    bool allRead = true;
    bool allInRange = true;
    for (std::size_t i = 0; i < m_newLines.size(); ++i) {
        const std::optional<double> value = parseEntry(m_newLines[i]->text());
        if (!value) {
            allRead = false;
            continue;
        }
        m_newLines[i]->setText(QString::number(*value, 'g', 6));
        values[i] = float(*value);
        allInRange = allInRange && aveValueAccepted(values[i]);
    }
    if (!allRead) {
        showControlWarning(this, tr("Invalid value!"));
        return;
    }
    if (!allInRange) {
        showControlWarning(this, tr("AVE should be between -1.0e-9 and 1.0e-9 with step 1.0e-21."));
        return;
    }

    bool changed = false;
    for (std::size_t i = 0; i < values.size(); ++i)
        changed = changed || values[i] != m_actual[i];
    if (changed) {
        send(DeviceRequest::with(COMMAND_SET_AVE, request::AveValues{values}));
    }
    resetNewValues();
}

void AvePage::on_cancel_pBtn_clicked()
{
    resetNewValues();
    for (QLabel *warning : m_warnings)
        warning->clear();
}

void AvePage::resetNewValues()
{
    for (QLineEdit *line : m_newLines)
        line->setText(QStringLiteral("0"));
}

void AvePage::translate()
{
    std::array<QString, 4> warnings;
    for (std::size_t i = 0; i < m_warnings.size(); ++i)
        warnings[i] = m_warnings[i]->text();
    ui->retranslateUi(this);
    for (std::size_t i = 0; i < m_warnings.size(); ++i)
        m_warnings[i]->setText(warnings[i]);
}
