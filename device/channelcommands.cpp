#include "channelcommands.h"

#include "commandreport.h"
#include "devicelink.h"
#include "linklog.h"

using protocol::buildRequest;

namespace {

constexpr int kChannels = 4;

char digit(int value)
{
    return char('0' + value);
}

// --- primitive exchanges ---

// 'o' '1' c: takes channel c into the group.
bool includeChannel(DeviceLink &link, int channel)
{
    const auto reply = link.commandExchange(buildRequest('o', '1', digit(channel)), 0);
    if (!replied(reply)) {
        link.report(LinkOutcome::withNumber(LinkOutcome::ChannelIncludeFailed, channel));
        return false;
    }
    link.report(LinkOutcome::withNumber(LinkOutcome::ChannelIncluded, channel));
    return true;
}

// 'o' '2' c: takes channel c out of the group; only a failure is told.
bool excludeChannel(DeviceLink &link, int channel)
{
    const auto reply = link.commandExchange(buildRequest('o', '2', digit(channel)), 0);
    if (!replied(reply)) {
        link.report(LinkOutcome::withNumber(LinkOutcome::ChannelExcludeFailed, channel));
        return false;
    }
    return true;
}

// 'a' '1' '0' + p1..p4: the device answers with 8 payload bytes.
bool writePriorities(DeviceLink &link, const std::array<quint8, kChannels> &priority)
{
    const QByteArray payload(reinterpret_cast<const char *>(priority.data()), kChannels);
    const auto reply = link.commandExchange(buildRequest('a', '1', '0', payload), 8);
    if (!replied(reply))
        qCDebug(lcLink) << "COMMAND_SET_PRIORITIES: no valid reply, status" << int(reply.status);
    return replied(reply);
}

// 'W' '1' '0' (on) or 'W' '2' '0' (off). On success the device starts its
// initial signal estimation of 600 s, which the record shows at once.
bool switchSynchronisation(DeviceLink &link, bool on)
{
    const auto reply = link.commandExchange(buildRequest('W', on ? '1' : '2', '0'), 0);
    if (!replied(reply)) {
        link.report(LinkOutcome::SyncSwitchFailed);
        return false;
    }
    link.updateAdjCmdState([on](ADJ_CMD_STATE &record) {
        record.syncState = on ? 1 : 0;
        record.initEstimation = 60000;
    });
    link.report(LinkOutcome::SyncSwitched);
    return true;
}

// --- commands ---

// Command 1: a switch only when the device's state differs from the request;
// either way the operator learns the requested state is in force (or not).
void setSyncStatus(DeviceLink &link, const DeviceRequest &request)
{
    const bool deviceOn = link.adjCmdStateRecord().syncState != 0;
    const bool wantOn = request.get<request::Switch>().on;
    if (deviceOn != wantOn && !switchSynchronisation(link, wantOn)) {
        link.report(LinkOutcome::withFlag(LinkOutcome::SyncRequestFailed, wantOn));
        return;
    }
    link.report(LinkOutcome::withFlag(LinkOutcome::SyncRequestApplied, wantOn));
}

// Command 14: 'M' mode '0'; the reply carries one payload byte (CRC at 9).
void setMode(DeviceLink &link, const DeviceRequest &request)
{
    const char mode = request.get<request::Mode>().mode;
    qCDebug(lcLink) << "COMMAND_SETMODE: currentMode = " << mode;
    const auto reply = link.commandExchange(buildRequest('M', mode, '0'), 1);
    if (replied(reply))
        link.report(LinkOutcome::ModeApplied);
}

// Command 15: channels without signal are left alone; a channel outside the
// group that should be in it is included, one inside (or under
// qualification) that should not be is excluded.
void setChannelStatus(DeviceLink &link, const DeviceRequest &request)
{
    const std::array<bool, kChannels> inGroup = request.get<request::Group>().inGroup;
    const std::array<quint8, kChannels> codes = link.channelCodes();
    bool allApplied = true;
    for (int i = 0; i < kChannels; ++i) {
        const int channel = i + 1;
        const quint8 code = codes[std::size_t(i)];
        if (code == 0)
            continue;
        if (code == 1 && inGroup[std::size_t(i)])
            allApplied = includeChannel(link, channel) && allApplied;
        else if (code >= 2 && !inGroup[std::size_t(i)])
            allApplied = excludeChannel(link, channel) && allApplied;
    }
    link.report(allApplied ? LinkOutcome::ChannelStatusChanged : LinkOutcome::ChannelStatusFailed);
}

// Command 16: 'S' channel '0'; the device tells the outcome in reply byte 3
// ('0' done, '1'..'7' why not). Without a valid reply nothing is told at all.
void setMasterChannel(DeviceLink &link, const DeviceRequest &request)
{
    const int channel = request.get<request::Channel>().channel;
    const auto reply = link.commandExchange(buildRequest('S', digit(channel), '0'), 0);
    if (!replied(reply))
        return;
    const char code = reply.bytes.at(3);
    if (code >= '0' && code <= '7')
        link.report(LinkOutcome::withNumber(LinkOutcome::MasterResult, code));
    emit link.masterResult(code == '0');
}

// Command 26: the four requested priorities; no message either way.
void setPriorities(DeviceLink &link, const DeviceRequest &request)
{
    writePriorities(link, request.get<request::Priorities>().priority);
}

} // namespace

void registerChannelCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_SET_SYNC_STATUS, [&link](const DeviceRequest &r) { setSyncStatus(link, r); });
    link.setCommandHandler(COMMAND_SET_MODE, [&link](const DeviceRequest &r) { setMode(link, r); });
    link.setCommandHandler(COMMAND_SET_CHAN_STAT, [&link](const DeviceRequest &r) { setChannelStatus(link, r); });
    link.setCommandHandler(COMMAND_SET_MASTER_CHAN, [&link](const DeviceRequest &r) { setMasterChannel(link, r); });
    link.setCommandHandler(COMMAND_SET_PRIORITIES, [&link](const DeviceRequest &r) { setPriorities(link, r); });
}
