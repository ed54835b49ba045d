#pragma once

// Command numbers of the device link's queue. 0 and 27 are not used; 27 and
// numbers above 29 are taken from the queue and ignored.

#include <QString>

enum DeviceCommand : int {
    COMMAND_SET_SYNC_STATUS = 1,
    COMMAND_PHASE_OFFSET = 2,
    COMMAND_FREQ_OFFSET = 3,
    COMMAND_DRIFT_OFFSET = 4,
    COMMAND_SMART_CONTROL = 5,
    COMMAND_FREQ_DIFF_LIMIT = 6,
    COMMAND_1PPS_SYNC = 7,
    COMMAND_GET_1PPS_OFFSET = 8,
    COMMAND_GET_DATETIME = 9,
    COMMAND_SET_DATETIME = 10,
    COMMAND_SET_QUAL_INTERVALS = 11,
    COMMAND_GET_HISTORY = 12,
    COMMAND_CLEAR_HISTORY = 13,
    COMMAND_SET_MODE = 14,
    COMMAND_SET_CHAN_STAT = 15,
    COMMAND_SET_MASTER_CHAN = 16,
    COMMAND_SET_AVE = 17,
    COMMAND_GET_AVE = 18,
    COMMAND_GET_AVE_ENABLED = 19,
    COMMAND_SET_AVE_ENABLED = 20,
    COMMAND_GET_DEVICE_INFO = 21,
    COMMAND_GET_REGULATOR = 22,
    COMMAND_GET_VOLTAGE = 23,
    COMMAND_SET_PID = 24,
    COMMAND_GET_TEMPERATURE = 25,
    COMMAND_SET_PRIORITIES = 26,
    COMMAND_SET_SERIAL_NUMBER = 28,
    COMMAND_FACTORY_RESET = 29,
};

constexpr int kLastCommand = COMMAND_FACTORY_RESET;

// The command's name ("COMMAND_SET_MODE"), or an empty string for a number
// that names no command.
QString commandName(int number);

// A read the console repeats by itself on a timer, not for the operator
// (the 1PPS offset, the device clock, the AVE values and permission, the
// graph window's temperature sample): when the link drops it, it goes
// without a word, as the next tick asks again.
bool isPeriodicRead(int number);
