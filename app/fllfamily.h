#pragma once

// The FLL state window and the serial-number dialog: the regulator's values,
// DAC codes, supply voltage and temperature as the device reports them (grey
// while they are stale), and the maker's serial number entry; the FLL
// window's position written back.

#include "windowfamily.h"

class QAction;
class SerialNumber;
class paramDialog;

class FllFamily : public WindowFamily
{
    Q_OBJECT

public:
    FllFamily(const FamilyContext &context, QAction *openFll, QAction *openSerialNumber);

    paramDialog *fllWindow() const { return m_fll; }
    SerialNumber *serialNumberDialog() const { return m_serialNumber; }

    void close() override;
    void store(ConfigValues &config) const override;

public slots:
    void translate() override;

private:
    paramDialog *m_fll = nullptr;
    SerialNumber *m_serialNumber = nullptr;
};
