#pragma once

// What time does to the simulated device while it runs: the initial signal
// estimation and the channels' qualifications count down (a channel whose
// qualification ends joins the group), and the temperature and voltage
// readings drift slowly around their set values.

#include "simstate.h"

namespace StateClock {

// `ms` milliseconds have passed.
void advance(SimState &state, qint64 ms);

// The readings as the device measures them now: the set value plus a slow
// swing (±0.3 °C over 30 minutes, ±0.02 V over 20 minutes). With no time
// passed they equal the set values.
double temperatureReading(const SimState &state);
double voltageReading(const SimState &state);

} // namespace StateClock
