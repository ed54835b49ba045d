#include "pidpage.h"
#include "ui_pid_coef_command.h"

#include "commands.h"
#include "controlmessage.h"
#include "devicestate.h"

#include <algorithm>

PidPage::PidPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::PID_coef_command)
{
    ui->setupUi(this);
    m_newBoxes = {ui->proportion_new_dSpinBox, ui->integral_new_dSpinBox, ui->diff_new_dSpinBox};
    // Nothing in the boxes until the device's factors are known.
    clearNewValues();
    connect(&state(), &DeviceState::regulatorChanged, this, &PidPage::updateCurrentPID);
}

PidPage::~PidPage()
{
    delete ui;
}

void PidPage::myShow()
{
    if (commands().isLinkUp())
        send(COMMAND_GET_REGULATOR);
    show();
}

void PidPage::updateCurrentPID()
{
    m_deviceRead = true;
    const RegulatorReading &regulator = state().regulator();
    const float factors[3] = {regulator.p, regulator.i, regulator.d};
    QLineEdit *const current[3] = {ui->proportion_current_line, ui->integral_current_line, ui->diff_current_line};
    for (std::size_t i = 0; i < m_newBoxes.size(); ++i) {
        current[i]->setText(QString::number(factors[i], 'g', 6));
        // A box the operator is filling keeps what is there.
        if (m_newBoxes[i]->cleanText().isEmpty())
            m_newBoxes[i]->setValue(double(factors[i]));
    }
}

void PidPage::on_ok_pBtn_clicked()
{
    if (!mayApply(m_deviceRead))
        return;
    // A cleared box keeps its old value behind an empty text; the operator
    // has not given that factor, so nothing is sent until all three are there.
    const bool allGiven = std::all_of(m_newBoxes.begin(), m_newBoxes.end(),
                                      [](const QDoubleSpinBox *box) { return !box->cleanText().isEmpty(); });
    if (!allGiven) {
        showControlWarning(this, tr("Every PID factor needs a value: nothing was sent."));
        return;
    }
    request::Pid pid;
    pid.p = float(ui->proportion_new_dSpinBox->value());
    pid.i = float(ui->integral_new_dSpinBox->value());
    pid.d = float(ui->diff_new_dSpinBox->value());
    send(DeviceRequest::with(COMMAND_SET_PID, pid));
    clearNewValues();
    send(COMMAND_GET_REGULATOR);
}

void PidPage::on_cancel_pBtn_clicked()
{
    clearNewValues();
}

void PidPage::clearNewValues()
{
    for (QDoubleSpinBox *box : m_newBoxes)
        box->clear();
}

void PidPage::translate()
{
    ui->retranslateUi(this);
}
