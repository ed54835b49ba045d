// The simulated device's command replies, byte for byte, the state changes
// the commands make, and what time does to the state.

#include "replybytes.h"

#include <QJsonArray>
#include <QtTest>

using namespace replybytes;

namespace {

// The value at "channels/1/role" style paths of a JSON object.
QJsonValue valueAt(const QJsonObject &root, const QString &path)
{
    // Parts that read as integers index into arrays and all other parts are object keys, so
    // "channels/1/role" is root["channels"][1]["role"]. A missing key or an index out of range
    // gives an undefined value, which matches no expected value.
    QJsonValue v = root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

// Every "path": value of `expected` holds in `state`.
void compareAtPaths(const QJsonObject &state, const QByteArray &expected)
{
    // An expected text that fails to parse, or parses to an empty object, fails the test, so a
    // broken expectation cannot pass with nothing checked.
    const QJsonObject wanted = QJsonDocument::fromJson(expected).object();
    QVERIFY2(!wanted.isEmpty(), expected.constData());
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        QVERIFY2(valueAt(state, it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(" is ")
                            + QString::fromUtf8(QJsonDocument(QJsonArray{valueAt(state, it.key())}).toJson(
                                QJsonDocument::Compact))));
}

// Part way through a second, as a real clock mostly is.
const QDateTime kHostNow(QDate(2026, 12, 13), QTime(12, 0, 0, 600), Qt::UTC);

} // namespace

// Each case starts from a SimDevice in its default state, changed only by that row's JSON patch or
// by the fields the slot sets.
class TestSimCommands : public QObject
{
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void stateChanges_data();
    void stateChanges();
    void deviceClock_data();
    void deviceClock();
    void timePasses_data();
    void timePasses();
    void readingsDriftSlowly();
};

// Each row merges a JSON patch into the default state (empty means defaults), sends one request
// and expects the whole reply frame.
void TestSimCommands::replies_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");

    // Channel, mode and synchronisation. Default picture: channel 1 reference,
    // channel 2 back-up 1, channel 3 qualifying, channel 4 without signal.
    QTest::newRow("sync on") << QByteArray() << request("W10") << replyFrame("W10", {});
    QTest::newRow("sync off") << QByteArray() << request("W20") << replyFrame("W20", {});
    QTest::newRow("averaging mode: one byte, the mode")
        << QByteArray() << request("M10") << replyFrame("M10", hex("31"));
    QTest::newRow("switching mode") << QByteArray() << request("M20") << replyFrame("M20", hex("32"));
    QTest::newRow("include channel 4") << QByteArray() << request("o14") << replyFrame("o14", {});
    QTest::newRow("exclude channel 2") << QByteArray() << request("o22") << replyFrame("o22", {});
    // The request carries four priority bytes, one per channel, and the reply holds the priorities
    // now in force followed by four zero bytes.
    QTest::newRow("priorities: 8 payload bytes")
        << QByteArray() << request("a10", hex("04030201")) << replyFrame("a10", hex("04030201 00000000"));
    // A priority of 5 is refused, and the reply carries the unchanged priorities 01 02 03 04,
    // which are the defaults for channels 1 to 4.
    QTest::newRow("priority 5 refused: the old ones")
        << QByteArray() << request("a10", hex("05030201")) << replyFrame("a10", hex("01020304 00000000"));
    QTest::newRow("master: back-up 1 takes over, byte 3 '0'")
        << QByteArray() << request("S20") << replyFrame("S20", {});
    // The third header character of an S reply is the result. Each row below sets up one condition
    // and checks the character it gives.
    QTest::newRow("master: not synchronising, '1'")
        << QByteArray(R"({"syncState": 0})") << request("S20") << replyFrame("S21", {});
    QTest::newRow("master: averaging mode, '2'")
        << QByteArray(R"({"mode": "averaging"})") << request("S20") << replyFrame("S22", {});
    QTest::newRow("master: initial estimation, '3'")
        << QByteArray(R"({"initEstimation": 100})") << request("S20") << replyFrame("S23", {});
    QTest::newRow("master: qualifying channel is no back-up, '4'")
        << QByteArray() << request("S30") << replyFrame("S34", {});
    QTest::newRow("master: no reference, '5'")
        << QByteArray(R"({"channels": [{"inGroup": false, "role": null}]})") << request("S20")
        << replyFrame("S25", {});
    QTest::newRow("master: already the reference, '6'") << QByteArray() << request("S10") << replyFrame("S16", {});
    QTest::newRow("master: channel 0, '7'") << QByteArray() << request("S00") << replyFrame("S07", {});
    QTest::newRow("master: forced character")
        << QByteArray(R"({"masterResult": "9"})") << request("S20") << replyFrame("S29", {});

