#include "parametercommands.h"

#include "commandreport.h"
#include "devicelink.h"

using protocol::buildRequest;
using protocol::readFloat;

namespace {

constexpr int kRegulatorPayload = 44;

// Command 11: the four intervals in seconds, channel 1 first.
void setQualificationIntervals(DeviceLink &link, const DeviceRequest &request)
{
    QByteArray payload;
    for (qint16 interval : request.get<request::Intervals>().seconds)
        protocol::appendLE<qint16>(payload, interval);
    const auto reply = link.commandExchange(buildRequest('c', '1', '0', payload), 0);
    link.report(replied(reply) ? LinkOutcome::QualificationApplied : LinkOutcome::QualificationFailed);
}

// Command 22: proportional, integral, derivative factor at bytes 8, 12, 16
// and the RFDEG limit at 24. A failure is silent.
void readRegulator(DeviceLink &link)
{
    const auto reply = link.commandExchange(buildRequest('P', 'R', '0'), kRegulatorPayload);
    if (!replied(reply))
        return;
    RegulatorReading reading;
    reading.p = readFloat(reply.bytes, 8);
    reading.i = readFloat(reply.bytes, 12);
    reading.d = readFloat(reply.bytes, 16);
    reading.limit = readFloat(reply.bytes, 24);
    link.rememberLimitRead(reading.limit);
    emit link.regulatorRead(reading);
}

// Command 24: new integral, proportional and derivative factor, then the limit.
void setPid(DeviceLink &link, const DeviceRequest &request)
{
    const request::Pid pid = request.get<request::Pid>();
    const QByteArray payload = protocol::floatPayload({pid.i, pid.p, pid.d, link.limitForPid()});
    const auto reply = link.commandExchange(buildRequest('f', '1', '0', payload), kRegulatorPayload);
    if (replied(reply))
        link.report(LinkOutcome::PidApplied);
    else
        reportSettingFailure(link, reply, LinkOutcome::PidFailed);
}

// Command 29.
void returnToFactorySettings(DeviceLink &link)
{
    const auto reply = link.commandExchange(buildRequest('r', '1', '0'), kRegulatorPayload);
    link.report(replied(reply) ? LinkOutcome::FactoryResetApplied : LinkOutcome::FactoryResetFailed);
}

} // namespace

void registerParameterCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_SET_QUAL_INTERVALS,
                           [&link](const DeviceRequest &r) { setQualificationIntervals(link, r); });
    link.setCommandHandler(COMMAND_GET_REGULATOR, [&link](const DeviceRequest &) { readRegulator(link); });
    link.setCommandHandler(COMMAND_SET_PID, [&link](const DeviceRequest &r) { setPid(link, r); });
    link.setCommandHandler(COMMAND_FACTORY_RESET, [&link](const DeviceRequest &) { returnToFactorySettings(link); });
}
