/*
 * Moves the simulated device forward in time and works out its time-dependent readings. advance()
 * adds elapsed milliseconds to the uptime and counts down the start-up and qualification timers.
 * When a qualifying channel's timer reaches 0, advance() hands that channel to ChannelGroup::join.
 * The reading functions do not change the state. They add a sine swing driven by the uptime, or
 * seeded noise keyed on the ADJ_STATE read count.
 */
#include "stateclock.h"

#include "channelgroup.h"

#include <cmath>

namespace StateClock {

namespace {

// A countdown in hundredths of a second, `ms` later; never below 0.
int countDown(int hundredths, qint64 ms)
{
    // Milliseconds are cut to whole hundredths: 150 hundredths after 1234 ms gives 150 - 123 = 27.
    return int(qMax<qint64>(0, hundredths - ms / 10));
}

// A uniform number in (0, 1) from `key` (splitmix64).
double uniform(quint64 key)
{
    quint64 z = key + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The added half keeps the result strictly above 0, so the logarithm in rfdReading stays
    // finite.
    return (double(z >> 11) + 0.5) / 9007199254740992.0;
}

double swing(qint64 uptimeMs, double amplitude, double periodS)
{
    constexpr double kTwoPi = 6.283185307179586;
    // The swing is 0 at uptime 0 and reaches its full amplitude a quarter period later: 450000 ms
    // with a 1800 s period.
    return amplitude * std::sin(kTwoPi * (double(uptimeMs) / 1000.0) / periodS);
}

} // namespace

void advance(SimState &state, qint64 ms)
{
    // A zero or negative step changes nothing, not even the uptime.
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

double rfdReading(const SimState &state, int channel, bool degraded)
{
    const std::size_t i = std::size_t(channel);
    const double value = degraded ? state.rfdeg[i] : state.rfd[i];
    // The sign of rfdNoise is ignored, so -1e-13 adds the same noise as 1e-13.
    const double sigma = std::fabs(state.rfdNoise[i]);
    if (sigma == 0)
        return value;
    // Box-Muller from two uniforms of this read, channel and series.
    const quint64 key = (state.runtime.adjReads * 8 + quint64(channel) * 2 + (degraded ? 1 : 0)) * 2;
    constexpr double kTwoPi = 6.283185307179586;
    const double normal = std::sqrt(-2 * std::log(uniform(key))) * std::cos(kTwoPi * uniform(key + 1));
    return value + sigma * normal;
}

} // namespace StateClock