    // Offsets: the value applied comes back as float32.
    QTest::newRow("frequency offset") << QByteArray() << request("m10", le32(2.5e-13f))
                                      << replyFrame("m10", le32(2.5e-13f));
    QTest::newRow("drift") << QByteArray() << request("m20", le32(-5e-21f)) << replyFrame("m20", le32(-5e-21f));
    // Offset, drift and limit each come back as the float32 value that was applied.
    QTest::newRow("RFDEG limit") << QByteArray() << request("m30", le32(2e-12f)) << replyFrame("m30", le32(2e-12f));
    // le32 takes a float, so both fields of the phase correction go out as float32, including the
    // 2.
    QTest::newRow("phase correction") << QByteArray() << request("500", le32(2) + le32(5e-10f))
                                      << replyFrame("500", {});

    // 1PPS: status, delay 1234 (0x04d2) in units of 10 ns, external flag.
    QTest::newRow("1PPS synchronisation")
        << QByteArray() << request("310") << replyFrame("310", hex("0000 d2040000 01"));
    // The 310 payload is a two-byte status, a four-byte delay and a one-byte external flag. This
    // patch sets status 1, delay 0 and no external 1PPS.
    QTest::newRow("1PPS synchronisation without external 1PPS")
        << QByteArray(R"({"pps": {"status": 1, "delay": 0, "external": false}})") << request("310")
        << replyFrame("310", hex("0100 00000000 00"));
    // P30 puts the delay first, then the status and the external flag as two bytes each. The
    // default is delay 1234, status 0 and flag 1.
    QTest::newRow("1PPS delay") << QByteArray() << request("P30") << replyFrame("P30", hex("d2040000 0000 0100"));
    QTest::newRow("1PPS delay, negative, not present")
        << QByteArray(R"({"pps": {"status": 2, "delay": -2, "external": false}})") << request("P30")
        << replyFrame("P30", hex("feffffff 0200 0000"));

    // Parameters.
    QTest::newRow("qualification intervals") << QByteArray() << request("c10", hex("5802 b004 ff7f 100e"))
                                             << replyFrame("c10", {});
    QTest::newRow("new AVE values: echoed")
        << QByteArray() << request("Q10", le32(1e-10f) + le32(-2e-10f) + le32(0) + le32(5e-11f))
        << replyFrame("Q10", le32(1e-10f) + le32(-2e-10f) + le32(0) + le32(5e-11f));
    QTest::newRow("AVE values read")
        << QByteArray(R"({"ave": [3e-10, 0, -1e-12, 0]})") << request("Q00", QByteArray(16, '\0'))
        << replyFrame("Q00", le32(3e-10f) + le32(0) + le32(-1e-12f) + le32(0));
    // X00 reads the permission, X10 sets it and X20 clears it. Each reply byte is the flag after
    // the command, and it is off by default.
    QTest::newRow("AVE permission read") << QByteArray() << request("X00") << replyFrame("X00", hex("00"));
    QTest::newRow("AVE permitted") << QByteArray() << request("X10") << replyFrame("X10", hex("01"));
    QTest::newRow("AVE forbidden")
        << QByteArray(R"({"aveEnabled": true})") << request("X20") << replyFrame("X20", hex("00"));
    QTest::newRow("regulator: P, I, D at 0, 4, 8, limit at 16, 44 bytes")
        << QByteArray() << request("PR0")
        << replyFrame("PR0", le32(0.2f) + le32(0.2f) + le32(0) + le32(0) + le32(1e-11f) + QByteArray(24, '\0'));
    QTest::newRow("new PID: sent I, P, D, limit")
        << QByteArray() << request("f10", le32(0.1f) + le32(0.5f) + le32(0.25f) + le32(3e-11f))
        << replyFrame("f10", le32(0.5f) + le32(0.1f) + le32(0.25f) + le32(0) + le32(3e-11f) + QByteArray(24, '\0'));
    QTest::newRow("factory settings")
        << QByteArray(R"({"pid": {"p": 0.9, "i": 0.8, "d": 0.7}, "rfdegLimit": 5e-12})") << request("r10")
        << replyFrame("r10", le32(0.2f) + le32(0.2f) + le32(0) + le32(0) + le32(1e-11f) + QByteArray(24, '\0'));
    QTest::newRow("voltage") << QByteArray() << request("610") << replyFrame("610", le32(12.1f));
    // Readings come back as float32. -3.5 is exact, so the patched value appears byte for byte.
    QTest::newRow("temperature") << QByteArray(R"({"temperature": -3.5})") << request("680")
                                 << replyFrame("680", le32(-3.5f));
}

