#pragma once

// What the endpoint reports, taken from the station at one moment: the
// link, the channels, the output, the mode and synchronisation, 1PPS,
// temperature, FLL values, alarms and the program itself. The exposition and
// the status document are both written from one snapshot, so they agree.

#include "alarmsource.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class DeviceReadings;
class DeviceState;

struct ChannelSnapshot {
    int number = 0;          // 1..4
    QString name;            // the operator's name of the channel
    bool signal = false;     // the device detects a signal
    quint8 code = 0;         // the device's state code
    bool error = false;      // the device flags an error
    int priority = 0;        // 1..4, 0 unknown
    bool inGroup = false;
    std::optional<double> frequencyDifference;  // from the last ADJ_STATE record
    std::optional<double> adev1s;               // from the last VAR_STRUCT record

    // "none", "present", "reference", "qualifying", "backup1" .. "backup6".
    QString role() const;
};

struct MetricsSnapshot {
    QDateTime takenUtc;
    QDateTime startedUtc;    // the program's start
    QString version;
    QString port;

    bool linkUp = false;
    bool answering = false;  // the last status read got its reply
    QDateTime lastReplyUtc;  // invalid before the first reply

    std::array<ChannelSnapshot, 4> channels;

    std::optional<double> outputOffset;
    std::optional<double> outputTrend;
    char mode = 0;           // '1' averaging, '2' switching, 0 not known
    QString syncState;       // see syncStates()
    int estimationSeconds = 0;
    bool synchronising = false;
    std::optional<double> ppsOffsetSeconds;
    std::optional<bool> ppsExternal;
    std::optional<double> temperature;

    struct Fll {
        std::optional<double> p, i, d, limit;
        std::optional<int> dacCoarse, dacFine;
        std::optional<double> voltage;
    } fll;

    QString serialNumber;
    QString firmware;

    bool alarmsAvailable = false;
    QStringList alarmRules;       // every rule, with or without an alarm
    QList<AlarmEntry> alarms;     // the active ones

    std::optional<qint64> residentBytes;

    // Seconds since the last reply, or since the start while none came.
    double replyAgeSeconds() const;
    // The mode's name: "averaging", "switching" or "unknown".
    QString modeName() const;
    // Every value syncState takes.
    static QStringList syncStates();
    // Every role a channel can take.
    static QStringList roles();
    // Active alarms of one rule.
    int activeCount(const QString &rule) const;
};

struct SnapshotSources {
    const DeviceState *state = nullptr;
    const DeviceReadings *readings = nullptr;
    const AlarmSource *alarms = nullptr;  // may be null
    QStringList channelNames;
    QString port;
    QDateTime startedUtc;
};

MetricsSnapshot takeSnapshot(const SnapshotSources &sources, const QDateTime &nowUtc);

// The process's resident memory from /proc/self/statm; none where it cannot
// be read.
std::optional<qint64> residentMemoryBytes();
