#pragma once

// AlarmMonitor: the alarms of the station. It evaluates every rule that is on
// (AlarmConditions) whenever the device state or another input changes and
// when a hold-off, a clear delay or a silence runs out, passes each
// condition through its hold-off and clear delay (AlarmDebounce), and keeps
// the alarms raised and not yet cleared, which the operator acknowledges.
// QtCore only: the windowed console, the headless service and the metrics
// read the same state. What an alarm does beyond that (lines, journal,
// notification, command) is AlarmOutputs'.

#include "activealarm.h"
#include "alarmconditions.h"
#include "alarmdebounce.h"
#include "alarmsettings.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <array>

class Clock;
class DeviceState;
class QTimer;

class AlarmMonitor : public QObject
{
    Q_OBJECT

public:
    AlarmMonitor(const AlarmSettings &settings, const DeviceState &state, const Clock &clock,
                 QObject *parent = nullptr);

    QList<ActiveAlarm> active() const { return m_active; }  // raised and not yet cleared
    QStringList ruleIds() const;                             // every rule the configuration knows, on or off

    int unacknowledgedCount() const;
    const AlarmSettings &settings() const { return m_settings; }
    // The inputs besides the device state (journal downloads, files, the
    // console's own commands, the link's search).
    AlarmConditions &conditions() { return m_conditions; }

    // Alarms raised before the console started (the state file): those of a
    // rule that is on are active again, acknowledged or not. Returns them.
    QList<ActiveAlarm> restore(const QList<ActiveAlarm> &alarms);
    // Follows the device state from now on.
    void start();

public slots:
    void acknowledge(const QString &rule, int channel);
    void acknowledgeAll();
    // Every rule at the clock's present moment.
    void evaluate();
    // Inputs, each followed by an evaluation.
    void takeJournalFinished(bool failed, int missing);
    void takeFileFailing(AlarmRule rule, bool failing);
    void takeOwnMasterChange(bool success);
    void takeOwnSyncOff();

signals:
    void changed();  // raised, cleared or acknowledged
    void raised(const ActiveAlarm &alarm);
    // `value`: the rule's value when it cleared.
    void cleared(const ActiveAlarm &alarm, double value);
    void acknowledged(const ActiveAlarm &alarm);

private:
    AlarmDebounce &debounce(AlarmRule rule, int channel) { return m_debounce[std::size_t(rule)][std::size_t(channel)]; }
    bool isRaised(AlarmRule rule, int channel) const;
    void raise(AlarmRule rule, int channel, double value, qint64 nowMs);
    void clear(AlarmRule rule, int channel, double value);
    void acknowledgeAt(const QList<int> &indexes);
    void schedule(qint64 nowMs);
    qint64 nowMs() const;

    AlarmSettings m_settings;
    const DeviceState &m_state;
    const Clock &m_clock;
    AlarmConditions m_conditions;
    // Per rule, channel 0 (device-wide) and channels 1..4.
    std::array<std::array<AlarmDebounce, 5>, kAlarmRuleCount> m_debounce{};
    QList<ActiveAlarm> m_active;
    QTimer *m_timer;
    bool m_started = false;
};
