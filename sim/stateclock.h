#pragma once

// What time does to the simulated device while it runs: the initial signal
// estimation and the channels' qualifications count down (a channel whose
// qualification ends joins the group), and the temperature and voltage
// readings drift slowly around their set values; the frequency differences
// can carry white noise.

#include "simstate.h"

namespace StateClock {

// `ms` milliseconds have passed.
void advance(SimState &state, qint64 ms);

// The readings as the device measures them now: the set value plus a slow
// swing (±0.3 °C over 30 minutes, ±0.02 V over 20 minutes). With no time
// passed they equal the set values.
double temperatureReading(const SimState &state);
double voltageReading(const SimState &state);

// A channel's RFD (or, `degraded`, RFDEG) reading at the current ADJ_STATE
// read: the set value plus white noise of the channel's rfdNoise (normal,
// drawn from the read's number and the channel, so a run repeats itself).
// Without noise it is the set value.
double rfdReading(const SimState &state, int channel, bool degraded);

} // namespace StateClock
