#pragma once

// The alarms the metrics and the status document report: what the station's
// alarm monitor holds (its active alarms and the rules the configuration
// knows), read through functions so the endpoint does not depend on how the
// monitor is built. follow() points it at a monitor; without one (a null
// monitor, or none followed yet) it reports no rules and no alarms, and says
// that it has no monitor.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// One active alarm, as the endpoint reports it.
struct AlarmEntry {
    QString rule;            // the rule's identifier, "device_silent"
    int channel = 0;         // 1..4, 0 when the rule is not about one channel
    bool severe = true;      // an alarm (true) or a warning (false)
    QDateTime raisedUtc;
    double value = 0;        // the value that raised it, NaN when none
    bool acknowledged = false;
};

class AlarmSource : public QObject
{
    Q_OBJECT

public:
    explicit AlarmSource(QObject *parent = nullptr) : QObject(parent) {}

    // Follows a monitor with the station's interface: active() giving alarms
    // with rule, channel, severity (Warning or Alarm), raisedUtc, value and
    // acknowledged; ruleIds(); the signal changed(). A null monitor leaves
    // the source without one.
    template <typename Monitor>
    void follow(Monitor *monitor);

    // Follows whatever the two functions read (tests, adapters).
    void followReaders(std::function<QList<AlarmEntry>()> active, std::function<QStringList()> ruleIds);

    // Whether a monitor is followed.
    bool available() const { return bool(m_active); }
    QList<AlarmEntry> active() const { return m_active ? m_active() : QList<AlarmEntry>(); }
    QStringList ruleIds() const { return m_ruleIds ? m_ruleIds() : QStringList(); }

signals:
    // An alarm was raised, cleared or acknowledged.
    void changed();

private:
    std::function<QList<AlarmEntry>()> m_active;
    std::function<QStringList()> m_ruleIds;
    QMetaObject::Connection m_followed;
};

template <typename Monitor>
void AlarmSource::follow(Monitor *monitor)
{
    disconnect(m_followed);
    if (!monitor) {
        followReaders(nullptr, nullptr);
        return;
    }
    followReaders(
        [monitor] {
            QList<AlarmEntry> entries;
            for (const auto &alarm : monitor->active()) {
                using Alarm = std::decay_t<decltype(alarm)>;
                entries.append({alarm.rule, alarm.channel, alarm.severity == Alarm::Alarm, alarm.raisedUtc,
                                double(alarm.value), alarm.acknowledged});
            }
            return entries;
        },
        [monitor] { return monitor->ruleIds(); });
    m_followed = connect(monitor, &Monitor::changed, this, &AlarmSource::changed);
}
