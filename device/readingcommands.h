#pragma once

// Reading commands of the device link; a reading that does not arrive is
// silent, one outside what the device can measure is refused and said:
//   23 COMMAND_GET_VOLTAGE      control voltage ('6' '1' '0')
//   25 COMMAND_GET_TEMPERATURE  internal temperature ('6' '8' '0'), which also
//                               feeds the graphs with the channels' rfd and rfdeg

class DeviceLink;

// The values a reading can take (its unit: volts, degrees Celsius).
struct ReadingRange {
    float lowest;
    float highest;
};
ReadingRange readingRange(int command);

void registerReadingCommands(DeviceLink &link);
