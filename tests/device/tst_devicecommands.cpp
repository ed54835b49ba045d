// Every command of the channel, offset, time and parameter families against
// the simulator over the pseudo-terminal: once as it should go (the device's
// state changes and the console reports success), and once against each
// fault it can meet (no reply, bad CRC, wrong echo) with its message and
// colour.

#include "linkbench.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>
#include <functional>

namespace {

using LinkSetup = std::function<void(LinkBench &)>;
using Check = std::function<void(LinkBench &)>;

// The value at "channels/1/role" style paths of a JSON object.
QJsonValue valueAt(const QJsonObject &root, const QString &path)
{
    // The walk starts at the whole object; each '/'-separated segment then narrows the value one
    // level, so "channels/1/role" takes key "channels", then element 1, then key "role".
    QJsonValue v = root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        // A segment that parses as an integer is always read as an array index, so an object key
        // made only of digits cannot be reached through this helper.
        const int index = part.toInt(&isIndex);
        // A missing key or an index out of range gives an undefined value, and every later step
        // keeps it undefined, so a wrong path makes the caller's equality check fail instead of
        // crashing.
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

// These no-op callables fill the setup and check columns of rows that need nothing extra, so the
// test bodies can call them without a null test.
const LinkSetup kNoSetup = [](LinkBench &) {};
const Check kNoCheck = [](LinkBench &) {};

// Each float is widened to double before it goes into the array, so expected values carry float
// rounding: 5e-10f becomes the double nearest that float, not 5e-10, just as the offset row
// expects double(2.5e-13f).
QJsonArray floats(std::initializer_list<float> values)
{
    QJsonArray array;
    for (float v : values)
        array.append(double(v));
    return array;
}

// Channel 1 reference, 2 back-up 1, 3 detected outside the group, 4 no signal.
void typicalChannels(LinkBench &bench)
{
    // The four codes are given in channel order, matching the comment above. A failed QVERIFY here
    // only returns from this helper: the failure is recorded, but the calling test function goes
    // on.
    QVERIFY(bench.setChannelCodes({3, 11, 1, 0}));
}

// One inGroup flag per channel, c1 first, carried by a single channel-status request; which frames
// it produces depends on the channels' current state, hence the typicalChannels setup wherever it
// is used.
DeviceRequest group(bool c1, bool c2, bool c3, bool c4)
{
    request::Group g;
    g.inGroup = {{c1, c2, c3, c4}};
    return DeviceRequest::with(COMMAND_SET_CHAN_STAT, g);
}

// With the typical channels: the console wants 2 out and 3 and 4 in.
const DeviceRequest kChannelRequests = group(true, false, true, true);
// This differs from the typical channels only at channel 3, so it yields a single include frame,
// as requestFrames and the fault rows need.
const DeviceRequest kIncludeOnly3 = group(true, true, true, false);
// Only channel 2 changes here, from in to out, giving a single exclude frame.
const DeviceRequest kExcludeOnly2 = group(true, false, false, false);

// Builds a request with no arguments. The fault table also uses it for commands that normally take
// arguments (3, 4, 6, 10, 11 and the AVE and PID settings).
DeviceRequest plain(int command)
{
    return DeviceRequest::plain(DeviceCommand(command));
}

// Lets the tables name commands by their bare numbers; the int is cast to DeviceCommand without
// any range check.
template <typename Arguments>
DeviceRequest with(int command, const Arguments &arguments)
{
    return DeviceRequest::with(DeviceCommand(command), arguments);
}

} // namespace

// LinkSetup and Check are the same type: one declaration serves both.
Q_DECLARE_METATYPE(LinkSetup)
Q_DECLARE_METATYPE(DeviceRequest)

class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    // The simulator (started later, with this environment) and the link read
    // the same local clock; in UTC no daylight-saving change can come between.
    void initTestCase() { qputenv("TZ", "UTC"); }
    // Each _data slot fills the table that its namesake then runs once per row, with a fresh
    // LinkBench for every row.
    void requestFrames_data();
    void requestFrames();
    void againstTheSimulator_data();
    void againstTheSimulator();
    void againstFaults_data();
    void againstFaults();
};

