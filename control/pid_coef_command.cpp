#include "pid_coef_command.h"
#include "ui_pid_coef_command.h"

#include "commands.h"

#include <QDebug>
#include <algorithm>

PID_coef_command::PID_coef_command(PidControlInfo *pidControl, QWidget *parent)
    : QWidget(parent), ui(new Ui::PID_coef_command), m_pid(pidControl)
{
    ui->setupUi(this);
    m_newBoxes = {ui->proportion_new_dSpinBox, ui->integral_new_dSpinBox, ui->diff_new_dSpinBox};
}

PID_coef_command::~PID_coef_command()
{
    delete ui;
}

void PID_coef_command::myShow()
{
    emit sendCommand(COMMAND_GET_REGULATOR);
    show();
}

void PID_coef_command::updateCurrentPID(float PID_p, float PID_i, float PID_d)
{
    ui->proportion_current_line->setText(QString::number(PID_p, 'g', 6));
    ui->integral_current_line->setText(QString::number(PID_i, 'g', 6));
    ui->diff_current_line->setText(QString::number(PID_d, 'g', 6));
}

void PID_coef_command::on_ok_pBtn_clicked()
{
    // A cleared box keeps its old value behind an empty text; the operator
    // has not given that factor, so nothing is sent until all three are there.
    const bool allGiven = std::all_of(m_newBoxes.begin(), m_newBoxes.end(),
                                      [](const QDoubleSpinBox *box) { return !box->cleanText().isEmpty(); });
    if (!allGiven)
        return;
    m_pid->newP = float(ui->proportion_new_dSpinBox->value());
    m_pid->newI = float(ui->integral_new_dSpinBox->value());
    m_pid->newD = float(ui->diff_new_dSpinBox->value());
    emit sendCommand(COMMAND_SET_PID);
    qDebug() << "COMMAND_SET_PID: P = " << m_pid->newP << "I = " << m_pid->newI << "D = " << m_pid->newD;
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
