#pragma once

// The alarm rules and their settings: each rule has an identifier, a
// severity, a hold-off (its condition must last this long before the alarm is
// raised) and a clear delay (the condition must be false this long before it
// clears). The defaults are here; the configuration file's [Alarms] group
// (app/configfile) reads them within their ranges.

#include "activealarm.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <array>

enum class AlarmRule {
    MasterChanged,      // the reference channel changed
    SyncLost,           // synchronisation off, or no reference (holdover)
    ChannelLost,        // a channel that had a role lost its signal or reports an error (per channel)
    DeviceSilent,       // no status record for a while, or the link searching again
    FreqDiff,           // |frequency difference| above a limit (per channel)
    Temperature,        // the device temperature outside a band
    PpsLost,            // the external 1PPS gone after it was there
    JournalFailed,      // a journal download failed or missed records
    MessageLogWrite,    // the console's own files cannot be written
    ParameterLogWrite,
    DataFileWrite,
};
constexpr int kAlarmRuleCount = int(AlarmRule::DataFileWrite) + 1;

// What a rule is, and its defaults.
struct AlarmRuleInfo {
    const char *id;
    bool perChannel;
    bool enabled;
    ActiveAlarm::Severity severity;
    int holdOff;     // seconds
    int clearDelay;  // seconds
};

inline constexpr std::array<AlarmRuleInfo, kAlarmRuleCount> kAlarmRules = {{
    {"master_changed", false, true, ActiveAlarm::Alarm, 10, 10},
    {"sync_lost", false, true, ActiveAlarm::Alarm, 10, 30},
    {"channel_lost", true, true, ActiveAlarm::Alarm, 10, 30},
    {"device_silent", false, true, ActiveAlarm::Alarm, 10, 10},
    {"freq_diff", true, false, ActiveAlarm::Warning, 60, 60},
    {"temperature", false, false, ActiveAlarm::Warning, 60, 60},
    {"pps_lost", false, true, ActiveAlarm::Alarm, 10, 30},
    {"journal_failed", false, true, ActiveAlarm::Warning, 0, 0},
    {"message_log_write", false, true, ActiveAlarm::Alarm, 0, 0},
    {"parameter_log_write", false, true, ActiveAlarm::Alarm, 0, 0},
    {"data_file_write", false, true, ActiveAlarm::Alarm, 0, 0},
}};

inline const AlarmRuleInfo &alarmRuleInfo(AlarmRule rule)
{
    return kAlarmRules[std::size_t(rule)];
}

inline QString alarmRuleId(AlarmRule rule)
{
    return QLatin1String(alarmRuleInfo(rule).id);
}

// The rule of an identifier; false when there is none.
inline bool alarmRuleFromId(const QString &id, AlarmRule *rule)
{
    for (int i = 0; i < kAlarmRuleCount; ++i) {
        if (id == QLatin1String(kAlarmRules[std::size_t(i)].id)) {
            *rule = AlarmRule(i);
            return true;
        }
    }
    return false;
}

// The words of the severities in the configuration file and the journal.
inline QString alarmSeverityWord(ActiveAlarm::Severity severity)
{
    return severity == ActiveAlarm::Warning ? QStringLiteral("warning") : QStringLiteral("alarm");
}

// One rule's settings as the configuration file gives them.
struct AlarmRuleSettings {
    int enabled = 1;         // 0: the rule is off
    QString severity;        // "warning" or "alarm"
    int holdOff = 0;         // seconds
    int clearDelay = 0;      // seconds

    ActiveAlarm::Severity level() const
    {
        return severity.compare(QLatin1String("warning"), Qt::CaseInsensitive) == 0 ? ActiveAlarm::Warning
                                                                                      : ActiveAlarm::Alarm;
    }
};

struct AlarmSettings {
    int enabled = 1;                          // 0: no alarms at all
    std::array<AlarmRuleSettings, kAlarmRuleCount> rules = defaultRules();
    int silentSeconds = 30;                   // device_silent: seconds without a status record
    std::array<double, 4> freqDiffLimit = {{1e-11, 1e-11, 1e-11, 1e-11}};  // 0: channel not watched
    double temperatureMin = 15;               // degrees Celsius
    double temperatureMax = 60;
    QString command;                          // program and fixed arguments, run for each raise and clear
    int commandTimeout = 30;                  // seconds before the command is stopped

    const AlarmRuleSettings &rule(AlarmRule r) const { return rules[std::size_t(r)]; }
    AlarmRuleSettings &rule(AlarmRule r) { return rules[std::size_t(r)]; }

    static std::array<AlarmRuleSettings, kAlarmRuleCount> defaultRules()
    {
        std::array<AlarmRuleSettings, kAlarmRuleCount> rules;
        for (int i = 0; i < kAlarmRuleCount; ++i) {
            const AlarmRuleInfo &info = kAlarmRules[std::size_t(i)];
            rules[std::size_t(i)] = {info.enabled ? 1 : 0, alarmSeverityWord(info.severity), info.holdOff,
                                     info.clearDelay};
        }
        return rules;
    }
};