void TestDeviceCommands::requestFrames_data()
{
    QTest::addColumn<DeviceRequest>("request");
    QTest::addColumn<LinkSetup>("setup");
    QTest::addColumn<QByteArray>("frame");  // up to the CRC

    // QByteArray::fromHex skips characters that are not hex digits, so the spaces in the frame
    // strings only group fields for reading.
    const auto row = [](const char *name, const DeviceRequest &request, const LinkSetup &setup, const char *hex) {
        QTest::newRow(name) << request << setup << QByteArray::fromHex(hex);
    };
    // float32, little-endian: 0.125 = 0000003e, 0.25 = 0000803e, 0.5 = 0000003f,
    // -0.5 = 000000bf, 2 = 00000040.
    row("1 on", with(1, request::Switch{true}), kNoSetup, "01 57 31 30");
    // Synchronisation is first marked as on in the link's record, as the matching fault row also
    // does, before asking to switch it off.
    row("1 off", with(1, request::Switch{false}),
        [](LinkBench &b) { b.link().updateAdjCmdState([](ADJ_CMD_STATE &r) { r.syncState = 1; }); }, "01 57 32 30");
    // The value 0.5 is sent as the little-endian float32 0000003f, after the four header bytes.
    row("3 offset", with(3, request::Value{0.5}), kNoSetup, "01 6d 31 30 0000003f");
    row("4 drift", with(4, request::Value{-0.5}), kNoSetup, "01 6d 32 30 000000bf");
    row("6 limit", with(6, request::Value{2}), kNoSetup, "01 6d 33 30 00000040");
    row("7 1PPS synchronisation", plain(7), kNoSetup, "01 33 31 30");
    row("8 1PPS delay", plain(8), kNoSetup, "01 50 33 30");
    // Even this read carries a payload: six bytes of ASCII '0', i.e. 0x30 each.
    row("9 read the clock: six '0'", plain(9), kNoSetup, "01 54 30 30 303030303030");
    // Each interval is a little-endian int16: 600 is 0x0258, sent as 58 02, and 32767, the int16
    // maximum, goes as ff 7f.
    row("11 intervals, int16 each", with(11, request::Intervals{{{600, 1200, 32767, 3600}}}), kNoSetup,
        "01 63 31 30 5802 b004 ff7f 100e");
    row("14 averaging", with(14, request::Mode{'1'}), kNoSetup, "01 4d 31 30");
    row("14 switching", with(14, request::Mode{'2'}), kNoSetup, "01 4d 32 30");
    // The typical channels are set up first, so that this membership request differs from the
    // device's state in one channel only and yields one frame.
    row("15 include channel 3", kIncludeOnly3, typicalChannels, "01 6f 31 33");
    row("15 exclude channel 2", kExcludeOnly2, typicalChannels, "01 6f 32 32");
    row("16 master 4", with(16, request::Channel{4}), kNoSetup, "01 53 34 30");
    row("17 AVE values", with(17, request::AveValues{{{0.5f, -0.5f, 0.0f, 2.0f}}}), kNoSetup,
        "01 51 31 30 0000003f 000000bf 00000000 00000040");
    row("18 read AVE: 16 zero bytes", plain(18), kNoSetup, "01 51 30 30 00000000000000000000000000000000");
    row("19 read AVE permission", plain(19), kNoSetup, "01 58 30 30");
    row("20 permit AVE", with(20, request::Switch{true}), kNoSetup, "01 58 31 30");
    row("20 forbid AVE", with(20, request::Switch{false}), kNoSetup, "01 58 32 30");
    row("22 regulator", plain(22), kNoSetup, "01 50 52 30");
    row("23 voltage", plain(23), kNoSetup, "01 36 31 30");
    // The limit goes with the factors: the one last asked for with command 6.
    row("24 PID: integral, proportional, derivative, limit", with(24, request::Pid{0.5f, 0.25f, 2.0f}),
        [](LinkBench &b) {
            // The command-6 frame is cleared from the records, so that run() of the PID request
            // reports exactly one frame, as requestFrames requires.
            b.run(with(6, request::Value{-0.5}));
            b.clearRecords();
        },
        "01 66 31 30 0000803e 0000003f 00000040 000000bf");
    // No limit asked for since start-up: the device's own limit goes back, not 0.
    row("24 PID keeps the device's limit", with(24, request::Pid{0.5f, 0.0f, 0.0f}),
        [](LinkBench &b) {
            // The device's limit is set to 0.125 directly in the simulator, and command 22 reads
            // it back into the link. Pid{0.5, 0, 0} then goes out as 0, 0.5, 0 followed by that
            // 0.125 (0000003e).
            QVERIFY(b.sim().control(QStringLiteral(R"(set {"rfdegLimit": 0.125})")));
            b.run(plain(22));
            b.clearRecords();
        },
        "01 66 31 30 00000000 0000003f 00000000 0000003e");
    row("25 temperature", plain(25), kNoSetup, "01 36 38 30");
    row("26 priorities, a byte each", with(26, request::Priorities{{{4, 3, 2, 1}}}), kNoSetup,
        "01 61 31 30 04030201");
    row("29 factory settings", plain(29), kNoSetup, "01 72 31 30");
}

