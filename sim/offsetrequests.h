#pragma once

// Offset requests the simulated device answers:
//   m1 0 + float32   output frequency offset   } reply payload: the value
//   m2 0 + float32   frequency drift           } applied, float32
//   m3 0 + float32   RFDEG limit               }
//   50 0 + 2 float32 phase correction (seconds of 1e-9 shift, last second's
//                    shift), kept as phaseCorrection; 12-byte reply

#include "commandtable.h"

void addOffsetRequests(CommandTable &table);
