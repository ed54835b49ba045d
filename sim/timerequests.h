#pragma once

// 1PPS and clock requests the simulated device answers:
//   31 0          synchronise to the external 1PPS; reply payload: int16
//                 status, int32 delay (10 ns), byte external present. A
//                 successful synchronisation leaves a delay of 0.
//   P3 0          1PPS delay; reply payload: int32 delay (10 ns), int16
//                 status, int16 external present
//   T0 0 + 6 bytes read the clock
//   T1 0 + 6 bytes set it (year - 2000, month, day, hour, minute, second);
//                 reply payload: "dd.MM.yyyy hh:mm:ss" of the device clock,
//                 which runs clockOffset seconds off the host's local clock

#include "commandtable.h"

void addTimeRequests(CommandTable &table);
