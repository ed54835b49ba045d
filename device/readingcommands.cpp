#include "readingcommands.h"

#include "commandreport.h"
#include "devicelink.h"

#include <cmath>
#include <optional>
#include <QtNumeric>

namespace {

constexpr int kChannels = 4;

// '6' `which` '0': one float32 at reply byte 8. A reading outside what the
// device can measure is refused (said, not passed on): such a value is no
// measurement but bytes that were not meant for it.
std::optional<float> readValue(DeviceLink &link, char which, int command)
{
    const auto reply = link.commandExchange(protocol::buildRequest('6', which, '0'), 4);
    if (!replied(reply))
        return std::nullopt;
    const float value = protocol::readFloat(reply.bytes, 8);
    const ReadingRange range = readingRange(command);
    if (!std::isfinite(value) || value < range.lowest || value > range.highest) {
        LinkOutcome refused = LinkOutcome::withNumber(LinkOutcome::ReadingRefused, command);
        refused.value = double(value);
        link.report(refused);
        return std::nullopt;
    }
    return value;
}

void readVoltage(DeviceLink &link)
{
    if (const std::optional<float> voltage = readValue(link, '1', COMMAND_GET_VOLTAGE))
        emit link.voltageRead(*voltage);
}

// The graphs get 0 for a channel without signal, and no frequency
// differences at all (NaN) unless a status read brought them since the last
// sample: a sample never repeats values it has already shown.
void readTemperature(DeviceLink &link)
{
    const std::optional<float> temperature = readValue(link, '8', COMMAND_GET_TEMPERATURE);
    if (!temperature)
        return;
    emit link.temperatureRead(*temperature);

    const bool fresh = link.takeFreshDifferences();
    const ADJ_STATE adj = link.adjStateRecord();
    const std::array<quint8, kChannels> codes = link.channelCodes();
    QList<double> rfd;
    QList<double> rfdeg;
    for (int i = 0; i < kChannels; ++i) {
        const bool present = codes[std::size_t(i)] != 0;
        rfd.append(!fresh ? qQNaN() : present ? double(adj.rfd[i]) : 0.0);
        rfdeg.append(!fresh ? qQNaN() : present ? double(adj.rfdeg[i]) : 0.0);
    }
    emit link.graphSample(*temperature, rfd, rfdeg);
}

} // namespace

ReadingRange readingRange(int command)
{
    // The internal temperature: silicon temperature sensors, the kind a
    // device's board carries, are made for -55 to +125 degrees Celsius at
    // most (the widest, military, range of electronic parts); a reading
    // outside it cannot come from one.
    if (command == COMMAND_GET_TEMPERATURE)
        return {-55.0f, 125.0f};
    // The voltage: a bench instrument's supply and control voltages stay
    // within the extra-low-voltage limit for direct current, 60 V.
    return {-60.0f, 60.0f};
}

void registerReadingCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_GET_VOLTAGE, [&link](const DeviceRequest &) { readVoltage(link); });
    link.setCommandHandler(COMMAND_GET_TEMPERATURE, [&link](const DeviceRequest &) { readTemperature(link); });
}
