#pragma once

// The station core with its alarms, on the simulator and a clock the test
// moves by hand: the device's answers come in real time, while the alarms'
// hold-offs and clear delays run only when the test says so.

#include "alarmmonitor.h"
#include "clock.h"
#include "devicelink.h"
#include "devicestate.h"
#include "messagerouter.h"
#include "simprocess.h"
#include "station.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>

// A clock that stands still until it is moved.
class SteppingClock : public Clock
{
public:
    QDateTime currentUtc() const override { return QDateTime::fromMSecsSinceEpoch(m_ms.load(), Qt::UTC); }
    QDateTime currentLocal() const override { return currentUtc().toLocalTime(); }
    void setUtc(const QDateTime &utc) { m_ms.store(utc.toMSecsSinceEpoch()); }
    void advance(int seconds) { m_ms.fetch_add(qint64(seconds) * 1000); }

private:
    std::atomic<qint64> m_ms{QDateTime(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch()};
};

// Alarm settings with every rule off but the ones named, each with the
// hold-off and clear delay given.
inline AlarmSettings onlyRules(const QList<AlarmRule> &rules, int holdOff, int clearDelay)
{
    AlarmSettings settings;
    for (AlarmRuleSettings &rule : settings.rules)
        rule.enabled = 0;
    for (AlarmRule rule : rules) {
        settings.rule(rule).enabled = 1;
        settings.rule(rule).holdOff = holdOff;
        settings.rule(rule).clearDelay = clearDelay;
    }
    return settings;
}

class AlarmBench
{
public:
    SimProcess sim;
    QTemporaryDir root;
    SteppingClock clock;
    std::unique_ptr<Station> station;
    QStringList lines;    // the message lines, "colour text"
    int records = 0;      // status records taken

    ~AlarmBench()
    {
        if (station)
            station->waitStopped();
    }

    QString logFolder() const { return root.filePath(QStringLiteral("log")); }
    QString dataFolder() const { return root.filePath(QStringLiteral("data")); }

    // The station on `port` (the simulator's when empty) with `alarms`, its
    // alarms started; the link is started when `link`. `statusSleeps`: the
    // longest wait for a status record in 50 ms steps.
    void build(const AlarmSettings &alarms, const QString &port = QString(), int statusSleeps = 40)
    {
        QDir().mkpath(logFolder());
        StationSettings settings;
        settings.port = port.isEmpty() ? sim.linkPath() : port;
        settings.analyseAllPorts = false;
        settings.logFolder = logFolder();
        settings.dataFolder = dataFolder();
        settings.alarms = alarms;
        station = std::make_unique<Station>(settings, clock);
        station->link().setReplyWaits(statusSleeps, 20);
        QObject::connect(&station->messages(), &MessageRouter::line, &station->messages(),
                         [this](const QString &text, const QString &colour) { lines << colour + ' ' + text; });
        QObject::connect(&station->state(), &DeviceState::recordTaken, &station->state(), [this] { ++records; });
        station->startAlarms();
    }

    AlarmMonitor &alarms() const { return *station->alarms(); }

    // Waits for `count` status records more: a full turn of the four records
    // is five.
    bool waitForRecords(int count, int timeoutMs = 15000)
    {
        const int until = records + count;
        return QTest::qWaitFor([&] { return records >= until; }, timeoutMs);
    }

    // Connected, with every status record of this connection taken.
    bool settle()
    {
        return QTest::qWaitFor([this] { return station->state().isLinkUp(); }, 10000) && waitForRecords(5);
    }

    // The lines of the alarm journal of the clock's UTC day, header left out.
    QStringList journal() const
    {
        QFile file(logFolder() + QStringLiteral("/Alarms/") + clock.currentUtc().toString(QStringLiteral("yyyyMMdd"))
                   + QStringLiteral(".log"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!lines.isEmpty() && lines.first().startsWith(QLatin1Char('#')))
            lines.removeFirst();
        return lines;
    }

    // Journal lines of one rule and state ("raised", "cleared", "acknowledged").
    int journalled(const QString &rule, const QString &state) const
    {
        int count = 0;
        for (const QString &line : journal()) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            count += fields.value(1) == rule && fields.value(4) == state ? 1 : 0;
        }
        return count;
    }

    // Moves the clock and lets the alarms look.
    void advance(int seconds)
    {
        clock.advance(seconds);
        alarms().evaluate();
    }
};
