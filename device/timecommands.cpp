#include "timecommands.h"

#include "commandreport.h"
#include "devicelink.h"
#include "devicedatetime.h"

using protocol::buildRequest;
using protocol::readLE;

namespace {

// Command 7. Reply payload: int16 status, int32 delay in units of 10 ns,
// one byte "external 1PPS present".
void synchroniseTo1Pps(DeviceLink &link)
{
    const auto reply = link.commandExchange(buildRequest('3', '1', '0'), 7);
    if (!replied(reply)) {
        link.report(LinkOutcome::PpsSyncFailed);
        return;
    }
    const qint16 status = readLE<qint16>(reply.bytes, 8);
    const qint64 delayNs = qint64(readLE<qint32>(reply.bytes, 10)) * 10;
    if (status == 0)
        link.report(LinkOutcome::withNumber(LinkOutcome::PpsSyncFinished, delayNs));
    else if (status == 1)
        link.report(LinkOutcome::PpsSyncRefused);
    if (reply.bytes.at(14) == 0)
        link.report(LinkOutcome::ExternalPpsUnavailable);
}

// Command 8. Reply payload: 32-bit delay in units of 10 ns, then two int16
// status words (the second: external 1PPS available).
void read1PpsDelay(DeviceLink &link)
{
    const auto reply = link.commandExchange(buildRequest('P', '3', '0'), 8);
    if (reply.status == protocol::ReplyStatus::NoStartByte)
        link.report(LinkOutcome::NoStartByte);
    if (!replied(reply))
        return;
    const quint32 delayNs = readLE<quint32>(reply.bytes, 8) * 10u;
    PpsReading reading;
    reading.delay = qint32(delayNs);
    reading.status[0] = readLE<qint16>(reply.bytes, 12);
    reading.status[1] = readLE<qint16>(reply.bytes, 14);
    emit link.ppsRead(reading);
    if (link.debugLevel() > 0)
        link.report(LinkOutcome::withNumber(LinkOutcome::PpsDelay, delayNs));
}

// Commands 9 and 10: one exchange, told apart by the second command character.
// A reply whose clock texts do not read counts as failed, so the differences
// never take a made-up value. Command 10 sets the device clock to the
// computer's clock shifted by the request's difference.
void exchangeDateTime(DeviceLink &link, const DeviceRequest &request)
{
    const bool set = request.command == COMMAND_SET_DATETIME;
    QByteArray payload = devicedatetime::readPayload();
    if (set) {
        const request::ClockShift shift = request.get<request::ClockShift>();
        const devicedatetime::Setting setting =
            devicedatetime::shifted(link.clock().currentLocal(), shift.days, shift.seconds);
        payload = devicedatetime::setPayload(setting.date, setting.time);
    }
    const auto reply = link.commandExchange(buildRequest('T', set ? '1' : '0', '0', payload),
                                            devicedatetime::ReplyPayloadSize);
    const devicedatetime::Reading device = replied(reply) ? devicedatetime::parseReply(reply.bytes) : devicedatetime::Reading();
    if (!device.isValid()) {
        link.report(LinkOutcome::TimeFailed);
        return;
    }

    ClockReading reading;
    reading.when = link.clock().currentLocal();
    reading.days = qint32(reading.when.date().daysTo(device.date));
    reading.seconds = reading.when.time().secsTo(device.time);
    if (set) {
        link.report(LinkOutcome::withText(LinkOutcome::DateApplied, device.dateText));
        link.report(LinkOutcome::withText(LinkOutcome::TimeApplied, device.timeText));
    } else if (link.debugLevel() != 0) {
        link.report(LinkOutcome::withText(LinkOutcome::DateRead, device.dateText));
        link.report(LinkOutcome::withText(LinkOutcome::TimeRead, device.timeText));
    }
    emit link.clockRead(reading);
}

} // namespace

void registerTimeCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_1PPS_SYNC, [&link](const DeviceRequest &) { synchroniseTo1Pps(link); });
    link.setCommandHandler(COMMAND_GET_1PPS_OFFSET, [&link](const DeviceRequest &) { read1PpsDelay(link); });
    link.setCommandHandler(COMMAND_GET_DATETIME, [&link](const DeviceRequest &r) { exchangeDateTime(link, r); });
    link.setCommandHandler(COMMAND_SET_DATETIME, [&link](const DeviceRequest &r) { exchangeDateTime(link, r); });
}
