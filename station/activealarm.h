#pragma once

// One alarm that is raised and not yet cleared, as every reader of the alarm
// state sees it (the alarm panel, the journal, the metrics).

#include <QDateTime>
#include <QString>
#include <QtNumeric>

struct ActiveAlarm {
    QString rule;           // rule identifier, e.g. "device_silent", "master_changed"
    int channel = 0;        // 1..4, 0 when the rule is not about one channel
    enum Severity { Warning, Alarm } severity = Alarm;
    QDateTime raisedUtc;
    double value = qQNaN(); // the value that raised it, NaN when none
    bool acknowledged = false;
};