void TestSimCommands::replies()
{
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);

    // reply.note must be empty for these requests. Comparing in spaced hex shows the two frames
    // side by side when they differ.
    SimDevice device = deviceWith(patch);
    const Reply reply = device.handle(request);
    QVERIFY2(reply.note.isEmpty(), qPrintable(reply.note));
    QCOMPARE(reply.bytes.toHex(' '), expected.toHex(' '));
}

// Each row patches the default state, sends one request and lists the JSON paths it checks
// afterwards. Paths count channels from 0 and commands count them from 1.
void TestSimCommands::stateChanges_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");  // {"path": value, ...}

    QTest::newRow("sync on starts the 600 s estimation")
        << QByteArray(R"({"syncState": 0})") << request("W10")
        << QByteArray(R"({"syncState": 1, "initEstimation": 60000})");
    QTest::newRow("sync off") << QByteArray(R"({"initEstimation": 500})") << request("W20")
                              << QByteArray(R"({"syncState": 0, "initEstimation": 0})");
    QTest::newRow("averaging") << QByteArray() << request("M10") << QByteArray(R"({"mode": "averaging"})");
    QTest::newRow("include: qualified for its interval")
        << QByteArray(R"({"channels": [{}, {}, {"qualifying": false, "estimation": 0}]})") << request("o13")
        << QByteArray(R"({"channels/2/qualifying": true, "channels/2/estimation": 60000, "channels/2/inGroup": false})");
    QTest::newRow("include: a long interval stops at 655.35 s")
        << QByteArray(R"({"channels": [{}, {}, {"qualifying": false}], "qualIntervals": [600, 600, 900]})")
        << request("o13") << QByteArray(R"({"channels/2/estimation": 65535})");
    // By default channel 4 has no signal, so including it starts no qualification.
    QTest::newRow("include without signal: nothing") << QByteArray() << request("o14")
                                                     << QByteArray(R"({"channels/3/qualifying": false})");
    QTest::newRow("exclude the reference: back-up 1 takes over")
        << QByteArray() << request("o21")
        << QByteArray(R"({"channels/0/inGroup": false, "channels/0/role": null, "channels/1/role": "reference"})");
    QTest::newRow("exclude a qualifying channel")
        << QByteArray() << request("o23")
        << QByteArray(R"({"channels/2/qualifying": false, "channels/2/estimation": 0})");
    QTest::newRow("priorities") << QByteArray() << request("a10", hex("04030201"))
                                << QByteArray(R"({"channels/0/priority": 4, "channels/3/priority": 1})");
    QTest::newRow("new master trades roles")
        << QByteArray() << request("S20")
        << QByteArray(R"({"channels/1/role": "reference", "channels/0/role": "backup1"})");
    QTest::newRow("refused master changes nothing")
        << QByteArray() << request("S30") << QByteArray(R"({"channels/0/role": "reference", "channels/2/role": null})");
    QTest::newRow("forced master result changes nothing")
        << QByteArray(R"({"masterResult": "0"})") << request("S20")
        << QByteArray(R"({"channels/0/role": "reference", "channels/1/role": "backup1"})");
    // 0.5, -0.25 and 0.125 are exact in float32, so after the round trip they equal the JSON
    // doubles exactly.
    QTest::newRow("offset") << QByteArray() << request("m10", le32(0.5f)) << QByteArray(R"({"offset": 0.5})");
    QTest::newRow("drift") << QByteArray() << request("m20", le32(-0.25f)) << QByteArray(R"({"trend": -0.25})");
    QTest::newRow("limit") << QByteArray() << request("m30", le32(0.125f)) << QByteArray(R"({"rfdegLimit": 0.125})");
    QTest::newRow("phase correction kept")
        << QByteArray() << request("500", le32(-2) + le32(0.5f)) << QByteArray(R"({"phaseCorrection": [-2, 0.5]})");
    QTest::newRow("successful 1PPS synchronisation leaves no delay")
        << QByteArray() << request("310") << QByteArray(R"({"pps/delay": 0})");
    QTest::newRow("failed 1PPS synchronisation keeps the delay")
        << QByteArray(R"({"pps": {"status": 1}})") << request("310") << QByteArray(R"({"pps/delay": 1234})");
    QTest::newRow("qualification intervals")
        << QByteArray() << request("c10", hex("5802 b004 ff7f 100e"))
        << QByteArray(R"({"qualIntervals": [600, 1200, 32767, 3600]})");
    QTest::newRow("AVE values") << QByteArray() << request("Q10", le32(0.5f) + le32(-0.5f) + le32(0) + le32(2))
                                << QByteArray(R"({"ave": [0.5, -0.5, 0, 2]})");
    QTest::newRow("AVE permitted") << QByteArray() << request("X10") << QByteArray(R"({"aveEnabled": true})");
    QTest::newRow("AVE forbidden") << QByteArray(R"({"aveEnabled": true})") << request("X20")
                                   << QByteArray(R"({"aveEnabled": false})");
    QTest::newRow("new PID factors and limit")
        << QByteArray() << request("f10", le32(0.125f) + le32(0.5f) + le32(0.25f) + le32(0.0625f))
        << QByteArray(R"({"pid/i": 0.125, "pid/p": 0.5, "pid/d": 0.25, "rfdegLimit": 0.0625})");
    QTest::newRow("factory settings")
        << QByteArray(R"({"pid": {"p": 0.9, "i": 0.8, "d": 0.7}, "rfdegLimit": 5e-12})") << request("r10")
        << QByteArray(R"({"pid/p": 0.2, "pid/i": 0.2, "pid/d": 0, "rfdegLimit": 1e-11})");
}