// Each request as the simulator received it: the bytes, then a CRC it
// accepted and two zero bytes.
void TestDeviceCommands::requestFrames()
{
    // Each row runs on a new bench, so no state is carried from one row to the next.
    QFETCH(DeviceRequest, request);
    QFETCH(LinkSetup, setup);
    QFETCH(QByteArray, frame);

    LinkBench bench;
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    setup(bench);
    // Exactly one frame must go out; any extra frame, or none, fails the row before its bytes are
    // compared.
    QCOMPARE(bench.run(request).size(), 1);
    const SimProcess::LoggedFrame sent = bench.lastFrames().at(0);
    // Both sides are compared as spaced hex, so a mismatch prints readable bytes; only the prefix
    // up to the CRC is compared here.
    QCOMPARE(sent.bytes.left(frame.size()).toHex(' '), frame.toHex(' '));
    // Four bytes beyond the row's frame: a two-byte CRC and the two trailing zero bytes checked
    // next.
    QCOMPARE(sent.bytes.size(), frame.size() + 4);
    QCOMPARE(sent.bytes.right(2), QByteArray(2, '\0'));
    // An empty note is taken to mean the simulator accepted the frame, CRC included; otherwise the
    // note is printed as the failure message.
    QVERIFY2(sent.note.isEmpty(), qPrintable(sent.note));
}

