#include "avecommands.h"

#include "commandreport.h"
#include "devicelink.h"

using protocol::buildRequest;

namespace {

constexpr int kChannels = 4;

// One AVE exchange: the request, the reply payload size, what a valid reply
// does, and the failure outcome.
struct AveCommand {
    int number;
    QByteArray (*request)(const DeviceRequest &request);
    int payloadSize;
    void (*onReply)(DeviceLink &link, const QByteArray &reply);
    LinkOutcome::Kind failure;
};

QByteArray setAveRequest(const DeviceRequest &request)
{
    const std::array<float, kChannels> values = request.get<request::AveValues>().values;
    return buildRequest('Q', '1', '0', protocol::floatPayload({values[0], values[1], values[2], values[3]}));
}

QByteArray getAveRequest(const DeviceRequest &)
{
    return buildRequest('Q', '0', '0', QByteArray(16, '\0'));
}

QByteArray getPermissionRequest(const DeviceRequest &)
{
    return buildRequest('X', '0', '0');
}

QByteArray setPermissionRequest(const DeviceRequest &request)
{
    return buildRequest('X', request.get<request::Switch>().on ? '1' : '2', '0');
}

void aveSet(DeviceLink &link, const QByteArray &)
{
    link.report(LinkOutcome::AveApplied);
}

// The values go to the page in the notification, a copy it can show.
void aveRead(DeviceLink &link, const QByteArray &reply)
{
    AveReading reading;
    for (int i = 0; i < kChannels; ++i)
        reading.values[std::size_t(i)] = protocol::readFloat(reply, 8 + 4 * i);
    emit link.aveRead(reading);
    if (link.debugLevel() <= 0)
        return;
    link.report(LinkOutcome::AveReadApplied);
    for (int i = 0; i < kChannels; ++i) {
        LinkOutcome value = LinkOutcome::withNumber(LinkOutcome::AveValue, i);
        value.value = double(reading.values[std::size_t(i)]);
        link.report(value);
    }
}

void permissionRead(DeviceLink &link, const QByteArray &reply)
{
    emit link.avePermissionRead(reply.at(8) != 0);
    if (link.debugLevel() > 0)
        link.report(LinkOutcome::AvePermissionReadApplied);
}

void permissionSet(DeviceLink &link, const QByteArray &)
{
    link.report(LinkOutcome::AvePermissionApplied);
}

const AveCommand kAveCommands[] = {
    {COMMAND_SET_AVE, setAveRequest, 16, aveSet, LinkOutcome::AveFailed},
    {COMMAND_GET_AVE, getAveRequest, 16, aveRead, LinkOutcome::AveReadFailed},
    {COMMAND_GET_AVE_ENABLED, getPermissionRequest, 1, permissionRead, LinkOutcome::AvePermissionReadFailed},
    {COMMAND_SET_AVE_ENABLED, setPermissionRequest, 1, permissionSet, LinkOutcome::AvePermissionFailed},
};

void runAveCommand(DeviceLink &link, const AveCommand &command, const DeviceRequest &request)
{
    const QByteArray frame = command.request(request);
    const auto reply = link.commandExchange(frame, command.payloadSize);
    if (replied(reply))
        command.onReply(link, reply.bytes);
    else
        reportSettingFailure(link, reply, command.failure);
}

} // namespace

void registerAveCommands(DeviceLink &link)
{
    for (const AveCommand &command : kAveCommands)
        link.setCommandHandler(command.number,
                               [&link, &command](const DeviceRequest &r) { runAveCommand(link, command, r); });
}
