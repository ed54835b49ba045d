#pragma once

// How the simulated device changes its group of channels: a channel taken in
// is first qualified for its qualification interval and then joins the group
// as a back-up (or as the reference when there is none); a channel taken out
// leaves at once, and when it was the reference its first back-up takes over;
// a new master trades roles with the old one.

#include "simstate.h"

namespace ChannelGroup {

// Channels are numbered 1..4 here, as on the line.

// Starts the qualification of a channel with a signal that is outside the
// group and not already being qualified.
void include(SimState &state, int channel);
void exclude(SimState &state, int channel);
// The end of a qualification: the channel is in the group.
void join(SimState &state, int channel);

// The status character of the master command for `channel`: '0' done, '1' not
// synchronising, '2' not in switching mode, '3' initial estimation running,
// '4' not a back-up, '5' no reference, '6' already the reference, '7' no such
// channel.
char masterOutcome(const SimState &state, int channel);
// Makes `channel` the reference when masterOutcome() allows it; returns the
// status character.
char changeMaster(SimState &state, int channel);

// The reference channel (1..4), or 0 when the group has none.
int referenceChannel(const SimState &state);

} // namespace ChannelGroup
