#pragma once

// Channel, mode and synchronisation requests the simulated device answers:
//   W1 0 / W2 0   synchronisation on (600 s initial estimation) / off; 12-byte reply
//   M1 0 / M2 0   averaging / switching mode; reply payload: the mode character
//   o1 c / o2 c   include / exclude channel c (1..4); 12-byte reply
//   a1 0 + p1..p4 channel priorities (1..4); reply payload: the priorities, 4 zero bytes
//   S c 0         new master; reply byte 3: the status character (channelgroup.h),
//                 or the state's masterResult when one is set

#include "commandtable.h"

void addChannelRequests(CommandTable &table);
