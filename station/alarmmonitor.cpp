#include "alarmmonitor.h"

#include "clock.h"
#include "devicestate.h"

#include <QTimer>
#include <limits>

namespace {

// The channels a rule is kept for: 1..4, or 0 alone.
QList<int> channelsOf(AlarmRule rule)
{
    return alarmRuleInfo(rule).perChannel ? QList<int>{1, 2, 3, 4} : QList<int>{0};
}

bool validChannel(AlarmRule rule, int channel)
{
    return channelsOf(rule).contains(channel);
}

} // namespace

AlarmMonitor::AlarmMonitor(const AlarmSettings &settings, const DeviceState &state, const Clock &clock,
                           QObject *parent)
    : QObject(parent), m_settings(settings), m_state(state), m_clock(clock),
      m_conditions(state, m_settings, [this](AlarmRule rule, int channel) { return isRaised(rule, channel); }),
      m_timer(new QTimer(this))
{
    qRegisterMetaType<ActiveAlarm>("ActiveAlarm");
    for (int i = 0; i < kAlarmRuleCount; ++i) {
        const AlarmRuleSettings &rule = m_settings.rules[std::size_t(i)];
        for (AlarmDebounce &d : m_debounce[std::size_t(i)])
            d.setDelays(qint64(rule.holdOff) * 1000, qint64(rule.clearDelay) * 1000);
    }
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &AlarmMonitor::evaluate);
}

QStringList AlarmMonitor::ruleIds() const
{
    QStringList ids;
    for (const AlarmRuleInfo &info : kAlarmRules)
        ids.append(QLatin1String(info.id));
    return ids;
}

int AlarmMonitor::unacknowledgedCount() const
{
    int count = 0;
    for (const ActiveAlarm &alarm : m_active)
        count += alarm.acknowledged ? 0 : 1;
    return count;
}

bool AlarmMonitor::isRaised(AlarmRule rule, int channel) const
{
    return m_debounce[std::size_t(rule)][std::size_t(channel)].isRaised();
}

qint64 AlarmMonitor::nowMs() const
{
    return m_clock.currentUtc().toMSecsSinceEpoch();
}

QList<ActiveAlarm> AlarmMonitor::restore(const QList<ActiveAlarm> &alarms)
{
    QList<ActiveAlarm> taken;
    for (const ActiveAlarm &alarm : alarms) {
        AlarmRule rule;
        if (!alarmRuleFromId(alarm.rule, &rule) || !m_settings.rule(rule).enabled || !validChannel(rule, alarm.channel)
            || !alarm.raisedUtc.isValid() || isRaised(rule, alarm.channel))
            continue;
        debounce(rule, alarm.channel).setRaised();
        m_conditions.restored(rule, alarm.channel, alarm.acknowledged);
        m_active.append(alarm);
        taken.append(alarm);
    }
    if (!taken.isEmpty())
        emit changed();
    return taken;
}

void AlarmMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    m_conditions.started(nowMs());
    connect(&m_state, &DeviceState::recordTaken, this, [this](DeviceState::Record record) {
        m_conditions.recordTaken(record, nowMs());
        evaluate();
    });
    connect(&m_state, &DeviceState::linkChanged, this, [this](bool up) {
        m_conditions.linkChanged(up, nowMs());
        evaluate();
    });
    connect(&m_state, &DeviceState::temperatureChanged, this, [this] {
        m_conditions.temperatureTaken();
        evaluate();
    });
    connect(&m_state, &DeviceState::ppsChanged, this, [this] {
        m_conditions.ppsTaken();
        evaluate();
    });
    connect(&m_state, &DeviceState::staleChanged, this, &AlarmMonitor::evaluate);
    if (m_state.isLinkUp())
        m_conditions.linkChanged(true, nowMs());
    evaluate();
}