void TestDeviceCommands::againstTheSimulator_data()
{
    QTest::addColumn<DeviceRequest>("request");
    QTest::addColumn<QByteArray>("simState");
    QTest::addColumn<LinkSetup>("setup");
    QTest::addColumn<QStringList>("keys");          // frames the simulator received
    QTest::addColumn<QJsonObject>("state");         // "path": value in the simulator afterwards
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("notifications");
    QTest::addColumn<Check>("check");

    // The simulator starts with synchronisation off, so the change to syncState 1 comes from this
    // command.
    QTest::newRow("1 synchronisation on")
        << with(1, request::Switch{true}) << QByteArray(R"({"syncState": 0})") << kNoSetup
        << QStringList{"W10"} << QJsonObject{{"syncState", 1}}
        << QStringList{"debug black: Command has been applied",
                       "debug black: Enable synchronization command was successfully applied"}
        << QStringList{"cmdStateReceived()"} << Check([](LinkBench &b) {
               // Right after the command, the link's estimation stands at 60000. The later read
               // must show it below that, yet above 59000.
               QCOMPARE(b.link().adjCmdStateRecord().initEstimation, quint16(60000));
               // A later status read shows the device synchronising, its estimation running.
               QCOMPARE(b.link().readStatusRecord(DeviceLink::StatusRecord::AdjCmdState), 1);
               QCOMPARE(b.link().adjCmdStateRecord().syncState, qint16(1));
               QVERIFY(b.link().adjCmdStateRecord().initEstimation > 59000);
           });
    // The simulator's phase-correction state becomes the pair {2.0, 5e-10}, both with float
    // rounding through floats().
    QTest::newRow("2 phase correction")
        << with(2, request::PhaseStep{2500, 60}) << QByteArray() << kNoSetup
        << QStringList{"500"} << QJsonObject{{"phaseCorrection", floats({2.0f, 5e-10f})}}
        << QStringList{"window black: Phase correction is started"} << QStringList{} << Check([](LinkBench &b) {
               QVERIFY(b.link().phaseCorrection().running());
               // The end time lies about 60 seconds ahead, the request's second argument; the 58
               // to 60 window allows for time spent getting here.
               const qint64 toEnd = QDateTime::currentDateTimeUtc().secsTo(b.link().phaseCorrection().endTime());
               QVERIFY2(toEnd >= 58 && toEnd <= 60, qPrintable(QString::number(toEnd)));
           });
    // The expected offset is double(2.5e-13f), because a float sent by the link cannot carry
    // 2.5e-13 exactly.
    QTest::newRow("3 frequency offset")
        << with(3, request::Value{2.5e-13}) << QByteArray() << kNoSetup
        << QStringList{"m10"} << QJsonObject{{"offset", double(2.5e-13f)}}
        << QStringList{"debug black: New offset applied: 2.5e-13"} << QStringList{"adjStateReceived()"}
        << Check([](LinkBench &b) {
               // The offset is checked both before and after a fresh status read, so the value in
               // the link's record must match what the device reports back.
               QCOMPARE(b.link().adjStateRecord().Offset, 2.5e-13f);
               QCOMPARE(b.link().readStatusRecord(DeviceLink::StatusRecord::AdjState), 1);
               QCOMPARE(b.link().adjStateRecord().Offset, 2.5e-13f);
           });
    QTest::newRow("4 drift")
        << with(4, request::Value{-1e-17}) << QByteArray() << kNoSetup
        << QStringList{"m20"} << QJsonObject{{"trend", double(-1e-17f)}}
        << QStringList{"debug black: New frequency drift applied: -1e-17"} << QStringList{"adjStateReceived()"}
        << Check([](LinkBench &b) { QCOMPARE(b.link().adjStateRecord().Trend, -1e-17f); });
    QTest::newRow("6 RFDEG limit")
        << with(6, request::Value{2e-12}) << QByteArray() << kNoSetup
        << QStringList{"m30"} << QJsonObject{{"rfdegLimit", double(2e-12f)}}
        << QStringList{"debug black: New limit applied: 2e-12"} << QStringList{} << kNoCheck;
    // The simulator's delay of 1234 is reset to 0 by the synchronisation, and the console reports
    // ten times the device's count: 12340 ns.
    QTest::newRow("7 1PPS synchronisation")
        << plain(7) << QByteArray(R"({"pps": {"status": 0, "delay": 1234, "external": true}})") << kNoSetup
        << QStringList{"310"} << QJsonObject{{"pps/delay", 0}}
        << QStringList{"debug black: Synchronization is finished, delay is 12340 ns"} << QStringList{} << kNoCheck;
    QTest::newRow("8 1PPS delay")
        << plain(8) << QByteArray(R"({"pps": {"status": 0, "delay": 4321, "external": true}})")
        << LinkSetup([](LinkBench &b) { b.link().setDebugLevel(1); }) << QStringList{"P30"}
        << QJsonObject{{"pps/delay", 4321}} << QStringList{"debug black: 1PPS delay is 43210 ns"}
        << QStringList{"ppsRead()"} << Check([](LinkBench &b) {
               // lastPps already holds the scaled delay: the simulator's 4321 is seen as 43210.
               QCOMPARE(b.lastPps().delay, 43210);
               QCOMPARE(b.lastPps().status[0], qint16(0));
               QCOMPARE(b.lastPps().status[1], qint16(1));
           });
    {
        // The computer's clock stands at 23:59:30 on the last day of a month;
        // the simulator's clock (the host's plus its offset) runs two hours
        // ahead of it, in the next month.
        const QDateTime computer(QDate(2027, 1, 31), QTime(23, 59, 30), Qt::UTC);
        // The offset puts the simulator at the computer's fixed time plus two hours: from 23:59:30
        // on 31 January 2027 to 01:59:30 on 1 February.
        const qint64 offset = QDateTime::currentDateTimeUtc().secsTo(computer) + 7200;
        QTest::newRow("9 read the clock")
            << plain(9) << QStringLiteral(R"({"clockOffset": %1})").arg(offset).toUtf8()
            << LinkSetup([computer](LinkBench &b) { b.link().setClock(new FixedClock(computer)); })
            << QStringList{"T00"} << QJsonObject{{"clockOffset", double(offset)}} << QStringList{}
            << QStringList{"clockRead()"} << Check([computer](LinkBench &b) {
                   // Device minus computer: a day on, the time of day back.
                   QCOMPARE(b.lastClock().days, 1);
                   // One day on and the time of day 22 hours back: 86400 - 79200 = 7200 seconds.
                   // Two seconds of slack cover the time that passes while the read is under way.
                   const qint64 ahead = qint64(b.lastClock().days) * 86400 + b.lastClock().seconds;
                   QVERIFY2(qAbs(ahead - 7200) <= 2, qPrintable(QString::number(ahead)));
                   // The reading is stamped with the link's fixed clock, not with the host's time.
                   QCOMPARE(b.lastClock().when, computer);
               });
    }
    QTest::newRow("10 set the clock")
        // At 23:30 a day back and an hour on: 00:30 of the same day.
        << with(10, request::ClockShift{-1, 3600}) << QByteArray() << LinkSetup([](LinkBench &b) {
               // 23:30 on 13 December 2026, shifted by a day back and an hour on, gives 00:30 on
               // the same date, as the expected console lines state.
               b.link().setClock(new FixedClock(QDateTime(QDate(2026, 12, 13), QTime(23, 30, 0), Qt::UTC)));
           })
        << QStringList{"T10"} << QJsonObject{}
        << QStringList{"debug black: New date applied: 13.12.2026", "debug black: New time applied: 00:30:*"}
        << QStringList{"clockRead()"} << Check([](LinkBench &b) {
               // Bytes 4 to 9 are the payload after the four-byte header; they are compared as
               // spaced hex, like the frames in requestFrames.
               QCOMPARE(b.lastFrames().at(0).bytes.mid(4, 6).toHex(' '), QByteArray("1a 0c 0d 00 1e 00"));
               // 23 hours behind the computer's clock.
               const qint64 ahead = qint64(b.lastClock().days) * 86400 + b.lastClock().seconds;
               // The device now shows 00:30 while the computer shows 23:30 on the same day: 23
               // hours, i.e. 82800 seconds, behind.
               QVERIFY2(qAbs(ahead + 82800) <= 2, qPrintable(QString::number(ahead)));
           });
    QTest::newRow("11 qualification intervals")
        << with(11, request::Intervals{{{600, 1200, 32767, 3600}}}) << QByteArray() << kNoSetup
        << QStringList{"c10"} << QJsonObject{{"qualIntervals", QJsonArray{600, 1200, 32767, 3600}}}
        << QStringList{"window black: Command applied!"} << QStringList{} << kNoCheck;
    QTest::newRow("14 averaging mode")
        << with(14, request::Mode{'1'}) << QByteArray() << kNoSetup
        << QStringList{"M10"} << QJsonObject{{"mode", "averaging"}}
        << QStringList{"debug black: Set mode command was successfully applied"} << QStringList{}
        << Check([](LinkBench &b) {
               QCOMPARE(b.link().readStatusRecord(DeviceLink::StatusRecord::AdjCmdState), 1);
               // After averaging mode is set, a fresh status read must show bit 0x1000 of
               // modeFlags clear.
               QCOMPARE(b.link().adjCmdStateRecord().modeFlags & 0x1000, 0);
           });
    // The exclusion frame comes before the inclusion frame; run() returns the keys in order, so a
    // swap fails the row.
    QTest::newRow("15 channel membership")
        << kChannelRequests << QByteArray() << LinkSetup(typicalChannels) << QStringList{"o22", "o13"}
        << QJsonObject{{"channels/1/inGroup", false}, {"channels/2/qualifying", true}, {"channels/3/qualifying", false}}
        << QStringList{"debug black: Include channel command was successfully applied (channel 3)",
                       "debug black: Channel status has been changed"}
        << QStringList{} << kNoCheck;
    QTest::newRow("16 master channel")
        << with(16, request::Channel{2}) << QByteArray() << kNoSetup
        << QStringList{"S20"} << QJsonObject{{"channels/1/role", "reference"}, {"channels/0/role", "backup1"}}
        << QStringList{"debug green: Set master channel command was successfully applied"}
        << QStringList{"masterResult(true)"} << kNoCheck;
    QTest::newRow("17 AVE values")
        << with(17, request::AveValues{{{1e-10f, -2e-10f, 0.0f, 5e-11f}}}) << QByteArray() << kNoSetup
        << QStringList{"Q10"} << QJsonObject{{"ave", floats({1e-10f, -2e-10f, 0.0f, 5e-11f})}}
        << QStringList{"debug blue: Set new AVE command was successfully applied"} << QStringList{} << kNoCheck;
    QTest::newRow("18 read AVE values")
        << plain(18) << QByteArray(R"({"ave": [3e-10, 0, -1e-12, 0]})") << kNoSetup << QStringList{"Q00"}
        << QJsonObject{} << QStringList{} << QStringList{} << Check([](LinkBench &b) {
               // The JSON numbers become floats on the way, so the expected values are float
               // literals and the comparison is exact.
               const float expected[4] = {3e-10f, 0.0f, -1e-12f, 0.0f};
               for (int i = 0; i < 4; ++i)
                   QCOMPARE(b.lastAve().values[std::size_t(i)], expected[i]);
           });
    QTest::newRow("19 read AVE permission")
        << plain(19) << QByteArray(R"({"aveEnabled": true})")
        << LinkSetup([](LinkBench &b) { b.link().setDebugLevel(1); }) << QStringList{"X00"} << QJsonObject{}
        << QStringList{"debug blue: Read AVE permission command was successfully applied"} << QStringList{}
        << Check([](LinkBench &b) { QCOMPARE(b.lastAvePermission(), true); });
    QTest::newRow("20 permit AVE")
        << with(20, request::Switch{true}) << QByteArray() << kNoSetup
        << QStringList{"X10"} << QJsonObject{{"aveEnabled", true}}
        << QStringList{"debug blue: Set new AVE status command was successfully applied"} << QStringList{}
        << Check([](LinkBench &b) {
               QCOMPARE(b.link().readStatusRecord(DeviceLink::StatusRecord::AdjCmdState), 1);
               // After permitting AVE, a fresh status read must show bit 0x0100 of modeFlags set.
               QVERIFY(b.link().adjCmdStateRecord().modeFlags & 0x0100);
           });
    QTest::newRow("22 regulator")
        << plain(22) << QByteArray(R"({"pid": {"p": 0.3, "i": 0.1, "d": 0.05}, "rfdegLimit": 2e-11})") << kNoSetup
        << QStringList{"PR0"} << QJsonObject{} << QStringList{}
        << QStringList{"regulatorRead(0.3, 0.1, 0.05, 2e-11)"} << kNoCheck;
    QTest::newRow("23 voltage")
        << plain(23) << QByteArray(R"({"voltage": 12.1})") << kNoSetup << QStringList{"610"} << QJsonObject{}
        << QStringList{} << QStringList{"voltageRead(12.1)"} << kNoCheck;
    QTest::newRow("24 PID factors")
        << with(24, request::Pid{0.5f, 0.125f, 0.25f}) << QByteArray() << LinkSetup([](LinkBench &b) {
               // The limit set here with command 6 is the one the PID frame carries, so the
               // simulator's limit afterwards is double(3e-11f).
               b.run(with(6, request::Value{3e-11}));
               b.clearRecords();
           })
        << QStringList{"f10"}
        << QJsonObject{{"pid/p", 0.5}, {"pid/i", 0.125}, {"pid/d", 0.25}, {"rfdegLimit", double(3e-11f)}}
        << QStringList{"debug blue: Set new PID factors command was successfully applied"} << QStringList{}
        << kNoCheck;
    QTest::newRow("25 temperature")
        << plain(25) << QByteArray(R"({"temperature": 41.5})") << kNoSetup << QStringList{"680"} << QJsonObject{}
        << QStringList{} << QStringList{"temperatureRead(*", "graphSample(*"}
        << Check([](LinkBench &b) {
               // The reading drifts a little around the set value while the device runs.
               const QString first = b.notifications().value(0);
               const double t = first.mid(first.indexOf('(') + 1).chopped(1).toDouble();
               QVERIFY2(std::fabs(t - 41.5) < 0.31, qPrintable(first));
           });
    QTest::newRow("26 priorities")
        << with(26, request::Priorities{{{4, 3, 2, 1}}}) << QByteArray() << kNoSetup
        << QStringList{"a10"}
        << QJsonObject{{"channels/0/priority", 4}, {"channels/1/priority", 3}, {"channels/2/priority", 2},
                       {"channels/3/priority", 1}}
        << QStringList{} << QStringList{} << kNoCheck;
    QTest::newRow("29 factory settings")
        << plain(29) << QByteArray(R"({"pid": {"p": 0.9, "i": 0.8, "d": 0.7}, "rfdegLimit": 5e-12})") << kNoSetup
        << QStringList{"r10"} << QJsonObject{{"pid/p", 0.2}, {"pid/i", 0.2}, {"pid/d", 0}, {"rfdegLimit", 1e-11}}
        << QStringList{"debug black: Return to factory settings command was successfully applied"} << QStringList{}
        << kNoCheck;
}

