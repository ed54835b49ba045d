#include "infocommands.h"

#include "commandreport.h"
#include "devicelink.h"
#include "deviceinfo.h"
#include "linklog.h"

namespace {
constexpr int kInfoPayload = 32;
constexpr int kSerialReplyPayload = 6;
} // namespace

int readDeviceInfo(DeviceLink &link)
{
    qCDebug(lcLink) << "getDevInfo";
    const auto reply = link.commandExchange(protocol::buildRequest('7', 'N', '0'), kInfoPayload);
    switch (reply.status) {
    case protocol::ReplyStatus::NoStartByte:
        link.report(LinkOutcome::NoStartByte);
        return 3;
    case protocol::ReplyStatus::CrcMismatch:
        return 2;
    case protocol::ReplyStatus::Valid:
        break;
    default:
        return 0;
    }
    if (link.debugLevel() > 0)
        link.report(LinkOutcome::DeviceInfoChecked);
    const DeviceInfo info = DeviceInfo::decode(reply.bytes);
    emit link.deviceInfoRead(info);
    link.renameEntryForSerialNumber(info.serialNumber);
    return 1;
}

int writeSerialNumber(DeviceLink &link, const QString &serial)
{
    const auto reply = link.commandExchange(protocol::buildSerialNumberRequest(serialNumberBytes(serial)),
                                            kSerialReplyPayload);
    if (replied(reply)) {
        link.report(LinkOutcome::SerialNumberApplied);
        return 1;
    }
    link.report(LinkOutcome::SerialNumberFailed);
    return 0;
}

void registerInfoCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_GET_DEVICE_INFO, [&link](const DeviceRequest &) { readDeviceInfo(link); });
    link.setCommandHandler(COMMAND_SET_SERIAL_NUMBER, [&link](const DeviceRequest &r) {
        writeSerialNumber(link, r.get<request::SerialNumber>().text);
    });
}
