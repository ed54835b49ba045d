#include "paramdialog.h"
#include "ui_paramdialog.h"

#include "commands.h"

#include <QTimer>

paramDialog::paramDialog(QWidget *parent) : QDialog(parent), ui(new Ui::paramDialog)
{
    ui->setupUi(this);
}

paramDialog::~paramDialog()
{
    delete ui;
}

void paramDialog::setConfiguredPosition(const QPoint &position)
{
    m_placement.setStoredPosition(position);
}

QPoint paramDialog::storedPosition() const
{
    return m_placement.position(this);
}

void paramDialog::myShow()
{
    requestValues();
    m_placement.show(this);
}

void paramDialog::requestValues()
{
    if (!m_commands.isLinkUp())
        return;
    // The regulator first, the voltage 50 ms later; the gap is a timer, the
    // window stays responsive meanwhile.
    m_commands.send(COMMAND_GET_REGULATOR);
    QTimer::singleShot(kVoltageReadDelayMs, this, [this] { m_commands.send(COMMAND_GET_VOLTAGE); });
}

void paramDialog::showStale()
{
    QPalette grey;
    grey.setColor(QPalette::Text, Qt::gray);
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->setPalette(grey);
}

void paramDialog::showFresh(std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields)
        field->setPalette(QPalette());
}

void paramDialog::linkStateChanged(bool up)
{
    if (!up)
        showStale();
    else if (isVisible())
        requestValues();
}

void paramDialog::updateDACcodes(quint16 coarse, quint16 fine)
{
    ui->DAC1code_line->setText(QString::number(coarse));
    ui->DAC2code_line->setText(QString::number(fine));
    showFresh({ui->DAC1code_line, ui->DAC2code_line});
}

void paramDialog::updatePID(float PIDfactor_p, float PIDfactor_i, float PIDfactor_d)
{
    ui->PIDfactor_p_line->setText(QString::number(PIDfactor_p, 'g', 6));
    ui->PIDfactor_i_line->setText(QString::number(PIDfactor_i, 'g', 6));
    ui->PIDfactor_d_line->setText(QString::number(PIDfactor_d, 'g', 6));
    showFresh({ui->PIDfactor_p_line, ui->PIDfactor_i_line, ui->PIDfactor_d_line});
}

void paramDialog::updateVoltageValue(float volts)
{
    ui->voltageValue_line->setText(QString::number(volts, 'f', 2));
    showFresh({ui->voltageValue_line});
}

void paramDialog::updateTemperatureValue(double temperatureValue)
{
    ui->temperatureValue_line->setText(QString::number(temperatureValue, 'f', 1));
    showFresh({ui->temperatureValue_line});
}

void paramDialog::updateRFDEGlimit(float limit)
{
    ui->RFDEGlimit_line->setText(QString::number(limit, 'g', 6));
    showFresh({ui->RFDEGlimit_line});
}

void paramDialog::translate()
{
    // The fields hold device values, not texts of the form: they stay.
    ui->retranslateUi(this);
}
