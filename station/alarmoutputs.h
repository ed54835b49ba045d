#pragma once

// What an alarm does besides being listed: its raise, clear and
// acknowledgement are lines in the message pane and the message log (red,
// green, black) and lines of the alarm journal; raises and clears go to the
// desktop notifier and the alarm command; the active alarms are kept in the
// state file at every change, and listed again at the next start.

#include "activealarm.h"

#include <QObject>
#include <memory>

class AlarmCommand;
class AlarmJournal;
class AlarmMonitor;
class AlarmNotifier;
class MessageRouter;

class AlarmOutputs : public QObject
{
    Q_OBJECT

public:
    // `notifier` may be null (no desktop); the outputs keep it.
    AlarmOutputs(AlarmMonitor &monitor, MessageRouter &router, std::unique_ptr<AlarmJournal> journal,
                 std::unique_ptr<AlarmNotifier> notifier, QObject *parent = nullptr);
    ~AlarmOutputs() override;

    AlarmJournal &journal() const { return *m_journal; }
    AlarmCommand *command() const { return m_command; }

    // The alarms active before the start, from the state file: listed again,
    // and the unacknowledged ones said in the pane.
    void restore();

private:
    void raised(const ActiveAlarm &alarm);
    void cleared(const ActiveAlarm &alarm, double value);
    void acknowledged(const ActiveAlarm &alarm);
    void notify(const ActiveAlarm &alarm, bool raise, const QString &text);

    AlarmMonitor &m_monitor;
    MessageRouter &m_router;
    std::unique_ptr<AlarmJournal> m_journal;
    std::unique_ptr<AlarmNotifier> m_notifier;
    AlarmCommand *m_command = nullptr;
};
