#pragma once

// What the metrics report of the device besides the device-state model: when
// the device last replied (any status record or command reading), and the
// FLL readings the model does not keep (the DAC codes read with every DETECT
// record, the supply voltage). Fed by the device link's queued signals in the
// thread it lives in.

#include <QDateTime>
#include <QObject>

class Clock;
class DeviceLink;

class DeviceReadings : public QObject
{
    Q_OBJECT

public:
    DeviceReadings(const Clock &clock, QObject *parent = nullptr);

    void follow(DeviceLink *link);

    // The PC's UTC time of the device's last reply; invalid before the first.
    QDateTime lastReplyUtc() const { return m_lastReply; }
    bool dacKnown() const { return m_dacKnown; }
    quint16 dacCoarse() const { return m_coarse; }
    quint16 dacFine() const { return m_fine; }
    bool voltageKnown() const { return m_voltageKnown; }
    float voltage() const { return m_voltage; }
    // Whether the model's temperature and regulator values were ever read.
    bool temperatureKnown() const { return m_temperatureKnown; }
    bool regulatorKnown() const { return m_regulatorKnown; }

public slots:
    void takeReply();
    void takeDacCodes(quint16 coarse, quint16 fine);
    void takeVoltage(float volts);
    void takeTemperature();
    void takeRegulator();

private:
    const Clock &m_clock;
    QDateTime m_lastReply;
    bool m_dacKnown = false;
    quint16 m_coarse = 0;
    quint16 m_fine = 0;
    bool m_voltageKnown = false;
    float m_voltage = 0;
    bool m_temperatureKnown = false;
    bool m_regulatorKnown = false;
};