void AlarmMonitor::evaluate()
{
    if (!m_started)
        return;
    const qint64 now = nowMs();
    m_conditions.refresh();
    bool any = false;
    for (int i = 0; i < kAlarmRuleCount; ++i) {
        const AlarmRule rule = AlarmRule(i);
        if (!m_settings.rule(rule).enabled)
            continue;
        for (int channel : channelsOf(rule)) {
            const AlarmReading reading = m_conditions.read(rule, channel, now);
            switch (debounce(rule, channel).update(reading.condition, now)) {
            case AlarmDebounce::Step::Raise:
                raise(rule, channel, reading.value, now);
                any = true;
                break;
            case AlarmDebounce::Step::Clear:
                clear(rule, channel, reading.value);
                any = true;
                break;
            case AlarmDebounce::Step::None:
                break;
            }
        }
    }
    schedule(now);
    if (any)
        emit changed();
}

void AlarmMonitor::raise(AlarmRule rule, int channel, double value, qint64 nowMs)
{
    ActiveAlarm alarm;
    alarm.rule = alarmRuleId(rule);
    alarm.channel = channel;
    alarm.severity = m_settings.rule(rule).level();
    alarm.raisedUtc = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC);
    alarm.value = value;
    m_active.append(alarm);
    emit raised(alarm);
}

void AlarmMonitor::clear(AlarmRule rule, int channel, double value)
{
    const QString id = alarmRuleId(rule);
    for (int i = 0; i < m_active.size(); ++i) {
        if (m_active.at(i).rule == id && m_active.at(i).channel == channel) {
            const ActiveAlarm alarm = m_active.takeAt(i);
            emit cleared(alarm, value);
            return;
        }
    }
}

// The next moment something is due: a hold-off or a clear delay ends, or the
// device counts as silent. Nothing runs while nothing waits.
void AlarmMonitor::schedule(qint64 now)
{
    qint64 next = -1;
    const auto consider = [&next](qint64 deadline) {
        if (deadline >= 0 && (next < 0 || deadline < next))
            next = deadline;
    };
    for (int i = 0; i < kAlarmRuleCount; ++i) {
        if (!m_settings.rules[std::size_t(i)].enabled)
            continue;
        for (const AlarmDebounce &d : m_debounce[std::size_t(i)])
            consider(d.deadline());
    }
    if (m_settings.rule(AlarmRule::DeviceSilent).enabled)
        consider(m_conditions.silenceDeadline());
    if (next < 0) {
        m_timer->stop();
        return;
    }
    const qint64 waitMs = qBound<qint64>(0, next - now, std::numeric_limits<int>::max());
    m_timer->start(int(waitMs));
}

// Marks the alarms at `indexes` acknowledged, then tells of each.
void AlarmMonitor::acknowledgeAt(const QList<int> &indexes)
{
    if (indexes.isEmpty())
        return;
    QList<ActiveAlarm> marked;
    for (int i : indexes) {
        m_active[i].acknowledged = true;
        marked.append(m_active.at(i));
        AlarmRule rule;
        if (alarmRuleFromId(m_active.at(i).rule, &rule))
            m_conditions.acknowledged(rule);
    }
    for (const ActiveAlarm &alarm : qAsConst(marked))
        emit acknowledged(alarm);
    emit changed();
    evaluate();
}

void AlarmMonitor::acknowledge(const QString &rule, int channel)
{
    for (int i = 0; i < m_active.size(); ++i) {
        const ActiveAlarm &alarm = m_active.at(i);
        if (alarm.rule == rule && alarm.channel == channel && !alarm.acknowledged) {
            acknowledgeAt({i});
            return;
        }
    }
}

void AlarmMonitor::acknowledgeAll()
{
    QList<int> indexes;
    for (int i = 0; i < m_active.size(); ++i) {
        if (!m_active.at(i).acknowledged)
            indexes.append(i);
    }
    acknowledgeAt(indexes);
}

void AlarmMonitor::takeJournalFinished(bool failed, int missing)
{
    m_conditions.journalFinished(failed, missing);
    evaluate();
}

void AlarmMonitor::takeFileFailing(AlarmRule rule, bool failing)
{
    m_conditions.setFileFailing(rule, failing);
    evaluate();
}

void AlarmMonitor::takeOwnMasterChange(bool success)
{
    if (!success)
        return;
    m_conditions.ownMasterChange();
    evaluate();
}

void AlarmMonitor::takeOwnSyncOff()
{
    m_conditions.ownSyncOff();
    evaluate();
}
