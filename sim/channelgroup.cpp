#include "channelgroup.h"

#include <algorithm>

namespace ChannelGroup {

namespace {

constexpr int kMaxBackup = 6;

bool isValid(int channel)
{
    return channel >= 1 && channel <= SimState::ChannelCount;
}

ChannelState &at(SimState &state, int channel)
{
    return state.channels[std::size_t(channel - 1)];
}

// The lowest back-up number no channel of the group holds (0 when all are taken).
int freeBackupNumber(const SimState &state)
{
    for (int number = 1; number <= kMaxBackup; ++number) {
        const bool taken = std::any_of(state.channels.begin(), state.channels.end(), [number](const ChannelState &ch) {
            return ch.inGroup && ch.role == number;
        });
        if (!taken)
            return number;
    }
    return 0;
}

// The group channel with the lowest back-up number (1..4), or 0.
int firstBackup(const SimState &state)
{
    int best = 0;
    for (int channel = 1; channel <= SimState::ChannelCount; ++channel) {
        const ChannelState &ch = state.channels[std::size_t(channel - 1)];
        if (ch.inGroup && ch.role >= 1 && (best == 0 || ch.role < state.channels[std::size_t(best - 1)].role))
            best = channel;
    }
    return best;
}

} // namespace

int referenceChannel(const SimState &state)
{
    for (int channel = 1; channel <= SimState::ChannelCount; ++channel) {
        const ChannelState &ch = state.channels[std::size_t(channel - 1)];
        if (ch.inGroup && ch.role == ChannelState::Reference)
            return channel;
    }
    return 0;
}

void include(SimState &state, int channel)
{
    if (!isValid(channel))
        return;
    ChannelState &ch = at(state, channel);
    if (!ch.signal || ch.inGroup || ch.qualifying)
        return;
    ch.qualifying = true;
    ch.estimation = std::clamp(state.qualIntervals[std::size_t(channel - 1)] * 100, 0, 65535);
}

void exclude(SimState &state, int channel)
{
    if (!isValid(channel))
        return;
    ChannelState &ch = at(state, channel);
    const bool wasReference = referenceChannel(state) == channel;
    ch.inGroup = false;
    ch.qualifying = false;
    ch.estimation = 0;
    ch.role = ChannelState::NoRole;
    if (wasReference) {
        if (const int successor = firstBackup(state))
            at(state, successor).role = ChannelState::Reference;
    }
}

void join(SimState &state, int channel)
{
    if (!isValid(channel))
        return;
    const int role = referenceChannel(state) == 0 ? ChannelState::Reference : freeBackupNumber(state);
    ChannelState &ch = at(state, channel);
    ch.qualifying = false;
    ch.estimation = 0;
    ch.inGroup = true;
    ch.role = role;
}

char masterOutcome(const SimState &state, int channel)
{
    if (!isValid(channel))
        return '7';
    if (state.syncState != 1)
        return '1';
    if (state.mode != SimState::Mode::Switching)
        return '2';
    if (state.initEstimation > 0)
        return '3';
    const int reference = referenceChannel(state);
    if (reference == 0)
        return '5';
    if (reference == channel)
        return '6';
    const ChannelState &ch = state.channels[std::size_t(channel - 1)];
    if (!ch.signal || !ch.inGroup || ch.role < 1)
        return '4';
    return '0';
}

char changeMaster(SimState &state, int channel)
{
    const char outcome = masterOutcome(state, channel);
    if (outcome != '0')
        return outcome;
    ChannelState &newMaster = at(state, channel);
    at(state, referenceChannel(state)).role = newMaster.role;
    newMaster.role = ChannelState::Reference;
    return outcome;
}

} // namespace ChannelGroup