void TestSimCommands::stateChanges()
{
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);

    // The request must get a non-empty reply before its state changes are checked.
    SimDevice device = deviceWith(patch);
    QVERIFY(!device.handle(request).isEmpty());
    compareAtPaths(device.state().toJson(), expected);
}

void TestSimCommands::deviceClock_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("text");  // reply bytes 8..26
    QTest::addColumn<int>("offsetAfter");

    // The host clock stands at 13.12.2026 12:00:00.6.
    QTest::newRow("read, in step") << 0 << request("T00", "000000") << QByteArray("13.12.2026 12:00:00") << 0;
    QTest::newRow("read, an hour ahead") << 3600 << request("T00", "000000") << QByteArray("13.12.2026 13:00:00")
                                         << 3600;
    // 43201 s is 12 h and 1 s. Counted back from 12:00:00.6 that is 23:59:59.6 on the day before,
    // and it is shown as 23:59:59.
    QTest::newRow("read, the day before") << -43201 << request("T00", "000000")
                                          << QByteArray("12.12.2026 23:59:59") << -43201;
    // 01.01.2027 00:00:10 is 18 days, 12 hours and 10 s later.
    QTest::newRow("set") << 0 << request("T10", hex("1b 01 01 00 00 0a")) << QByteArray("01.01.2027 00:00:10")
                         << (18 * 86400 + 12 * 3600 + 10);
    QTest::newRow("set to no real date: unchanged")
        << 60 << request("T10", hex("1a 0d 01 00 00 00")) << QByteArray("13.12.2026 12:01:00") << 60;
}