void TestDeviceCommands::againstTheSimulator()
{
    QFETCH(DeviceRequest, request);
    QFETCH(QByteArray, simState);
    QFETCH(LinkSetup, setup);
    QFETCH(QStringList, keys);
    QFETCH(QJsonObject, state);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, notifications);
    QFETCH(Check, check);

    // The simulator is started with the row's JSON state, which is empty for rows that keep its
    // defaults.
    LinkBench bench(simState);
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    setup(bench);

    // The frames the simulator received must match the row's keys exactly and in order.
    QCOMPARE(bench.run(request), keys);
    for (const SimProcess::LoggedFrame &frame : bench.lastFrames())
        QVERIFY2(frame.note.isEmpty(), qPrintable(frame.note));  // answered normally
    // Expected lines may end in '*', as in rows 10 and 25; on a mismatch the actual console lines
    // are printed.
    QVERIFY2(linesMatch(bench.messages(), messages), qPrintable(bench.messages().join('\n')));
    QVERIFY2(linesMatch(bench.notifications(), notifications), qPrintable(bench.notifications().join('\n')));

    // The state is dumped only after the command has run; only the paths listed in the row are
    // compared, and everything else is ignored.
    const QJsonObject dumped = bench.sim().dumpState();
    for (auto it = state.begin(); it != state.end(); ++it)
        QVERIFY2(valueAt(dumped, it.key()) == it.value(), qPrintable(it.key()));
    // The row's own check runs last, after the frames, messages and state have all passed.
    check(bench);
}

