#include "offsetcommands.h"

#include "commandreport.h"
#include "devicelink.h"

#include <cmath>
#include <cstdlib>

using protocol::buildRequest;

namespace {

// The three 'm' commands: the value goes out as float32 and the device echoes
// the value it applied, which the link keeps (below a zero threshold as 0).
struct SettingCommand {
    int number;
    char code;                       // second command character
    double zeroBelow;                // echoes of smaller magnitude count as 0
    float ADJ_STATE::*applied;       // where the echo is kept, or nullptr
    LinkOutcome::Kind success;       // with the applied value
    LinkOutcome::Kind failure;
};

const SettingCommand kSettingCommands[] = {
    {COMMAND_FREQ_OFFSET, '1', 1e-20, &ADJ_STATE::Offset, LinkOutcome::OffsetApplied, LinkOutcome::OffsetFailed},
    {COMMAND_DRIFT_OFFSET, '2', 1e-25, &ADJ_STATE::Trend, LinkOutcome::DriftApplied, LinkOutcome::DriftFailed},
    {COMMAND_FREQ_DIFF_LIMIT, '3', 0.0, nullptr, LinkOutcome::LimitApplied, LinkOutcome::LimitFailed},
};

void sendSetting(DeviceLink &link, const SettingCommand &command, const DeviceRequest &request)
{
    const double asked = request.get<request::Value>().value;
    if (command.number == COMMAND_FREQ_DIFF_LIMIT)
        link.rememberLimitAskedFor(asked);
    const float value = float(asked);
    const auto reply = link.commandExchange(buildRequest('m', command.code, '0', protocol::floatPayload({value})), 4);
    if (!replied(reply)) {
        link.report(command.failure);
        return;
    }
    float applied = protocol::readFloat(reply.bytes, 8);
    if (std::fabs(applied) < command.zeroBelow)
        applied = 0.0f;
    if (command.applied)
        link.updateAdjState([&](ADJ_STATE &record) { record.*command.applied = applied; });
    link.report(LinkOutcome::withValue(command.success, double(applied)));
}

// A phase step of p picoseconds is removed in two parts: A whole seconds of a
// 1e-9 frequency shift (A = |p| div 1000, negative unless p is positive), then
// one second of the shift B that removes the rest. Worked out on integers so
// no picosecond is lost, sent as float32.
struct PhaseSplit {
    float seconds;
    float shift;
};

PhaseSplit splitPhase(qint32 picoseconds)
{
    const qint64 p = picoseconds;
    const qint64 whole = p > 0 ? std::llabs(p) / 1000 : -(std::llabs(p) / 1000);
    const qint64 rest = p - whole * 1000;
    return {float(whole), float(double(rest) * 1e-12)};
}

// Command 2. The correction runs in the device for the request's seconds
// from the moment it answered; the loop announces its end then. A correction
// whose command did not go through has no end to announce.
void startPhaseCorrection(DeviceLink &link, const DeviceRequest &request)
{
    const request::PhaseStep phase = request.get<request::PhaseStep>();
    const PhaseSplit split = splitPhase(phase.picoseconds);
    const auto reply = link.commandExchange(buildRequest('5', '0', '0', protocol::floatPayload({split.seconds, split.shift})),
                                            0);
    if (!replied(reply))
        return;
    link.phaseCorrection().start(link.clock().currentUtc(), phase.seconds);
    link.report(LinkOutcome::PhaseCorrectionStarted);
}

} // namespace

void registerOffsetCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_PHASE_OFFSET, [&link](const DeviceRequest &r) { startPhaseCorrection(link, r); });
    for (const SettingCommand &command : kSettingCommands)
        link.setCommandHandler(command.number,
                               [&link, &command](const DeviceRequest &r) { sendSetting(link, command, r); });
}
