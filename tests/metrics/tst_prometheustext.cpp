// The exposition and the status document written from a snapshot, read back
// with Prometheus's own parser and linted with promtool; the alarms by rule
// as a monitor of the station's interface gives them.

#include "alarmsource.h"
#include "clock.h"
#include "devicereadings.h"
#include "devicestate.h"
#include "exposition.h"
#include "metricssnapshot.h"
#include "prometheustext.h"
#include "statusjson.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

namespace agreed {

// The alarm monitor's interface as the station offers it.
struct ActiveAlarm {
    // Mirrors the fields of an active alarm as the station's monitor offers them. A NaN value
    // stands for an alarm without a measured value.
    QString rule;
    int channel = 0;
    enum Severity { Warning, Alarm } severity = Alarm;
    QDateTime raisedUtc;
    double value = qQNaN();
    bool acknowledged = false;
};

class AlarmMonitor : public QObject
{
    Q_OBJECT
public:
    QList<ActiveAlarm> active() const { return alarms; }
    QStringList ruleIds() const { return rules; }
    QList<ActiveAlarm> alarms;
    QStringList rules;
signals:
    void changed();
};

} // namespace agreed

namespace {

using Labels = QMap<QString, QString>;

// A snapshot with every field set. The channel names carry a quote, a backslash, Cyrillic letters
// and a newline, so label escaping must survive a round trip through Prometheus's parser. The last
// reply is 1.5 s before the snapshot, which gives a reply age of 1.5.
MetricsSnapshot fullSnapshot()
{
    MetricsSnapshot s;
    s.startedUtc = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    s.takenUtc = s.startedUtc.addSecs(100);
    s.lastReplyUtc = s.takenUtc.addMSecs(-1500);
    s.version = QStringLiteral("2.23.06.113");
    s.port = QStringLiteral("/dev/ttyUSB0");
    s.linkUp = true;
    s.answering = true;
    const QStringList names = {QStringLiteral("H-maser \"A\" \\ 1"), QStringLiteral("Цезий\nB"),
                               QStringLiteral("GNSS"), QString()};
    // A code of 0 means no signal. Channel 4 therefore has no frequency difference or deviation,
    // and it is the one flagged with an error.
    const quint8 codes[4] = {3, 12, 5, 0};
    for (int i = 0; i < 4; ++i) {
        ChannelSnapshot &c = s.channels[std::size_t(i)];
        c.number = i + 1;
        c.name = names[i];
        c.code = codes[i];
        c.signal = codes[i] != 0;
        c.priority = i + 1;
        c.inGroup = i < 2;
        c.error = i == 3;
        if (c.signal) {
            // Grows with the channel number. Channel 2 gets 2 × -1.5e-13 = -3e-13, and channel 1
            // gets an Allan deviation of 2e-12, as the table below expects.
            c.frequencyDifference = (i + 1) * -1.5e-13;
            c.adev1s = (i + 1) * 2e-12;
        }
    }
    s.outputOffset = 1.2e-13;
    s.outputTrend = -3e-17;
    s.mode = '2';
    s.syncState = QStringLiteral("synchronised");
    s.synchronising = true;
    s.ppsOffsetSeconds = 1.234e-5;
    s.ppsExternal = true;
    s.temperature = 41.5;
    s.fll.p = 0.2;
    s.fll.i = 0.25;
    s.fll.d = 0;
    s.fll.limit = 1e-11;
    s.fll.dacCoarse = 2048;
    s.fll.dacFine = 31000;
    s.fll.voltage = 12.1;
    s.alarmsAvailable = true;
    s.alarmRules = QStringList{QStringLiteral("device_silent"), QStringLiteral("master_changed")};
    // One active alarm for device_silent and none for master_changed, so the two rules read 1 and
    // 0.
    s.alarms = {{QStringLiteral("device_silent"), 0, true, s.takenUtc, qQNaN(), false}};
    // 42 MiB, expected back unchanged as quelmar_process_resident_memory_bytes.
    s.residentBytes = 42 * 1024 * 1024;
    return s;
}

// Writes the snapshot as exposition text and parses it back. On a parse failure it logs the
// parser's error and returns no samples, so every lookup then fails.
QVector<ExposedSample> parsed(const MetricsSnapshot &snapshot)
{
    QString error;
    const QVector<ExposedSample> samples = parseExposition(PrometheusText::exposition(snapshot), &error);
    if (samples.isEmpty())
        qWarning("%s", qPrintable(error));
    return samples;
}

} // namespace

