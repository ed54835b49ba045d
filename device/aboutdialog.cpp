#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "devicenames.h"
#include "version.h"

aboutDialog::aboutDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::aboutDialog), deviceName(DeviceNames::tarvoM())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMaximumSize(391, 282);
    resize(391, 282);
    ui->label_program->hide();
}

aboutDialog::~aboutDialog()
{
    delete ui;
}

void aboutDialog::setContactText(const QString &text)
{
    m_contact = text;
    if (!ui->label_program->isHidden())
        fillProgramView();
}

bool aboutDialog::showsDeviceInformation() const
{
    return ui->label_program->isHidden();
}

void aboutDialog::setDeviceName(QString devName)
{
    deviceName = devName;
    if (showsDeviceInformation())
        ui->label->setText(tr("MICROSTEPPER COMBINER SYNTHESIZER\n") + deviceName);
}

void aboutDialog::setDeviceInfo(QString softwareVersNumber, QString softwareVersDate, QString serialNumber,
                                QString comparatorVers, QString outherComparatorVers, QString PLIS_CPUvers,
                                QString OSFvers)
{
    m_softwareVersNumber = softwareVersNumber;
    m_softwareVersDate = softwareVersDate;
    m_serialNumber = serialNumber;
    m_comparatorVers = comparatorVers;
    m_outherComparatorVers = outherComparatorVers;
    m_PLIS_CPUvers = PLIS_CPUvers;
    m_OSFvers = OSFvers;
    fillDeviceView();
}

void aboutDialog::fillDeviceView()
{
    ui->serialNumber_lbl->setText(tr("Serial number: ") + m_serialNumber);
    ui->CPU_firmware_lbl->setText(tr("CPU Firmware version: ") + m_softwareVersNumber + QStringLiteral(" / ")
                                  + m_softwareVersDate);
    ui->comparatorVer_lbl->setText(tr("Comparator version: ") + m_comparatorVers);
    ui->outherComparator_ver_lbl->setText(tr("Outer comparator version: ") + m_outherComparatorVers);
    ui->PLIS_CPUver_lbl->setText(tr("PLIS CPU version: ") + m_PLIS_CPUvers);
    ui->OSFver_lbl->setText(tr("OSF version: ") + m_OSFvers);
}

void aboutDialog::fillProgramView()
{
    ui->label_program->setText(tr("Program for %1 and %2 Rurodoving and Control\n Version: ")
                                   .arg(DeviceNames::tarvo(), DeviceNames::tarvoM())
                               + QStringLiteral(QUELMAR_VERSION_BASE) + QStringLiteral(QUELMAR_VERSION_BUILD)
                               + QStringLiteral("\n\n")
                               + (m_contact.isEmpty() ? tr("Questions about the device or this program: contact "
                                                           "the maker's support service (Help > Support).")
                                                      : m_contact));
}

static QList<QLabel *> informationLabels(Ui::aboutDialog *ui)
{
    return {ui->serialNumber_lbl, ui->CPU_firmware_lbl, ui->comparatorVer_lbl, ui->outherComparator_ver_lbl,
            ui->PLIS_CPUver_lbl, ui->OSFver_lbl};
}

void aboutDialog::on_showDevInfo()
{
    ui->label->setText(tr("MICROSTEPPER COMBINER SYNTHESIZER\n") + deviceName);
    ui->label_program->hide();
    setWindowTitle(tr("Device information"));
    for (QLabel *label : informationLabels(ui))
        label->show();
    show();
    raise();
}

void aboutDialog::on_showProgInfo()
{
    ui->label->setText(tr("RurodovTarvo"));
    setWindowTitle(tr("Program information"));
    for (QLabel *label : informationLabels(ui))
        label->hide();
    fillProgramView();
    ui->label_program->show();
    show();
    raise();
}

void aboutDialog::translate()
{
    ui->retranslateUi(this);
    deviceName = DeviceNames::localised(deviceName);
    if (showsDeviceInformation()) {
        ui->label->setText(tr("MICROSTEPPER COMBINER SYNTHESIZER\n") + deviceName);
        setWindowTitle(tr("Device information"));
        fillDeviceView();
    } else {
        ui->label->setText(tr("RurodovTarvo"));
        setWindowTitle(tr("Program information"));
        fillProgramView();
    }
}

void aboutDialog::on_pushButton_clicked()
{
    close();
}
