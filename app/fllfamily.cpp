/*
 * Creates the FLL parameter dialog and the serial-number dialog as children of the main window and
 * gives both the station's commands. It feeds them from the device link's reads and the device
 * state's change signals, while the menu actions only show them. Only the FLL dialog's position is
 * read from and written back to the configuration.
 */
#include "fllfamily.h"

#include "configfile.h"
#include "devicelink.h"
#include "devicestate.h"
#include "paramdialog.h"
#include "serialnumber.h"
#include "station.h"

#include <QAction>

FllFamily::FllFamily(const FamilyContext &context, QAction *openFll, QAction *openSerialNumber)
    : WindowFamily(context)
{
    DeviceLink *link = &station().link();
    const DeviceState &state = station().state();

    m_fll = new paramDialog(mainWindow());
    m_fll->setConfiguredPosition(QPoint(config().FLLstate_Window_x, config().FLLstate_Window_y));
    m_fll->setCommands(station().commands());
    connect(link, &DeviceLink::dacCodesRead, m_fll, &paramDialog::updateDACcodes);
    // regulatorChanged carries no values, so the lambda reads the whole reading and passes P, I, D
    // and the limit on. It holds a reference to the station's state, so it relies on that state
    // living as long as the dialog.
    connect(&state, &DeviceState::regulatorChanged, m_fll, [this, &state] {
        const RegulatorReading &regulator = state.regulator();
        m_fll->updatePID(regulator.p, regulator.i, regulator.d);
        m_fll->updateRFDEGlimit(regulator.limit);
    });
    connect(link, &DeviceLink::voltageRead, m_fll, &paramDialog::updateVoltageValue);
    connect(link, &DeviceLink::temperatureRead, m_fll, &paramDialog::updateTemperatureValue);
    // Values of a device that stopped answering, or of a lost link, turn grey.
    connect(link, &DeviceLink::statusReadFailed, m_fll, &paramDialog::showStale);
    connect(link, &DeviceLink::linkStateChanged, m_fll, &paramDialog::linkStateChanged);
    connect(openFll, &QAction::triggered, m_fll, &paramDialog::myShow);

    m_serialNumber = new SerialNumber(mainWindow());
    m_serialNumber->setCommands(station().commands());
    // The same pattern: only the serial number is taken from the device info.
    connect(&state, &DeviceState::deviceInfoChanged, m_serialNumber,
            [this, &state] { m_serialNumber->updateSerialNumber(state.deviceInfo().serialNumber); });
    connect(openSerialNumber, &QAction::triggered, m_serialNumber, &SerialNumber::myShow);
}

void FllFamily::close()
{
    m_fll->close();
    m_serialNumber->close();
}

void FllFamily::store(ConfigValues &config) const
{
    const QPoint position = m_fll->storedPosition();
    config.FLLstate_Window_x = position.x();
    config.FLLstate_Window_y = position.y();
}

void FllFamily::translate()
{
    m_fll->translate();
    m_serialNumber->translate();
}
