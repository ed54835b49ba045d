// The endpoint over a station polling the simulator: /metrics and /status
// hold the simulator's state (read with Prometheus's parser), other paths and
// methods are refused, and the listening addresses it accepts.

#include "alarmmonitor.h"
#include "alarmsource.h"
#include "clock.h"
#include "commands.h"
#include "devicelink.h"
#include "devicestate.h"
#include "exposition.h"
#include "metricsendpoint.h"
#include "samplerecorder.h"
#include "simprocess.h"
#include "station.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// Holds what the tests check of one reply. The status stays 0 when the reply has no HTTP status
// attribute, for example when no answer came within the wait, so a check against 200, 404 or 405
// then fails.
struct Answer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Sends one request with any method to the endpoint on the loopback address, waits for it to
// finish, and returns its status, content type and body. The reply is deleted here, before the
// network manager that made it goes out of scope.
Answer fetch(const QString &method, quint16 port, const QString &path)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
    // A custom request sends the method string unchanged, so GET, HEAD, POST and PUT all go
    // through this one call.
    QNetworkReply *reply = network.sendCustomRequest(request, method.toLatin1());
    QSignalSpy done(reply, &QNetworkReply::finished);
    // The spy runs the event loop while it waits, which lets the reply progress. After 10 s it
    // gives up, and the fields below are read from an unfinished reply.
    done.wait(10000);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    delete reply;
    return answer;
}

// Equality within a relative tolerance of 1e-9 of the larger magnitude. This allows for the
// rounding of values written as text and parsed back. For example, 1.5e-13 and 1.5000000001e-13
// differ by 1e-23, which is below 1.5e-22, so they count as equal. Two zeros are near. A NaN is
// never near anything, so a missing sample fails the check.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Derives the role label the endpoint is expected to give a channel from the simulator's JSON. A
// channel without signal is "none". The qualifying flag wins over any role. A channel with signal
// but an empty role is "present".
QString roleOf(const QJsonObject &channel)
{
    if (!channel.value("signal").toBool())
        return QStringLiteral("none");
    if (channel.value("qualifying").toBool())
        return QStringLiteral("qualifying");
    const QString role = channel.value("role").toString();
    return role.isEmpty() ? QStringLiteral("present") : role;
}

} // namespace

class TestMetricsEndpoint : public QObject
{
    Q_OBJECT

private slots:
    // A station polls the simulator, and the endpoint listens on a port picked by the system. The
    // test waits until the snapshot holds every value. It then compares the exposition and the
    // status document with the simulator's own dump, and checks which requests are refused.
    void answersWithTheSimulatorsState()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QTemporaryDir root;
        const Clock clock;
        StationSettings settings;
        settings.port = sim.linkPath();
        settings.analyseAllPorts = false;
        // The log and data folders lie inside the temporary directory, which is removed with its
        // contents when the test ends.
        settings.logFolder = root.filePath("log");
        settings.dataFolder = root.filePath("data");
        Station station(settings, clock);
        // The station's own alarm monitor (the alarms are on by default).
        QVERIFY(station.alarms());
        // The endpoint reads the alarms through this source, which follows the station's monitor.
        // The alarm samples below are therefore checked against that same monitor.
        AlarmSource alarms;
        alarms.follow(station.alarms());
        station.startAlarms(nullptr);
        MetricsEndpoint endpoint(station, clock, &alarms);
        // The labels checked below expect these names in this order, channel 1 being "Maser".
        endpoint.setChannelNames([] { return QStringList{"Maser", "Caesium", "GNSS", "Spare"}; });
        QString error;
        // Port 0 lets the system choose a free port. The port actually bound is read back from
        // listening().
        QVERIFY2(endpoint.start("127.0.0.1:0", 1, &error), qPrintable(error));
        const quint16 port = endpoint.listening().port;
        QVERIFY(port != 0);
        station.startLink();

