#include "freqdifflimitpage.h"
#include "ui_freqdifflim_command.h"

#include "commands.h"
#include "controlmessage.h"
#include "devicestate.h"
#include "valuerange.h"

FreqDiffLimitPage::FreqDiffLimitPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::FREQDIFFlim_command)
{
    ui->setupUi(this);
    // The device's limit as last read (none before a read).
    updateCurrentLimit();
    connect(&state(), &DeviceState::regulatorChanged, this, &FreqDiffLimitPage::updateCurrentLimit);
}

FreqDiffLimitPage::~FreqDiffLimitPage()
{
    delete ui;
}

void FreqDiffLimitPage::updateCurrentLimit()
{
    ui->fDiffLim_curValue_line->setText(QString::number(state().regulator().limit, 'g', 6));
}

void FreqDiffLimitPage::on_fDiffLim_newValue_line_editingFinished()
{
    const QString text = ui->fDiffLim_newValue_line->text();
    if (parseEntry(text))
        ui->fDiffLim_warning_lbl->clear();
    else if (!text.isEmpty())
        ui->fDiffLim_warning_lbl->setText(tr("Incorrect value!"));
}

void FreqDiffLimitPage::on_fDiffLim_btnBox_accepted()
{
    const std::optional<double> value = parseEntry(ui->fDiffLim_newValue_line->text());
    if (!value)
        return;
    if (!kFreqDiffLimitRange.accepts(*value)) {
        showControlWarning(this, tr("Frequency difference limit value should be between 1e-13 and 1e-8."));
        return;
    }
    if (!mayApply())
        return;
    send(DeviceRequest::with(COMMAND_FREQ_DIFF_LIMIT, request::Value{*value}));
    ui->fDiffLim_newValue_line->clear();
    // The device's parameters are read back; the current value follows.
    send(COMMAND_GET_REGULATOR);
}

void FreqDiffLimitPage::on_cancel_pBtn_clicked()
{
    ui->fDiffLim_newValue_line->clear();
    ui->fDiffLim_warning_lbl->clear();
}

void FreqDiffLimitPage::translate()
{
    const QString warning = ui->fDiffLim_warning_lbl->text();
    ui->retranslateUi(this);
    ui->fDiffLim_warning_lbl->setText(warning);
}
