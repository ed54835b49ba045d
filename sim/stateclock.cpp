#include "stateclock.h"

#include "channelgroup.h"

#include <cmath>

namespace StateClock {

namespace {

// A countdown in hundredths of a second, `ms` later; never below 0.
int countDown(int hundredths, qint64 ms)
{
    return int(qMax<qint64>(0, hundredths - ms / 10));
}

double swing(qint64 uptimeMs, double amplitude, double periodS)
{
    constexpr double kTwoPi = 6.283185307179586;
    return amplitude * std::sin(kTwoPi * (double(uptimeMs) / 1000.0) / periodS);
}

} // namespace

void advance(SimState &state, qint64 ms)
{
    if (ms <= 0)
        return;
    state.runtime.uptimeMs += ms;
    state.initEstimation = countDown(state.initEstimation, ms);
    for (int channel = 1; channel <= SimState::ChannelCount; ++channel) {
        ChannelState &ch = state.channels[std::size_t(channel - 1)];
        if (!ch.qualifying)
            continue;
        ch.estimation = countDown(ch.estimation, ms);
        if (ch.estimation == 0)
            ChannelGroup::join(state, channel);
    }
}

double temperatureReading(const SimState &state)
{
    return state.temperature + swing(state.runtime.uptimeMs, 0.3, 1800.0);
}

double voltageReading(const SimState &state)
{
    return state.voltage + swing(state.runtime.uptimeMs, 0.02, 1200.0);
}

} // namespace StateClock
