/*
 * Keeps the time of the device's last reply and the few readings the device-state model lacks.
 * follow() connects each link notification to a take slot, and each slot stamps the reply time
 * from the clock before recording its value or known flag. The clock is held by reference and must
 * outlive this object.
 */
#include "devicereadings.h"

#include "clock.h"
#include "devicelink.h"

DeviceReadings::DeviceReadings(const Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

void DeviceReadings::follow(DeviceLink *link)
{
    // Every notification that carries what the device sent is a reply.
    connect(link, &DeviceLink::detectReceived, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::cmdStateReceived, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::adjStateReceived, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::varStructReceived, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::ppsRead, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::clockRead, this, &DeviceReadings::takeReply);
    // Regulator, temperature, DAC and voltage readings go to their own slots, which also stamp the
    // reply.
    connect(link, &DeviceLink::regulatorRead, this, &DeviceReadings::takeRegulator);
    connect(link, &DeviceLink::aveRead, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::temperatureRead, this, &DeviceReadings::takeTemperature);
    connect(link, &DeviceLink::deviceInfoRead, this, &DeviceReadings::takeReply);
    connect(link, &DeviceLink::dacCodesRead, this, &DeviceReadings::takeDacCodes);
    connect(link, &DeviceLink::voltageRead, this, &DeviceReadings::takeVoltage);
}

void DeviceReadings::takeReply()
{
    m_lastReply = m_clock.currentUtc();
}

void DeviceReadings::takeDacCodes(quint16 coarse, quint16 fine)
{
    takeReply();
    m_dacKnown = true;
    m_coarse = coarse;
    m_fine = fine;
}

void DeviceReadings::takeVoltage(float volts)
{
    takeReply();
    m_voltageKnown = true;
    m_voltage = volts;
}

// Only the flag is kept here; the temperature value itself stays in the model.
void DeviceReadings::takeTemperature()
{
    takeReply();
    m_temperatureKnown = true;
}

void DeviceReadings::takeRegulator()
{
    takeReply();
    m_regulatorKnown = true;
}
