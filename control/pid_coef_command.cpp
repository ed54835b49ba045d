#include "pid_coef_command.h"
#include "ui_pid_coef_command.h"

#include "commands.h"
#include "controlmessage.h"

#include <QDebug>
#include <algorithm>

PID_coef_command::PID_coef_command(PidControlInfo *pidControl, QWidget *parent)
    : ControlPage(parent), ui(new Ui::PID_coef_command), m_pid(pidControl)
{
    ui->setupUi(this);
    m_newBoxes = {ui->proportion_new_dSpinBox, ui->integral_new_dSpinBox, ui->diff_new_dSpinBox};
    // Nothing in the boxes until the device's factors are known.
    clearNewValues();
}

PID_coef_command::~PID_coef_command()
{
    delete ui;
}

void PID_coef_command::myShow()
{
    if (link().linkUp())
        emit sendCommand(COMMAND_GET_REGULATOR);
    show();
}

void PID_coef_command::updateCurrentPID(float PID_p, float PID_i, float PID_d)
{
    m_deviceRead = true;
    const float factors[3] = {PID_p, PID_i, PID_d};
    QLineEdit *const current[3] = {ui->proportion_current_line, ui->integral_current_line, ui->diff_current_line};
    for (std::size_t i = 0; i < m_newBoxes.size(); ++i) {
        current[i]->setText(QString::number(factors[i], 'g', 6));
        // A box the operator is filling keeps what is there.
        if (m_newBoxes[i]->cleanText().isEmpty())
            m_newBoxes[i]->setValue(double(factors[i]));
    }
}

void PID_coef_command::on_ok_pBtn_clicked()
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
    PidControlInfo request;
    request.newP = float(ui->proportion_new_dSpinBox->value());
    request.newI = float(ui->integral_new_dSpinBox->value());
    request.newD = float(ui->diff_new_dSpinBox->value());
    link().withLock([&] {
        m_pid->newP = request.newP;
        m_pid->newI = request.newI;
        m_pid->newD = request.newD;
    });
    emit sendCommand(COMMAND_SET_PID);
    qDebug() << "COMMAND_SET_PID: P = " << request.newP << "I = " << request.newI << "D = " << request.newD;
    clearNewValues();
    emit sendCommand(COMMAND_GET_REGULATOR);
}

void PID_coef_command::on_cancel_pBtn_clicked()
{
    clearNewValues();
}

void PID_coef_command::clearNewValues()
{
    for (QDoubleSpinBox *box : m_newBoxes)
        box->clear();
}

void PID_coef_command::translate()
{
    ui->retranslateUi(this);
}