        // Every value once: the records, a sample, the endpoint's own reads.
        QTRY_VERIFY_WITH_TIMEOUT(station.state().isLinkUp(), 10000);
        // What the console asks for on each connection.
        station.link().submit(COMMAND_GET_DEVICE_INFO);
        station.samples().request();
        // Each of these snapshot fields tests false until its reply has arrived. Waiting up to 15
        // s for all of them keeps the exposition from being fetched while some families are still
        // absent.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const MetricsSnapshot s = endpoint.snapshot();
                return !s.serialNumber.isEmpty() && s.channels[0].adev1s && s.outputOffset && s.temperature && s.ppsOffsetSeconds && s.fll.p
                    && s.fll.voltage && s.fll.dacFine;
            }(),
            15000);

        // The dump is taken after the snapshot is complete, so both describe the same device
        // state, apart from the slowly swinging readings.
        const QJsonObject device = sim.dumpState();
        const Answer metrics = fetch("GET", port, "/metrics");
        QCOMPARE(metrics.status, 200);
        // The content type of Prometheus's text exposition format, version 0.0.4.
        QVERIFY(metrics.contentType.startsWith("text/plain; version=0.0.4"));
        QString parseError;
        // An empty result means the body did not parse, and parseError says why. promtoolProblems
        // returns an empty string when promtool finds nothing to report.
        const QVector<ExposedSample> samples = parseExposition(metrics.body, &parseError);
        QVERIFY2(!samples.isEmpty(), qPrintable(parseError));
        QCOMPARE(promtoolProblems(metrics.body), QString());
        // A missing sample reads as NaN. A check that uses near() then fails instead of reading an
        // absent value.
        const auto value = [&samples](const QString &name, const QMap<QString, QString> &labels = {}) {
            return sampleValue(samples, name, labels).value_or(qQNaN());
        };

        QCOMPARE(value("quelmar_link_up"), 1.0);
        QVERIFY(value("quelmar_device_last_reply_age_seconds") < 5);
        const QJsonArray channels = device.value("channels").toArray();
        const QStringList names = {"Maser", "Caesium", "GNSS", "Spare"};
        // Channels are labelled by their 1-based number and by the name given at that position.
        for (int i = 0; i < 4; ++i) {
            const QJsonObject ch = channels.at(i).toObject();
            const QMap<QString, QString> labels{{"channel", QString::number(i + 1)}, {"name", names[i]}};
            QCOMPARE(value("quelmar_channel_signal_present", labels), ch.value("signal").toBool() ? 1.0 : 0.0);
            QCOMPARE(value("quelmar_channel_priority", labels), ch.value("priority").toDouble());
            QCOMPARE(value("quelmar_channel_in_group", labels), ch.value("inGroup").toBool() ? 1.0 : 0.0);
            QMap<QString, QString> role = labels;
            role.insert("role", roleOf(ch));
            QVERIFY2(value("quelmar_channel_role", role) == 1.0, qPrintable(roleOf(ch)));
            // Only a channel with signal has a frequency difference and an Allan deviation. For
            // the others the sample must be absent, not zero.
            if (ch.value("signal").toBool()) {
                QVERIFY(near(value("quelmar_channel_frequency_difference_ratio", labels),
                             device.value("rfd").toArray().at(i).toDouble()));
                QVERIFY(near(value("quelmar_channel_allan_deviation_1s_ratio", labels),
                             device.value("adev").toArray().at(i).toDouble()));
            } else {
                QVERIFY(!sampleValue(samples, "quelmar_channel_frequency_difference_ratio", labels));
            }
        }
        QVERIFY(near(value("quelmar_output_frequency_offset_ratio"), device.value("offset").toDouble()));
        QVERIFY(near(value("quelmar_output_frequency_trend"), device.value("trend").toDouble()));
        QCOMPARE(value("quelmar_mode", {{"mode", device.value("mode").toString()}}), 1.0);
        QCOMPARE(value("quelmar_synchronising"), device.value("syncState").toInt() == 1 ? 1.0 : 0.0);
        const QJsonObject pps = device.value("pps").toObject();
        QVERIFY(near(value("quelmar_pps_offset_seconds"), pps.value("delay").toDouble() * 10e-9));
        QCOMPARE(value("quelmar_pps_external_present"), pps.value("external").toBool() ? 1.0 : 0.0);
        // The simulator's temperature and voltage readings swing slowly
        // around its state, by 0.3 degrees and 0.02 V at most.
        QVERIFY(std::fabs(value("quelmar_device_temperature_celsius") - device.value("temperature").toDouble()) <= 0.3001);
        const QJsonObject dac = device.value("dac").toObject();
        QCOMPARE(value("quelmar_fll_dac_code", {{"dac", "coarse"}}), dac.value("coarse").toDouble());
        QCOMPARE(value("quelmar_fll_dac_code", {{"dac", "fine"}}), dac.value("fine").toDouble());
        const QJsonObject pid = device.value("pid").toObject();
        QVERIFY(near(value("quelmar_fll_pid_factor", {{"term", "proportional"}}), pid.value("p").toDouble()));
        QVERIFY(near(value("quelmar_fll_pid_factor", {{"term", "integral"}}), pid.value("i").toDouble()));
        QVERIFY(near(value("quelmar_fll_frequency_difference_limit_ratio"), device.value("rfdegLimit").toDouble()));
        QVERIFY(std::fabs(value("quelmar_fll_supply_voltage_volts") - device.value("voltage").toDouble()) <= 0.0201);
        QVERIFY(value("quelmar_process_resident_memory_bytes") > 1e6);
        // Every rule of the station's monitor, with as many active alarms as
        // the monitor holds.
        QCOMPARE(value("quelmar_alarm_monitor_present"), 1.0);
        // Every rule gets a sample, even with no alarm raised. Its value is the number of active
        // alarms with that rule, so 0 when the monitor holds none.
        const QStringList rules = station.alarms()->ruleIds();
        QVERIFY(!rules.isEmpty());
        for (const QString &rule : rules) {
            const auto active = station.alarms()->active();
            const auto raised = std::count_if(active.cbegin(), active.cend(),
                                              [&rule](const ActiveAlarm &alarm) { return alarm.rule == rule; });
            QVERIFY2(sampleValue(samples, "quelmar_alarms_active", {{"rule", rule}}).has_value(), qPrintable(rule));
            QCOMPARE(value("quelmar_alarms_active", {{"rule", rule}}), double(raised));
        }

        // The status document holds the same.
        const Answer status = fetch("GET", port, "/status");
        QCOMPARE(status.status, 200);
        // Compared whole, so a charset or any other parameter added to the header would fail this
        // check.
        QCOMPARE(status.contentType, QByteArray("application/json"));
        // A body that is not JSON gives an empty object, and each check below then fails on a
        // missing value.
        const QJsonObject document = QJsonDocument::fromJson(status.body).object();
        QCOMPARE(document.value("linkUp").toBool(), true);
        QCOMPARE(document.value("serialNumber").toString(), device.value("serialNumber").toString());
        QCOMPARE(document.value("mode").toString(), device.value("mode").toString());
        const QJsonObject first = document.value("channels").toArray().at(0).toObject();
        QCOMPARE(first.value("name").toString(), QStringLiteral("Maser"));
        // The role in the status document is the same string as the metric's role label.
        QCOMPARE(first.value("role").toString(), roleOf(channels.at(0).toObject()));
        QVERIFY(near(first.value("frequencyDifference").toDouble(), device.value("rfd").toArray().at(0).toDouble()));
        QCOMPARE(document.value("fll").toObject().value("dacFine").toDouble(), dac.value("fine").toDouble());

        // Read only: other paths and methods get nothing, and nothing of
        // theirs reaches the device.
        const int framesBefore = sim.loggedFrames().size();
        // Any path other than the two documents is answered 404, including one that climbs out of
        // /metrics. Methods that would write get 405, and HEAD gets the status without a body.
        QCOMPARE(fetch("GET", port, "/").status, 404);
        QCOMPARE(fetch("GET", port, "/metrics/../control").status, 404);
        QCOMPARE(fetch("POST", port, "/metrics").status, 405);
        QCOMPARE(fetch("PUT", port, "/status").status, 405);
        const Answer head = fetch("HEAD", port, "/metrics");
        QCOMPARE(head.status, 200);
        QVERIFY(head.body.isEmpty());
        // The pause leaves time for any frame caused by the refused requests to reach the
        // simulator's log before the log is checked.
        QTest::qWait(1500);
        // Only reads went to the device meanwhile (status records, DAC
        // codes, temperature and voltage, the endpoint's reads): no command
        // that changes it.
        for (const SimProcess::LoggedFrame &frame : sim.loggedFrames().mid(framesBefore))
            QVERIFY2(frame.key.startsWith('P') || frame.key.startsWith('6'), qPrintable(frame.key));
        station.waitStopped();
    }

    // The expected address is the parsed value written back in canonical form. A port on its own,
    // or after a bare colon, gets the loopback host, and "localhost" becomes 127.0.0.1. Other host
    // names are refused. IPv6 needs brackets, because a bare "::1:9741" leaves the port's colon
    // ambiguous. 65536 lies outside a 16-bit port. Blanks around the text are ignored.
    void listenAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");  // empty: refused
        QTest::newRow("loopback") << "127.0.0.1:9741" << "127.0.0.1:9741";
        QTest::newRow("port alone") << "9741" << "127.0.0.1:9741";
        QTest::newRow("colon and port") << ":9741" << "127.0.0.1:9741";
        QTest::newRow("localhost") << "localhost:9741" << "127.0.0.1:9741";
        QTest::newRow("IPv6 loopback") << "[::1]:9741" << "[::1]:9741";
        QTest::newRow("configured address") << "192.0.2.7:9100" << "192.0.2.7:9100";
        QTest::newRow("blanks around") << "  127.0.0.1:9741 " << "127.0.0.1:9741";
        QTest::newRow("no port") << "127.0.0.1" << "";
        QTest::newRow("port too big") << "127.0.0.1:65536" << "";
        QTest::newRow("host name") << "monitor.example:9741" << "";
        QTest::newRow("IPv6 without brackets") << "::1:9741" << "";
        QTest::newRow("empty") << "" << "";
    }

    void listenAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        ListenAddress parsed;
        const bool ok = ListenAddress::parse(text, &parsed);
        // A refused text must make parse() return false; an accepted one must write back exactly
        // the expected canonical form.
        QCOMPARE(ok, !address.isEmpty());
        if (ok)
            QCOMPARE(parsed.text(), address);
    }
};

QTEST_GUILESS_MAIN(TestMetricsEndpoint)
#include "tst_metricsendpoint.moc"
