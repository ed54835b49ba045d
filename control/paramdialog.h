#pragma once

// "FLL state": a read-only view of the device's frequency-locked loop: the two
// DAC codes, the PID factors, the supply voltage, the internal temperature and
// the RFDEG limit. Opening it asks the device for fresh regulator values and
// a fresh voltage reading; the fields fill as the device link reports them.

#include "devicecommands.h"
#include "windowplacement.h"

#include <QDialog>
#include <QPoint>

namespace Ui {
class paramDialog;
}

class QLineEdit;

class paramDialog : public QDialog
{
    Q_OBJECT

public:
    // The gap between the regulator read and the voltage read.
    static constexpr int kVoltageReadDelayMs = 50;

    explicit paramDialog(QWidget *parent = nullptr);
    ~paramDialog() override;

    // Where the window opens the first time (Windows_position/FLLstate_Window_x, _y).
    void setConfiguredPosition(const QPoint &position);
    // For the write-back at exit: the window's position, or the configured
    // one while the window has never been shown.
    QPoint storedPosition() const;
    // How the window asks the device for its values; nothing is asked of a
    // device that is not there.
    void setCommands(const DeviceCommands &commands) { m_commands = commands; }

public slots:
    void myShow();
    void updateDACcodes(quint16 coarse, quint16 fine);
    void updatePID(float PIDfactor_p, float PIDfactor_i, float PIDfactor_d);
    void updateVoltageValue(float volts);
    void updateTemperatureValue(double temperatureValue);
    void updateRFDEGlimit(float limit);
    void translate();
    // The device stopped answering: every field turns grey until its next
    // value arrives.
    void showStale();
    // The link came back or went: back, an open window reads the regulator
    // and the voltage afresh; gone, the fields turn grey.
    void linkStateChanged(bool up);

private:
    // Asks for the regulator values, then 50 ms later the voltage.
    void requestValues();
    void showFresh(std::initializer_list<QLineEdit *> fields);

    Ui::paramDialog *ui;
    DeviceCommands m_commands;
    WindowPlacement m_placement;
};
