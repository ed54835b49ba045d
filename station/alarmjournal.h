#pragma once

// The alarm journal: one line per raise, clear and acknowledgement in a daily
// file <folder>/yyyyMMdd.log named after the UTC date, tab-separated:
//
//   2026-12-14T03:47:48Z  device_silent  0  alarm  raised  42  the device does not answer ...
//
// UTC time (ISO 8601), rule, channel (0: not about one channel), severity
// (alarm, warning), state (raised, cleared, acknowledged), value (a number,
// "-" when none) and the line the operator read. A new file starts with a
// header line beginning with '#'.
//
// Beside the journal, active.json holds the alarms still active, rewritten at
// every change (atomically), so that they are listed again after a restart.

#include "activealarm.h"
#include "logfailure.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class Clock;

class AlarmJournal
{
    Q_DECLARE_TR_FUNCTIONS(AlarmJournal)

public:
    enum class State { Raised, Cleared, Acknowledged };

    // The state file is bounded: a larger one is not read.
    static constexpr qint64 kMaxStateBytes = 1 << 20;
    static constexpr int kMaxStateAlarms = 256;

    AlarmJournal(const QString &folder, const Clock &clock);

    QString folder() const { return m_folder; }
    QString currentFileName() const;
    QString stateFileName() const;
    void setFailureReport(LogFailure::Report report) { m_failure.setReport(std::move(report)); }

    // One line, now.
    void write(const ActiveAlarm &alarm, State state, double value, const QString &text);
    // Rewrites the state file with `alarms`.
    void saveActive(const QList<ActiveAlarm> &alarms);
    // The alarms of the state file; a file that cannot be read or is damaged
    // gives none, and `problem` says why (empty when there is no file).
    QList<ActiveAlarm> loadActive(QString *problem) const;

    // One journal line without its line end.
    static QByteArray line(const QDateTime &utc, const ActiveAlarm &alarm, State state, double value,
                           const QString &text);

private:
    QString m_folder;
    const Clock &m_clock;
    LogFailure m_failure;
};
