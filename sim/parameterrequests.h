#pragma once

// Parameter requests the simulated device answers:
//   c1 0 + 4 int16    qualification intervals; 12-byte reply
//   Q1 0 + 4 float32  AVE values         } reply payload: the four AVE
//   Q0 0 + 16 zeros   read AVE values    } values, float32
//   X0 0 / X1 0 / X2 0 read / permit / forbid AVE; reply payload: one byte,
//                     1 permitted, 0 not
//   PR0               regulator          } reply payload (44 bytes): factors
//   f1 0 + 4 float32  set integral,      } P, I, D as float32 at 0, 4, 8,
//                     proportional,      } the RFDEG limit at 16, zeros
//                     derivative, limit  } elsewhere
//   r1 0              factory settings: 0.2, 0.2, 0 and 1e-11
//   61 0 / 68 0       voltage / temperature reading, float32

#include "commandtable.h"

void addParameterRequests(CommandTable &table);
