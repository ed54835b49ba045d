// The alarm rules of the station core against the simulator, with the
// alarms' clock moved by hand: each rule raised once its condition has held
// for its hold-off and cleared once it has been false for its clear delay,
// with its value, its message lines and its journal lines; the
// acknowledgement, and the alarms active at exit listed again after a
// restart.

#include "alarmbench.h"
#include "alarmjournal.h"
#include "commands.h"
#include "samplerecorder.h"

#include <QJsonArray>
#include <QtTest>

namespace {

constexpr int kHoldOff = 10;
constexpr int kClearDelay = 20;
constexpr int kSilentSeconds = 600;

enum class Case { Master, Sync, ChannelSignal, ChannelError, FreqDiff, Temperature, Pps, Silent, Journal,
                  MessageLog, ParameterLog, DataFile };

// Every rule on, with the limits the cases cross.
AlarmSettings everyRule()
{
    QList<AlarmRule> all;
    for (int i = 0; i < kAlarmRuleCount; ++i)
        all.append(AlarmRule(i));
    AlarmSettings settings = onlyRules(all, kHoldOff, kClearDelay);
    settings.freqDiffLimit = {{5e-13, 0, 0, 0}};
    settings.temperatureMin = 30;
    settings.temperatureMax = 45;
    // Far above the fake seconds the other cases let pass between two records.
    settings.silentSeconds = kSilentSeconds;
    return settings;
}

// A directory where a file is to be written: no write gets through, even
// for root.
bool blockFile(const QString &path)
{
    QFile::remove(path);
    return QDir().mkpath(path);
}

bool unblockFile(const QString &path)
{
    return QDir(path).removeRecursively();
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestAlarms : public QObject
{
    Q_OBJECT

    AlarmBench m_bench;
    int m_ppsReadings = 0;
    int m_journalsFailed = 0;
    int m_journalsSaved = 0;
    int m_samples = 0;

    QString messageLogPath() const
    {
        return m_bench.logFolder() + '/' + m_bench.clock.currentLocal().toString("yyyyMMdd") + ".log";
    }
    QString parameterLogPath() const
    {
        return m_bench.logFolder() + "/Parameters/" + m_bench.clock.currentUtc().toString("yyyyMMdd") + ".log";
    }
    QString dataFilePath() const
    {
        return m_bench.dataFolder() + '/' + m_bench.clock.currentLocal().toString("yyyy_MM_dd") + ".txt";
    }

    QString describe(const QList<ActiveAlarm> &list) const
    {
        QStringList shown;
        for (const ActiveAlarm &a : list)
            shown << QStringLiteral("%1/%2 raised %3 (now %4)")
                         .arg(a.rule)
                         .arg(a.channel)
                         .arg(a.raisedUtc.toString(Qt::ISODate), m_bench.clock.currentUtc().toString(Qt::ISODate));
        return shown.join(", ");
    }

    void readPps() { m_bench.station->commands().submit(DeviceRequest::plain(COMMAND_GET_1PPS_OFFSET)); }

    // Makes the case's condition hold (`on`) or not.
    bool change(Case c, bool on)
    {
        Station &station = *m_bench.station;
        SimProcess &sim = m_bench.sim;
        switch (c) {
        case Case::Master:
            return sim.control(on ? R"(set {"channels": [{"role": "backup1"}, {"role": "reference"}]})"
                                  : R"(set {"channels": [{"role": "reference"}, {"role": "backup1"}]})");
        case Case::Sync: return sim.control(QStringLiteral(R"(set {"syncState": %1})").arg(on ? 0 : 1));
        case Case::ChannelSignal:
            return sim.control(QStringLiteral(R"(set {"channels": [{}, {"signal": %1}]})").arg(on ? "false" : "true"));
        case Case::ChannelError:
            return sim.control(QStringLiteral(R"(set {"channels": [{}, {"error": %1}]})").arg(on ? "true" : "false"));
        case Case::FreqDiff: return sim.control(QStringLiteral(R"(set {"rfd": [%1]})").arg(on ? "9e-13" : "2.3e-13"));
        case Case::Temperature: return sim.control(QStringLiteral(R"(set {"temperature": %1})").arg(on ? 50 : 41.5));
        case Case::Pps:
            if (!sim.control(QStringLiteral(R"(set {"pps": {"external": %1}})").arg(on ? "false" : "true")))
                return false;
            readPps();
            return true;
        case Case::Silent:
            // A record at the clock's present moment first: the silence is
            // counted from the last record.
            if (on && !m_bench.waitForRecords(1))
                return false;
            return sim.control(on ? "silence 600" : "clear");
        case Case::Journal:
            if (!sim.control(on ? "fault G00 silent" : "fault G00 none"))
                return false;
            station.runDailyDownload();
            return true;
        case Case::MessageLog:
            if (!(on ? blockFile(messageLogPath()) : unblockFile(messageLogPath())))
                return false;
            station.messages().say(QStringLiteral("a line for the message log"), QStringLiteral("black"));
            return true;
        case Case::ParameterLog:
            if (!(on ? blockFile(parameterLogPath()) : unblockFile(parameterLogPath())))
                return false;
            station.writeParameters();
            return true;
        case Case::DataFile:
            if (!(on ? blockFile(dataFilePath()) : unblockFile(dataFilePath())))
                return false;
            station.samples().request();
            return true;
        }
        return false;
    }

    // Whether the console has seen the change (the counters of the case
    // before the change in `before`).
    bool seen(Case c, bool on, int before) const
    {
        const DeviceState &state = m_bench.station->state();
        switch (c) {
        case Case::Master: return state.channel(on ? 1 : 0).code == 3;
        case Case::Sync: return state.cmdState().syncState == (on ? 0 : 1);
        case Case::ChannelSignal: return state.channel(1).detected != on && state.channel(1).code == (on ? 0 : 11);
        case Case::ChannelError: return state.channel(1).errorLatch == (on ? 1 : 0);
        case Case::FreqDiff: return (qAbs(state.adjState().rfd[0]) > 5e-13) == on;
        case Case::Temperature: return m_bench.records > 0 && (state.temperature() > 45) == on;
        case Case::Pps: return m_ppsReadings > before && (state.pps().status[1] == 0) == on;
        case Case::Silent: return state.isStale() == on && (on || m_bench.records > before);
        case Case::Journal: return (on ? m_journalsFailed : m_journalsSaved) > before;
        case Case::MessageLog:
        case Case::ParameterLog: return true;
        case Case::DataFile: return m_samples > before;
        }
        return false;
    }

    int counterOf(Case c, bool on) const
    {
        switch (c) {
        case Case::Pps: return m_ppsReadings;
        case Case::Journal: return on ? m_journalsFailed : m_journalsSaved;
        case Case::DataFile: return m_samples;
        case Case::Silent: return m_bench.records;
        default: return 0;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_bench.sim.start(), qPrintable(m_bench.sim.errorString()));
        m_bench.build(everyRule());
        Station &station = *m_bench.station;
        connect(&station.state(), &DeviceState::ppsChanged, this, [this] { ++m_ppsReadings; });
        connect(&station.link(), &DeviceLink::journalFailed, this, [this] { ++m_journalsFailed; });
        connect(&station.link(), &DeviceLink::journalSaved, this, [this] { ++m_journalsSaved; });
        connect(&station.samples(), &SampleRecorder::sampleAdded, this, [this] { ++m_samples; });
        // Only the simulator's link is probed when the link searches again.
        station.link().setPortEnumerator([] { return QStringList(); });
        station.startLink();
        station.startParameterLog();
        QVERIFY(m_bench.settle());
        // The external 1PPS is there: its rule is armed.
        readPps();
        QTRY_VERIFY(m_ppsReadings > 0);
        QVERIFY(m_bench.alarms().active().isEmpty());
    }

    void ruleRaisesAfterItsHoldOffAndClearsAfterItsDelay_data()
    {
        QTest::addColumn<Case>("c");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("value");      // NaN: none
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("severity");  // the rule's default
        const double none = qQNaN();
        QTest::newRow("master changed") << Case::Master << "master_changed" << 0 << 2.0 << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("synchronisation lost") << Case::Sync << "sync_lost" << 0 << none << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("back-up loses its signal") << Case::ChannelSignal << "channel_lost" << 2 << none << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("back-up reports an error") << Case::ChannelError << "channel_lost" << 2 << none << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("frequency difference beyond its limit") << Case::FreqDiff << "freq_diff" << 1 << 9e-13 << 1e-18 << QStringLiteral("Warning");
        QTest::newRow("temperature outside its band") << Case::Temperature << "temperature" << 0 << 50.0 << 0.5 << QStringLiteral("Warning");
        QTest::newRow("external 1PPS lost") << Case::Pps << "pps_lost" << 0 << none << 0.0 << QStringLiteral("Alarm");
        // 601 s without a record (over its 600 s), then the 10 s hold-off.
        QTest::newRow("device not answering") << Case::Silent << "device_silent" << 0 << 611.0 << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("journal download failed") << Case::Journal << "journal_failed" << 0 << none << 0.0 << QStringLiteral("Warning");
        QTest::newRow("message log not written") << Case::MessageLog << "message_log_write" << 0 << none << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("parameter log not written") << Case::ParameterLog << "parameter_log_write" << 0 << none << 0.0 << QStringLiteral("Alarm");
        QTest::newRow("data file not written") << Case::DataFile << "data_file_write" << 0 << none << 0.0 << QStringLiteral("Alarm");
    }

    void ruleRaisesAfterItsHoldOffAndClearsAfterItsDelay()
    {
        QFETCH(Case, c);
        QFETCH(QString, rule);
        QFETCH(int, channel);
        QFETCH(double, value);
        QFETCH(double, tolerance);
        QFETCH(QString, severity);
        AlarmMonitor &alarms = m_bench.alarms();
        const int raisedBefore = m_bench.journalled(rule, "raised");
        const int clearedBefore = m_bench.journalled(rule, "cleared");
        QVERIFY2(alarms.active().isEmpty(), qPrintable(describe(alarms.active())));

        int before = counterOf(c, true);
        QVERIFY2(change(c, true), qPrintable(m_bench.sim.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(seen(c, true, before), 20000);
        if (c == Case::Silent)
            m_bench.advance(kSilentSeconds + 1);
        m_bench.advance(kHoldOff - 1);
        QVERIFY2(alarms.active().isEmpty(), qPrintable("raised before its hold-off: " + describe(alarms.active())));
        m_bench.lines.clear();
        m_bench.advance(1);
        QCOMPARE(alarms.active().size(), 1);
        const ActiveAlarm raised = alarms.active().first();
        QCOMPARE(raised.rule, rule);
        QCOMPARE(raised.channel, channel);
        QCOMPARE(raised.severity, severity == "Warning" ? ActiveAlarm::Warning : ActiveAlarm::Alarm);
        QCOMPARE(raised.raisedUtc, m_bench.clock.currentUtc());
        QVERIFY(!raised.acknowledged);
        if (qIsNaN(value))
            QVERIFY2(qIsNaN(raised.value), qPrintable(QString::number(raised.value)));
        else
            QVERIFY2(qAbs(raised.value - value) <= tolerance, qPrintable(QString::number(raised.value)));
        QCOMPARE(m_bench.journalled(rule, "raised"), raisedBefore + 1);
        QVERIFY2(!m_bench.lines.filter(QRegularExpression("^red " + severity + " raised: ")).isEmpty(),
                 qPrintable(m_bench.lines.join('\n')));

        before = counterOf(c, false);
        QVERIFY2(change(c, false), qPrintable(m_bench.sim.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(seen(c, false, before), 20000);
        m_bench.alarms().evaluate();
        m_bench.advance(kClearDelay - 1);
        QCOMPARE(alarms.active().size(), 1);
        m_bench.lines.clear();
        m_bench.advance(1);
        QVERIFY(alarms.active().isEmpty());
        QCOMPARE(m_bench.journalled(rule, "raised"), raisedBefore + 1);  // once
        QCOMPARE(m_bench.journalled(rule, "cleared"), clearedBefore + 1);
        QVERIFY2(!m_bench.lines.filter(QRegularExpression("^green " + severity + " cleared: ")).isEmpty(),
                 qPrintable(m_bench.lines.join('\n')));
    }

    // A backup channel whose signal comes and goes every second never holds
    // for the 10 s hold-off: nothing is raised. Each change waits for the
    // device's next channel record (about four seconds of real time), so the
    // flapping runs for a little more than the hold-off here; the minute of
    // it is tst_alarmdebounce's.
    void channelFlappingFasterThanItsHoldOffRaisesNothing()
    {
        AlarmMonitor &alarms = m_bench.alarms();
        const int raisedBefore = m_bench.journalled(QStringLiteral("channel_lost"), QStringLiteral("raised"));
        for (int second = 0; second < kHoldOff + 4; ++second) {
            const bool lost = second % 2 == 0;
            QVERIFY2(change(Case::ChannelSignal, lost), qPrintable(m_bench.sim.errorString()));
            QTRY_VERIFY_WITH_TIMEOUT(seen(Case::ChannelSignal, lost, 0), 20000);
            m_bench.advance(1);
            QVERIFY2(alarms.active().isEmpty(), qPrintable(QString::number(second) + ": " + describe(alarms.active())));
        }
        QVERIFY(change(Case::ChannelSignal, false));
        QTRY_VERIFY_WITH_TIMEOUT(seen(Case::ChannelSignal, false, 0), 20000);
        m_bench.advance(kHoldOff * 2);
        QVERIFY2(alarms.active().isEmpty(), qPrintable(describe(alarms.active())));
        QCOMPARE(m_bench.journalled(QStringLiteral("channel_lost"), QStringLiteral("raised")), raisedBefore);
    }

    // The operator pauses the link and connects again: the first records of
    // the new connection set the picture (reference, backup, synchronised)
    // and raise nothing, however long the pause was.
    void reconnectionRaisesNothing()
    {
        AlarmMonitor &alarms = m_bench.alarms();
        const int journalled = m_bench.journal().size();
        DeviceLink &link = m_bench.station->link();
        link.stopConnecting();
        QTRY_VERIFY_WITH_TIMEOUT(!m_bench.station->state().isLinkUp(), 10000);
        m_bench.advance(kSilentSeconds + kHoldOff + 1);
        m_bench.lines.clear();
        link.startPortScan();
        QVERIFY(m_bench.settle());
        m_bench.advance(kHoldOff);
        QVERIFY(m_bench.waitForRecords(5));
        m_bench.advance(kHoldOff);
        QVERIFY2(alarms.active().isEmpty(), qPrintable(describe(alarms.active())));
        QCOMPARE(m_bench.journal().size(), journalled);
        QVERIFY2(m_bench.lines.filter(QRegularExpression("^red (Alarm|Warning) raised")).isEmpty(),
                 qPrintable(m_bench.lines.join('\n')));
    }

    void cleanupTestCase()
    {
        if (m_bench.station)
            m_bench.station->waitStopped();
    }
};

// Acknowledgement and restart need no device: the journal download fails for
// want of a link, and the message log is blocked.
class TestAlarmRestart : public QObject
{
    Q_OBJECT

private slots:
    void acknowledgedAndUnacknowledgedAlarmsSurviveARestart()
    {
        AlarmBench bench;
        AlarmSettings settings = onlyRules({AlarmRule::JournalFailed, AlarmRule::MessageLogWrite}, 0, 0);
        settings.rule(AlarmRule::JournalFailed).clearDelay = 60;
        settings.rule(AlarmRule::JournalFailed).severity = QStringLiteral("warning");
        const QString port = bench.root.filePath(QStringLiteral("no-device"));
        const QString messageLog = bench.logFolder() + '/' + bench.clock.currentLocal().toString("yyyyMMdd") + ".log";
        bench.build(settings, port);

        bench.station->runDailyDownload();   // no link: the download fails
        QVERIFY(blockFile(messageLog));
        bench.station->messages().say(QStringLiteral("lost line"), QStringLiteral("black"));
        QCOMPARE(bench.alarms().active().size(), 2);
        QCOMPARE(bench.alarms().unacknowledgedCount(), 2);

        // Acknowledged: said, journalled, marked, and listed until it clears.
        bench.lines.clear();
        bench.alarms().acknowledge(QStringLiteral("journal_failed"), 0);
        QCOMPARE(bench.lines, QStringList{"black Warning acknowledged: Journal download failed."});
        QCOMPARE(bench.journalled("journal_failed", "acknowledged"), 1);
        QCOMPARE(bench.alarms().unacknowledgedCount(), 1);
        bench.advance(59);
        QCOMPARE(bench.alarms().active().size(), 2);

        // The console goes and comes back: both are listed again, the
        // unacknowledged one said in the pane.
        bench.station.reset();
        bench.lines.clear();
        bench.build(settings, port);
        const QList<ActiveAlarm> restored = bench.alarms().active();
        QCOMPARE(restored.size(), 2);
        QCOMPARE(restored.at(0).rule, QStringLiteral("journal_failed"));
        QVERIFY(restored.at(0).acknowledged);
        QCOMPARE(restored.at(0).severity, ActiveAlarm::Warning);
        QCOMPARE(restored.at(1).rule, QStringLiteral("message_log_write"));
        QVERIFY(!restored.at(1).acknowledged);
        QCOMPARE(restored.at(1).raisedUtc, QDateTime(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC));
        QCOMPARE(bench.lines.filter("Still active").size(), 1);
        QVERIFY(bench.lines.filter("Still active").first().contains("the message log cannot be written"));

        // They clear as they would have: the log written again, the
        // acknowledged download's delay over.
        QVERIFY(unblockFile(messageLog));
        bench.station->messages().say(QStringLiteral("written line"), QStringLiteral("black"));
        QCOMPARE(bench.alarms().active().size(), 1);
        bench.advance(60);
        QVERIFY(bench.alarms().active().isEmpty());
        QCOMPARE(bench.journalled("message_log_write", "cleared"), 1);
        QCOMPARE(bench.journalled("journal_failed", "cleared"), 1);

        // Nothing is left for the next start.
        bench.station.reset();
        bench.build(settings, port);
        QVERIFY(bench.alarms().active().isEmpty());
    }

    // A console started while the device does not answer: the silence
    // counts from the start, and raises after its limit and hold-off.
    void deviceSilentFromTheStart()
    {
        AlarmBench bench;
        AlarmSettings settings = onlyRules({AlarmRule::DeviceSilent}, 10, 10);
        settings.silentSeconds = 30;
        bench.build(settings, bench.root.filePath(QStringLiteral("no-device")));
        bench.station->startLink();
        bench.advance(31);
        bench.advance(9);
        QVERIFY(bench.alarms().active().isEmpty());
        bench.advance(1);
        QCOMPARE(bench.alarms().active().size(), 1);
        QCOMPARE(bench.alarms().active().first().rule, QStringLiteral("device_silent"));
        QCOMPARE(bench.alarms().active().first().value, 41.0);
        QCOMPARE(bench.journalled(QStringLiteral("device_silent"), QStringLiteral("raised")), 1);
    }

    // A state file that is damaged, or holds alarms of unknown rules, bad
    // channels or no time, gives nothing of them and says so.
    void damagedStateFileRestoresNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("said");
        QTest::newRow("not JSON") << QByteArray("{\"alarms\": [") << true;
        QTest::newRow("unknown rule, bad channel, no time")
            << QByteArray(R"({"alarms": [{"rule": "no_such_rule", "channel": 0, "raised": "2026-03-10T09:00:00Z"},
                                          {"rule": "channel_lost", "channel": 7, "raised": "2026-03-10T09:00:00Z"},
                                          {"rule": "message_log_write", "channel": 0}]})")
            << false;
    }

    void damagedStateFileRestoresNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, said);
        AlarmBench bench;
        QDir().mkpath(bench.logFolder() + "/Alarms");
        QFile state(bench.logFolder() + "/Alarms/active.json");
        QVERIFY(state.open(QIODevice::WriteOnly));
        state.write(contents);
        state.close();
        QList<AlarmRule> all;
        for (int i = 0; i < kAlarmRuleCount; ++i)
            all.append(AlarmRule(i));
        bench.build(onlyRules(all, 10, 10), bench.root.filePath("no-device"));
        QVERIFY(bench.alarms().active().isEmpty());
        QCOMPARE(!bench.lines.filter("alarm state file").isEmpty(), said);
    }
};

int main(int argc, char *argv[])
{
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestAlarmRestart restart;
        status |= QTest::qExec(&restart, argc, argv);
    }
    {
        TestAlarms alarms;
        status |= QTest::qExec(&alarms, argc, argv);
    }
    return status;
}

#include "tst_alarms.moc"