void TestDeviceCommands::againstFaults_data()
{
    QTest::addColumn<DeviceRequest>("request");
    QTest::addColumn<LinkSetup>("setup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("messages");  // the same for every fault the row lists
    QTest::addColumn<QStringList>("faults");

    // Fault names are passed through to the bench, and the frame note afterwards must contain
    // them.
    const QStringList all{"silent", "badcrc", "badecho"};
    // Commands that do not look at the echo meet only these two.
    const QStringList noEcho{"silent", "badcrc"};
    const auto row = [](const char *name, const DeviceRequest &request, const LinkSetup &setup, const char *key,
                        const QStringList &messages, const QStringList &faults) {
        QTest::newRow(name) << request << setup << QString::fromLatin1(key) << messages << faults;
    };

    row("1 synchronisation on", with(1, request::Switch{true}), kNoSetup, "W10",
        {"debug red: Command failed!", "debug red: Enable synchronization command has failed!"}, all);
    row("1 synchronisation off", with(1, request::Switch{false}),
        [](LinkBench &b) { b.link().updateAdjCmdState([](ADJ_CMD_STATE &r) { r.syncState = 1; }); }, "W20",
        {"debug red: Command failed!", "debug red: Disable synchronization command has failed!"}, all);
    // An empty message list means the row expects nothing on the console for any of its faults.
    row("2 phase correction", with(2, request::PhaseStep{2500, 0}), kNoSetup, "500", {}, noEcho);
    row("3 frequency offset", plain(3), kNoSetup, "m10", {"debug red: New frequency offset command failed!"}, all);
    row("4 drift", plain(4), kNoSetup, "m20", {"debug red: New frequency drift command failed!"}, all);
    row("6 RFDEG limit", plain(6), kNoSetup, "m30", {"debug red: New limit command failed!"}, all);
    // Command 7 also meets a wrong first byte, with the same window message as the other faults.
    row("7 1PPS synchronisation", plain(7), kNoSetup, "310", {"window red: Command failed!"}, all + QStringList{"badstart"});
    row("8 1PPS delay", plain(8), kNoSetup, "P30", {}, noEcho);
    // Here a wrong first byte gets its own row, since its message differs from the empty list the
    // other faults of command 8 expect.
    row("8 1PPS delay, wrong first byte", plain(8), kNoSetup, "P30", {"debug red: no 0x01 at start"}, {"badstart"});
    row("9 read the clock", plain(9), kNoSetup, "T00", {"debug red: Time command failed!"}, all);
    row("10 set the clock", plain(10), kNoSetup, "T10", {"debug red: Time command failed!"}, all);
    row("11 qualification intervals", plain(11), kNoSetup, "c10", {"window red: Command failed!"}, all);
    row("14 mode", with(14, request::Mode{'2'}), kNoSetup, "M20", {}, all);
    row("15 include", kIncludeOnly3, typicalChannels, "o13",
        {"debug red: Include channel command has failed (channel 3)!", "debug red: Channel status command failed!"},
        all);
    row("15 exclude", kExcludeOnly2, typicalChannels, "o22",
        {"debug red: Command failed! remove channel2", "debug red: Channel status command failed!"}, all);
    row("16 master channel", with(16, request::Channel{2}), kNoSetup, "S20", {}, all);
    // The AVE and PID settings: red without reply, blue on a bad CRC, silent on
    // a wrong first byte or echo.
    const struct {
        const char *name;
        int command;
        const char *key;
        const char *text;
    } settings[] = {
        {"17 AVE values", 17, "Q10", "Set new AVE command has failed!"},
        {"18 read AVE values", 18, "Q00", "Get AVE command has failed!"},
        {"19 read AVE permission", 19, "X00", "Read AVE permission command has failed"},
        {"20 forbid AVE", 20, "X20", "Set new AVE status command has failed!"},
        {"24 PID factors", 24, "f10", "Set new PID factors command has failed!"},
    };
    // Each setting gives three rows, one per outcome, all with the same key and text; the requests
    // carry no arguments.
    for (const auto &s : settings) {
        const QString text = QString::fromLatin1(s.text);
        row(qPrintable(QStringLiteral("%1, no reply").arg(s.name)), plain(s.command), kNoSetup, s.key,
            {"debug red: " + text}, {"silent"});
        row(qPrintable(QStringLiteral("%1, bad CRC").arg(s.name)), plain(s.command), kNoSetup, s.key,
            {"debug blue: " + text}, {"badcrc"});
        // A wrong echo and a wrong first byte share a row, as both leave the console empty.
        row(qPrintable(QStringLiteral("%1, wrong echo or first byte").arg(s.name)), plain(s.command), kNoSetup, s.key,
            {}, {"badecho", "badstart"});
    }
    row("22 regulator", plain(22), kNoSetup, "PR0", {}, noEcho);
    row("23 voltage", plain(23), kNoSetup, "610", {}, noEcho);
    row("25 temperature", plain(25), kNoSetup, "680", {}, noEcho);
    row("26 priorities", plain(26), kNoSetup, "a10", {}, all);
    row("29 factory settings", plain(29), kNoSetup, "r10", {"debug red: Return to factory settings command has failed!"},
        all);
}

// Whatever the fault, the command reports what the table says and the link
// keeps its records and notifies nothing.
void TestDeviceCommands::againstFaults()
{
    QFETCH(DeviceRequest, request);
    QFETCH(LinkSetup, setup);
    QFETCH(QString, key);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, faults);

    LinkBench bench;
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    setup(bench);
    // The records are encoded before any fault, and each fault's result is compared with these
    // bytes, so a change to any field fails the row.
    const QByteArray adjState = bench.link().adjStateRecord().encode();
    const QByteArray adjCmdState = bench.link().adjCmdStateRecord().encode();
    for (const QString &fault : faults) {
        // The fault is armed for this key only; the faults of a row run one after another on the
        // same bench.
        QVERIFY(bench.fault(key, fault));
        // The records are cleared on each pass, so the frames and messages of the previous fault
        // are not counted again.
        bench.clearRecords();
        // Even under a fault, exactly one frame is sent and no retry follows.
        QCOMPARE(bench.run(request), QStringList{key});
        // value(0) returns an empty frame when none was logged, so a missing frame fails here with
        // an empty note instead of crashing.
        QVERIFY2(bench.lastFrames().value(0).note.contains(fault), qPrintable(bench.lastFrames().value(0).note));
        QVERIFY2(linesMatch(bench.messages(), messages),
                 qPrintable(fault + QStringLiteral(":\n") + bench.messages().join('\n')));
        QVERIFY2(bench.notifications().isEmpty(), qPrintable(fault + ": " + bench.notifications().join(' ')));
        QCOMPARE(bench.link().adjStateRecord().encode(), adjState);
        QCOMPARE(bench.link().adjCmdStateRecord().encode(), adjCmdState);
    }
}

// Runs the tests with a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
