#pragma once

// Device information and the serial-number write, as the simulated device
// answers them:
//   7N 0   device information; reply payload 32 bytes (recordencoder.h)
//   x + 6 bytes   new serial number: the six characters, trailing NUL bytes
//          left out, become serialNumber and replace what follows the "#"
//          of the identification text (a text without "#" stays as it is).
//          Reply: byte 1 'x' and, as for every request, bytes 2..3 echo the
//          request's bytes 2..3; payload 6 bytes, the serial number as now
//          stored, NUL-padded.

#include "commandtable.h"

void addDeviceInfoRequests(CommandTable &table);