class TestPrometheusText : public QObject
{
    Q_OBJECT

private slots:
    // One row per sample. The labels give the value to find and the value expected after a round
    // trip through the parser. The names in the first two label sets are the raw strings, not
    // escaped ones.
    void everyValueAsPrometheusReadsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Labels>("labels");
        QTest::addColumn<double>("value");
        const Labels one{{"channel", "1"}, {"name", "H-maser \"A\" \\ 1"}};
        const Labels two{{"channel", "2"}, {"name", "Цезий\nB"}};
        QTest::newRow("link") << "quelmar_link_up" << Labels() << 1.0;
        QTest::newRow("reply age") << "quelmar_device_last_reply_age_seconds" << Labels() << 1.5;
        QTest::newRow("signal") << "quelmar_channel_signal_present" << one << 1.0;
        // Channel 4's name is empty, so only its channel number is given to pick out the sample.
        QTest::newRow("no signal") << "quelmar_channel_signal_present" << Labels{{"channel", "4"}} << 0.0;
        QTest::newRow("role held") << "quelmar_channel_role" << Labels{{"channel", "2"}, {"role", "backup2"}} << 1.0;
        QTest::newRow("role not held") << "quelmar_channel_role" << Labels{{"channel", "2"}, {"role", "reference"}} << 0.0;
        QTest::newRow("code") << "quelmar_channel_status_code" << two << 12.0;
        QTest::newRow("rfd") << "quelmar_channel_frequency_difference_ratio" << two << -3e-13;
        QTest::newRow("adev") << "quelmar_channel_allan_deviation_1s_ratio" << one << 2e-12;
        QTest::newRow("priority") << "quelmar_channel_priority" << Labels{{"channel", "3"}} << 3.0;
        QTest::newRow("in group") << "quelmar_channel_in_group" << Labels{{"channel", "3"}} << 0.0;
        QTest::newRow("error") << "quelmar_channel_error" << Labels{{"channel", "4"}} << 1.0;
        QTest::newRow("offset") << "quelmar_output_frequency_offset_ratio" << Labels() << 1.2e-13;
        QTest::newRow("trend") << "quelmar_output_frequency_trend" << Labels() << -3e-17;
        QTest::newRow("mode") << "quelmar_mode" << Labels{{"mode", "switching"}} << 1.0;
        QTest::newRow("sync") << "quelmar_sync_state" << Labels{{"state", "synchronised"}} << 1.0;
        QTest::newRow("not that sync") << "quelmar_sync_state" << Labels{{"state", "no_reply"}} << 0.0;
        QTest::newRow("1PPS") << "quelmar_pps_offset_seconds" << Labels() << 1.234e-5;
        QTest::newRow("temperature") << "quelmar_device_temperature_celsius" << Labels() << 41.5;
        QTest::newRow("DAC") << "quelmar_fll_dac_code" << Labels{{"dac", "fine"}} << 31000.0;
        QTest::newRow("PID") << "quelmar_fll_pid_factor" << Labels{{"term", "integral"}} << 0.25;
        QTest::newRow("limit") << "quelmar_fll_frequency_difference_limit_ratio" << Labels() << 1e-11;
        QTest::newRow("voltage") << "quelmar_fll_supply_voltage_volts" << Labels() << 12.1;
        QTest::newRow("alarm") << "quelmar_alarms_active" << Labels{{"rule", "device_silent"}} << 1.0;
        QTest::newRow("no alarm") << "quelmar_alarms_active" << Labels{{"rule", "master_changed"}} << 0.0;
        QTest::newRow("build") << "quelmar_build_info" << Labels{{"version", "2.23.06.113"}} << 1.0;
        QTest::newRow("memory") << "quelmar_process_resident_memory_bytes" << Labels() << 42.0 * 1024 * 1024;
    }

    void everyValueAsPrometheusReadsIt()
    {
        QFETCH(QString, name);
        QFETCH(Labels, labels);
        QFETCH(double, value);
        const std::optional<double> read = sampleValue(parsed(fullSnapshot()), name, labels);
        QVERIFY2(read, qPrintable(name));
        QCOMPARE(*read, value);
    }

    // Each family has its help and its type, and promtool finds nothing to
    // say of the names.
    void familiesAreDescribedAndLintClean()
    {
        // At least 60 samples is a floor for the full snapshot. Each sample must be a gauge with
        // help text and the quelmar_ prefix.
        const QByteArray text = PrometheusText::exposition(fullSnapshot());
        QCOMPARE(promtoolProblems(text), QString());
        const QVector<ExposedSample> samples = parsed(fullSnapshot());
        QVERIFY(samples.size() > 60);
        for (const ExposedSample &s : samples) {
            QVERIFY2(s.name.startsWith("quelmar_"), qPrintable(s.name));
            QCOMPARE(s.type, QStringLiteral("gauge"));
            QVERIFY2(!s.help.isEmpty(), qPrintable(s.name));
        }
    }

    // Nothing of the device known yet: no value is made up.
    void unknownValuesAreLeftOut()
    {
        // Only the times and channel numbers are set. With no reply ever received, the reply age
        // is the 7 s since the console started.
        MetricsSnapshot s;
        s.startedUtc = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
        s.takenUtc = s.startedUtc.addSecs(7);
        for (int i = 0; i < 4; ++i)
            s.channels[std::size_t(i)].number = i + 1;
        const QByteArray text = PrometheusText::exposition(s);
        QCOMPARE(promtoolProblems(text), QString());
        const QVector<ExposedSample> samples = parsed(s);
        QCOMPARE(sampleValue(samples, "quelmar_link_up"), std::optional<double>(0));
        // No reply yet: as old as the console.
        QCOMPARE(sampleValue(samples, "quelmar_device_last_reply_age_seconds"), std::optional<double>(7));
        // None of these has a sample while its source is unknown. Even the alarm family is absent,
        // because no monitor is present.
        for (const char *absent : {"quelmar_channel_frequency_difference_ratio", "quelmar_output_frequency_offset_ratio",
                                   "quelmar_device_temperature_celsius", "quelmar_fll_dac_code",
                                   "quelmar_pps_offset_seconds", "quelmar_alarms_active"})
            QVERIFY2(!sampleValue(samples, absent), absent);
        QCOMPARE(sampleValue(samples, "quelmar_alarm_monitor_present"), std::optional<double>(0));

        // In the status document the unknown values appear as JSON null, not as zero.
        const QJsonObject status = QJsonDocument::fromJson(StatusJson::document(s)).object();
        QVERIFY(status.value("outputFrequencyOffset").isNull());
        QVERIFY(status.value("channels").toArray().at(0).toObject().value("frequencyDifference").isNull());
    }

    // The alarms come from a monitor with the station's interface; a null
    // monitor reports none.
    void alarmsByRuleFromTheMonitor()
    {
        const Clock clock;
        DeviceState state;
        DeviceReadings readings(clock);
        agreed::AlarmMonitor monitor;
        // Three rules and two channel_lost alarms, only the second of them acknowledged. This
        // gives channel_lost 2 active and 1 unacknowledged, and master_changed 0.
        monitor.rules = QStringList{"device_silent", "master_changed", "channel_lost"};
        const QDateTime raised(QDate(2024, 3, 1), QTime(1, 2, 3), Qt::UTC);
        monitor.alarms = {{"channel_lost", 2, agreed::ActiveAlarm::Alarm, raised, 3.5, false},
                          {"channel_lost", 3, agreed::ActiveAlarm::Warning, raised, qQNaN(), true}};
        AlarmSource source;
        QSignalSpy changed(&source, &AlarmSource::changed);
        source.follow(&monitor);
        emit monitor.changed();
        // The source emits changed once on follow() and once more when the monitor changes.
        QCOMPARE(changed.count(), 2);  // followed, then the monitor's change

        SnapshotSources sources;
        sources.state = &state;
        sources.readings = &readings;
        sources.alarms = &source;
        // Taken 60 s after the alarms were raised. The alarm counts come from the source alone, so
        // the device state can stay empty.
        const MetricsSnapshot snapshot = takeSnapshot(sources, raised.addSecs(60));
        const QVector<ExposedSample> samples = parsed(snapshot);
        QCOMPARE(sampleValue(samples, "quelmar_alarms_active", {{"rule", "channel_lost"}}), std::optional<double>(2));
        QCOMPARE(sampleValue(samples, "quelmar_alarms_unacknowledged", {{"rule", "channel_lost"}}),
                 std::optional<double>(1));
        QCOMPARE(sampleValue(samples, "quelmar_alarms_active", {{"rule", "master_changed"}}), std::optional<double>(0));
        QCOMPARE(sampleValue(samples, "quelmar_alarm_monitor_present"), std::optional<double>(1));

        // The active alarms keep the monitor's order. "raised" is written in UTC with milliseconds
        // and a Z, and a NaN value becomes null.
        const QJsonObject alarms = QJsonDocument::fromJson(StatusJson::document(snapshot)).object().value("alarms").toObject();
        const QJsonObject first = alarms.value("active").toArray().at(0).toObject();
        QCOMPARE(first.value("channel").toInt(), 2);
        QCOMPARE(first.value("severity").toString(), QStringLiteral("alarm"));
        QCOMPARE(first.value("value").toDouble(), 3.5);
        QCOMPARE(first.value("raised").toString(), QStringLiteral("2024-03-01T01:02:03.000Z"));
        QVERIFY(alarms.value("active").toArray().at(1).toObject().value("value").isNull());  // NaN

        // Following a null monitor drops the alarms. The family then disappears altogether and the
        // monitor is reported absent.
        source.follow(static_cast<agreed::AlarmMonitor *>(nullptr));
        const QVector<ExposedSample> none = parsed(takeSnapshot(sources, raised));
        QVERIFY(!sampleValue(none, "quelmar_alarms_active"));
        QCOMPARE(sampleValue(none, "quelmar_alarm_monitor_present"), std::optional<double>(0));
    }
};

QTEST_GUILESS_MAIN(TestPrometheusText)
#include "tst_prometheustext.moc"
