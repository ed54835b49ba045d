#include "commands.h"

QString commandName(int number)
{
    static const char *const names[kLastCommand + 1] = {
        nullptr,
        "COMMAND_SET_SYNC_STATUS",
        "COMMAND_PHASE_OFFSET",
        "COMMAND_FREQ_OFFSET",
        "COMMAND_DRIFT_OFFSET",
        "COMMAND_SMART_CONTROL",
        "COMMAND_FREQ_DIFF_LIMIT",
        "COMMAND_1PPS_SYNC",
        "COMMAND_GET_1PPS_OFFSET",
        "COMMAND_GET_DATETIME",
        "COMMAND_SET_DATETIME",
        "COMMAND_SET_QUAL_INTERVALS",
        "COMMAND_GET_HISTORY",
        "COMMAND_CLEAR_HISTORY",
        "COMMAND_SET_MODE",
        "COMMAND_SET_CHAN_STAT",
        "COMMAND_SET_MASTER_CHAN",
        "COMMAND_SET_AVE",
        "COMMAND_GET_AVE",
        "COMMAND_GET_AVE_ENABLED",
        "COMMAND_SET_AVE_ENABLED",
        "COMMAND_GET_DEVICE_INFO",
        "COMMAND_GET_REGULATOR",
        "COMMAND_GET_VOLTAGE",
        "COMMAND_SET_PID",
        "COMMAND_GET_TEMPERATURE",
        "COMMAND_SET_PRIORITIES",
        nullptr,
        "COMMAND_SET_SERIAL_NUMBER",
        "COMMAND_FACTORY_RESET",
    };
    if (number < 0 || number > kLastCommand || !names[number])
        return QString();
    return QString::fromLatin1(names[number]);
}

bool isPeriodicRead(int number)
{
    switch (number) {
    case COMMAND_GET_1PPS_OFFSET:
    case COMMAND_GET_DATETIME:
    case COMMAND_GET_AVE:
    case COMMAND_GET_AVE_ENABLED:
    case COMMAND_GET_TEMPERATURE:
        return true;
    default:
        return false;
    }
}