void TestSimCommands::deviceClock()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, text);
    QFETCH(int, offsetAfter);

    SimDevice device;
    device.state().clockOffset = offset;
    // A fixed host clock makes the reply text the same on every run. The expected frame takes its
    // header from request bytes 1 to 3.
    device.state().runtime.hostClock = [] { return kHostNow; };
    const QByteArray reply = device.handle(request).bytes;
    QCOMPARE(reply.toHex(' '), replyFrame(request.mid(1, 3).constData(), text).toHex(' '));
    QCOMPARE(device.state().clockOffset, offsetAfter);
}

void TestSimCommands::timePasses_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QByteArray>("expected");

    // 1000 ms takes 100 off the count, since it counts in hundredths of a second.
    QTest::newRow("initial estimation counts down")
        << QByteArray(R"({"initEstimation": 60000})") << 1000 << QByteArray(R"({"initEstimation": 59900})");
    // A count below one second's worth stops at 0 and does not go negative.
    QTest::newRow("initial estimation stops at 0")
        << QByteArray(R"({"initEstimation": 50})") << 1000 << QByteArray(R"({"initEstimation": 0})");
    // By default channel 3 is qualifying with 34500 hundredths left, so one second leaves 34400.
    QTest::newRow("qualification counts down")
        << QByteArray() << 1000 << QByteArray(R"({"channels/2/estimation": 34400, "channels/2/qualifying": true})");
    // 345000 ms is the full 34500 hundredths. The channel joins after the reference and back-up 1,
    // so it becomes back-up 2.
    QTest::newRow("qualified channel joins as the next back-up")
        << QByteArray() << 345000
        << QByteArray(R"({"channels/2/qualifying": false, "channels/2/inGroup": true, "channels/2/role": "backup2"})");
    QTest::newRow("qualified channel joins as reference when there is none")
        << QByteArray(R"({"channels": [{"inGroup": false, "role": null}, {"inGroup": false, "role": null}]})")
        << 345000 << QByteArray(R"({"channels/2/inGroup": true, "channels/2/role": "reference"})");
    QTest::newRow("set readings stay as set")
        << QByteArray(R"({"temperature": 40})") << 450000 << QByteArray(R"({"temperature": 40, "voltage": 12.1})");
}

void TestSimCommands::timePasses()
{
    QFETCH(QByteArray, patch);
    QFETCH(int, ms);
    QFETCH(QByteArray, expected);

    SimDevice device = deviceWith(patch);
    // advance takes milliseconds.
    device.advance(ms);
    compareAtPaths(device.state().toJson(), expected);
}

// Readings move a little as the device runs, never far from the set values.
void TestSimCommands::readingsDriftSlowly()
{
    SimDevice device;
    const auto reading = [&device](const char *command) {
        // Byte 8 is the first payload byte, where both readings keep their float32.
        return protocol::readFloat(device.handle(request(command)).bytes, 8);
    };
    // With no time passed, the temperature reply is exactly the default 41.5.
    QCOMPARE(reading("680"), 41.5f);
    device.advance(450000);  // a quarter of the temperature's swing
    const float temperature = reading("680");
    const float voltage = reading("610");
    // After a quarter of the swing the temperature must have risen by more than 0.1 and by no more
    // than 0.31. The voltage must rise above 12.1 but by no more than 0.021.
    QVERIFY2(temperature > 41.6f && temperature <= 41.81f, qPrintable(QString::number(temperature)));
    QVERIFY2(voltage > 12.1f && voltage <= 12.121f, qPrintable(QString::number(voltage)));
    device.advance(1000);
    // One more second moves the temperature by less than 0.01, so the readings change slowly
    // rather than jumping.
    QVERIFY(qAbs(reading("680") - temperature) < 0.01f);
}

// QTEST_APPLESS_MAIN runs the slots without an application object.
QTEST_APPLESS_MAIN(TestSimCommands)
#include "tst_simcommands.moc"
