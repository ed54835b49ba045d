// The simulated device's replies, byte for byte, and its faults.

#include "controlinterpreter.h"
#include "replybytes.h"
#include "replyschedule.h"

#include <QSet>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <cstring>

using namespace replybytes;

class TestSimDevice : public QObject
{
    Q_OBJECT
private slots:
    void defaultReplies_data();
    void defaultReplies();
    void recordFields_data();
    void recordFields();
    void identificationText_data();
    void identificationText();
    void unansweredRequests_data();
    void unansweredRequests();
    void faults_data();
    void faults();
    void faultKeys_data();
    void faultKeys();
    void faultLinesForJournalAndInformation_data();
    void faultLinesForJournalAndInformation();
    void silentPeriod();
    void replyTiming_data();
    void replyTiming();
    void rfdNoise();
};

// Every expected frame has the same layout: payload from byte 8, then a two-byte CRC and two zero
// bytes, so a reply is 12 bytes longer than its payload. FN0's 16-byte payload gives 28 bytes, and
// PD0's 4 bytes give 16.
void TestSimDevice::defaultReplies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");

    // "Ч7-Tarvo #123 45" in Windows-1251 at bytes 8..23, CRC d2 62 at 24.
    QTest::newRow("identification")
        << request("FN0")
        << hex("01464e30 00000000 d7372d546172766f2023313233203435 62d2 0000");
    // Channels 1-3 have a signal, channel 4 not; no errors.
    QTest::newRow("DETECT")
        << request("P10") << hex("01503130 00000000 0100 0100 0100 0000 a063 0000");
    QTest::newRow("DAC: coarse 2048, fine 31000")
        << request("PD0") << hex("01504430 00000000 0008 1879 5ac5 0000");
    // replyFrame wraps a payload in that framing, so only the payload is written out here. The
    // offsets recordFields uses (10 and 12 for channel status, 26 for start-up time, 36 for mode
    // flags) count into this payload.
    QTest::newRow("ADJ_CMD_STATE")
        << request("PC0")
        << replyFrame("PC0", hex("0100"                  // synchronising
                                 "0000 0000 0100 0000"   // channel 3 qualifying
                                 "0300"                  // ch1: in group, priority 1, reference
                                 "1500"                  // ch2: in group, priority 2, back-up 1
                                 "0600"                  // ch3: priority 3
                                 "0800"                  // ch4: priority 4
                                 "0000 0000 c486 0000"   // ch3: 345.00 s to go
                                 "0000"                  // start-up finished
                                 "0000000000000000"
                                 "0010"));               // switching, no AVE, no errors
    // le32 writes each value as 32 little-endian bits. The payload is two floats, four integers
    // and 16 zero bytes, which is 40 bytes. Then come four floats at 40 and four at 56, which
    // rfdNoise reads as RFDEG1..4 and RFD1..4.
    QTest::newRow("ADJ_STATE")
        << request("PA0")
        << replyFrame("PA0", le32(1.2e-13f) + le32(-3e-17f)
                                 + le32(1) + le32(0) + le32(0) + le32(0) + QByteArray(16, '\0')
                                 + le32(1.8e-13f) + le32(-3.5e-13f) + le32(1.2e-12f) + le32(0)
                                 + le32(2.3e-13f) + le32(-4.1e-13f) + le32(7.6e-13f) + le32(0)
                                 + QByteArray(16, '\0'));
    QTest::newRow("VAR_STRUCT")
        << request("PV0")
        << replyFrame("PV0", le32(2.1e-12f) + le32(0) + le32(3.4e-12f) + le32(0) + le32(8.9e-12f) + le32(0)
                                 + le32(0) + le32(0));
}

// A default-constructed SimDevice must answer at once. That means no delay, no gap between bytes,
// and an empty note; other cases show the note carrying "no reply" or "silent period".
void TestSimDevice::defaultReplies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);

    SimDevice device;
    const Reply reply = device.handle(request);
    // Comparing hex strings with a space separator makes a failure print both frames byte by byte
    // instead of raw binary.
    QCOMPARE(reply.bytes.toHex(' '), expected.toHex(' '));
    QCOMPARE(reply.delayMs, 0);
    QCOMPARE(reply.byteIntervalMs, 0);
    QVERIFY(reply.note.isEmpty());
}

// Each patch is JSON that deviceWith applies on top of the default state. The offset counts from
// the payload start, so the field sits at frame byte 8 + offset.
void TestSimDevice::recordFields_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("offset");   // in the reply payload
    QTest::addColumn<QByteArray>("expected");

    // DETECT holds one two-byte word per channel, so channel 4 is at offset 6. A signal sets the
    // low byte and an error sets the high byte.
    QTest::newRow("DETECT: error sets the high byte")
        << QByteArray(R"({"channels": [{}, {}, {}, {"error": true}]})") << QByteArray("P10") << 6 << hex("0001");
    QTest::newRow("DETECT: signal and error")
        << QByteArray(R"({"channels": [{}, {"error": true}]})") << QByteArray("P10") << 2 << hex("0101");
    QTest::newRow("DETECT: signal lost")
        << QByteArray(R"({"channels": [{"signal": false}]})") << QByteArray("P10") << 0 << hex("0000");
    QTest::newRow("status: back-up 6, priority 4")
        << QByteArray(R"({"channels": [{}, {"priority": 4, "role": "backup6"}]})") << QByteArray("PC0") << 12
        << hex("6900");
    QTest::newRow("status: out of the group")
        << QByteArray(R"({"channels": [{"inGroup": false}]})") << QByteArray("PC0") << 10 << hex("0200");
    QTest::newRow("mode flags: errors of channels 1 and 4")
        << QByteArray(R"({"channels": [{"error": true}, {}, {}, {"error": true}]})") << QByteArray("PC0") << 36
        << hex("9010");
    QTest::newRow("mode flags: averaging with AVE")
        << QByteArray(R"({"mode": "averaging", "aveEnabled": true})") << QByteArray("PC0") << 36 << hex("0001");
    QTest::newRow("not synchronising")
        << QByteArray(R"({"syncState": 0})") << QByteArray("PC0") << 0 << hex("0000");
    // 12000 written as a little-endian 16-bit value gives e0 2e.
    QTest::newRow("start-up time: 120.00 s")
        << QByteArray(R"({"initEstimation": 12000})") << QByteArray("PC0") << 26 << hex("e02e");
}

void TestSimDevice::recordFields()
{
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, command);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);

    SimDevice device = deviceWith(patch);
    const QByteArray reply = device.handle(request(command.constData())).bytes;
    // The frame must still pass checkReply, with payload size taken as reply size minus 12, before
    // its field is compared. This proves the patch left a frame with a correct CRC, so the field
    // check cannot pass on a frame the client would reject.
    QCOMPARE(protocol::checkReply(reply, reply.size() - 12, command), protocol::ReplyStatus::Valid);
    QCOMPARE(reply.mid(8 + offset, expected.size()).toHex(' '), expected.toHex(' '));
}

void TestSimDevice::identificationText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    // The identification field is 16 bytes wide. Short text is padded with blanks, long text is
    // cut after 16 characters, and each Cyrillic letter takes one byte. For example, "ЧЯ Tarvo" is
    // 8 characters, so 8 blanks follow.
    QTest::newRow("short text padded with blanks") << "Tarvo #7" << QByteArray("Tarvo #7        ");
    QTest::newRow("long text cut") << "Tarvo #1234567890123" << QByteArray("Tarvo #123456789");
    QTest::newRow("Cyrillic in Windows-1251") << "ЧЯ Tarvo" << (hex("d7df") + QByteArray(" Tarvo        "));
}

void TestSimDevice::identificationText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    SimDevice device;
    // state() gives write access to the device's state, and the next FN0 reply reports the text
    // set here.
    device.state().identification = text;
    const QByteArray reply = device.handle(request("FN0")).bytes;
    // 28 = the 16-byte field plus 12 framing bytes.
    QCOMPARE(reply.size(), 28);
    QCOMPARE(reply.mid(8, 16).toHex(' '), expected.toHex(' '));
    QCOMPARE(protocol::checkReply(reply, 16, "FN0"), protocol::ReplyStatus::Valid);
}

void TestSimDevice::unansweredRequests_data()
{
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("unknown status read") << request("ZZ9");
    QTest::newRow("include of a channel the device has not") << request("o15");
    QTest::newRow("journal request the device has not") << request("G+0");
}

void TestSimDevice::unansweredRequests()
{
    QFETCH(QByteArray, request);

    SimDevice device;
    // The whole state is taken as JSON before the request. The final comparison then proves an
    // unanswered request changes nothing.
    const QJsonObject before = device.state().toJson();
    const Reply reply = device.handle(request);
    QVERIFY(reply.isEmpty());
    // On failure QVERIFY2 prints the note that was actually given.
    QVERIFY2(reply.note.startsWith(QLatin1String("no reply")), qPrintable(reply.note));
    QCOMPARE(device.state().toJson(), before);
}

void TestSimDevice::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("command");
    // -1 means the device sends nothing; the case then stops after the size and timing checks.
    QTest::addColumn<int>("status");   // protocol::ReplyStatus, -1 = no reply
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("intervalMs");

    using S = protocol::ReplyStatus;
    QTest::newRow("none") << "none" << QByteArray("PD0") << int(S::Valid) << 16 << 0 << 0;
    QTest::newRow("silent") << "silent" << QByteArray("PD0") << -1 << 0 << 0 << 0;
    QTest::newRow("badcrc") << "badcrc" << QByteArray("PD0") << int(S::CrcMismatch) << 16 << 0 << 0;
    QTest::newRow("badstart") << "badstart" << QByteArray("PD0") << int(S::NoStartByte) << 16 << 0 << 0;
    QTest::newRow("badecho") << "badecho" << QByteArray("PD0") << int(S::WrongEcho) << 16 << 0 << 0;
    // "short" drops two bytes (16 → 14) and "short:6" drops six (16 → 10). "extra" adds one (17).
    // "bytewise" spaces bytes 2 ms apart by default, while "bytewise:5" uses 5 ms.
    QTest::newRow("short: trailing bytes missing") << "short" << QByteArray("PD0") << int(S::NotArrived) << 14 << 0 << 0;
    QTest::newRow("short:6") << "short:6" << QByteArray("PD0") << int(S::NotArrived) << 10 << 0 << 0;
    QTest::newRow("extra") << "extra" << QByteArray("PD0") << int(S::Valid) << 17 << 0 << 0;
    QTest::newRow("late:300") << "late:300" << QByteArray("PD0") << int(S::Valid) << 16 << 300 << 0;
    QTest::newRow("bytewise") << "bytewise" << QByteArray("PD0") << int(S::Valid) << 16 << 0 << 2;
    QTest::newRow("bytewise:5") << "bytewise:5" << QByteArray("P10") << int(S::Valid) << 20 << 0 << 5;
    // foreignid changes only the identification reply, so PD0 below stays a valid 16-byte frame.
    QTest::newRow("foreignid") << "foreignid" << QByteArray("FN0") << int(S::Valid) << 28 << 0 << 0;
    QTest::newRow("foreignid leaves other replies") << "foreignid" << QByteArray("PD0") << int(S::Valid) << 16 << 0 << 0;
}

void TestSimDevice::faults()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, command);
    QFETCH(int, status);
    QFETCH(int, size);
    QFETCH(int, delayMs);
    QFETCH(int, intervalMs);

    // A second device without faults supplies the correct frame and its payload size (16 − 12 = 4
    // for PD0). checkReply needs that size because a short or padded reply cannot reveal it.
    SimDevice clean;
    const QByteArray good = clean.handle(request(command.constData())).bytes;
    const int payloadSize = good.size() - 12;

    SimDevice device;
    const std::optional<Fault> parsed = Fault::parse(fault);
    QVERIFY(parsed);
    // The spec must parse, and set must accept the command as a key, before the faulty reply is
    // taken.
    QVERIFY(device.faults().set(command, *parsed));
    const Reply reply = device.handle(request(command.constData()));

    QCOMPARE(reply.bytes.size(), size);
    QCOMPARE(reply.delayMs, delayMs);
    QCOMPARE(reply.byteIntervalMs, intervalMs);
    if (status < 0) {
        QVERIFY(reply.isEmpty());
        return;
    }
    // Passing the command also makes checkReply test the echo; the status it returns must equal
    // the row's.
    QCOMPARE(int(protocol::checkReply(reply.bytes, payloadSize, command)), status);
    if (parsed->kind() == Fault::Kind::BadEcho) {
        // Only the echo is wrong: the CRC matches the bytes sent.
        QCOMPARE(protocol::checkReply(reply.bytes, payloadSize), protocol::ReplyStatus::Valid);
        // Byte 1 holds the echo, which in a correct reply is the command's first byte.
        QVERIFY(reply.bytes.at(1) != command.at(0));
    }
    if (parsed->kind() == Fault::Kind::ForeignId && command == "FN0") {
        QVERIFY(!reply.bytes.contains("Tarvo"));
        QVERIFY(reply.bytes.mid(8, 16).startsWith("OTHER-DEV #1"));
        return;
    }
    // Whatever the fault, the bytes it leaves are the correct ones.
    const int kept = qMin(size, good.size());
    // changedAt is the first byte the fault alters: 0 for BadStart, 1 for BadEcho, and the first
    // CRC byte for BadCrc (8 + 4 = 12 for PD0). For any other fault it is the end of the kept
    // bytes. Every byte before changedAt must match the correct frame.
    const int changedAt = parsed->kind() == Fault::Kind::BadStart ? 0
                          : parsed->kind() == Fault::Kind::BadEcho ? 1
                          : parsed->kind() == Fault::Kind::BadCrc ? payloadSize + 8
                                                                  : kept;
    QCOMPARE(reply.bytes.left(changedAt).toHex(' '), good.left(changedAt).toHex(' '));
}

void TestSimDevice::faultKeys_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QByteArray>("command");
    // True when the reply passes checkReply as Valid.
    QTest::addColumn<bool>("answeredWell");

    QTest::newRow("fault on this command") << QStringList{"P10=badcrc"} << QByteArray("P10") << false;
    QTest::newRow("fault on another command") << QStringList{"PD0=badcrc"} << QByteArray("P10") << true;
    // "*" reaches every command. A later setting for one key overrides "*" for that command, and a
    // second setting for the same key replaces the first.
    QTest::newRow("fault on all commands") << QStringList{"*=badcrc"} << QByteArray("P10") << false;
    QTest::newRow("command exempted from all")
        << QStringList{"*=badcrc", "P10=none"} << QByteArray("P10") << true;
    QTest::newRow("later setting wins") << QStringList{"P10=badcrc", "P10=none"} << QByteArray("P10") << true;
}

void TestSimDevice::faultKeys()
{
    QFETCH(QStringList, assignments);
    QFETCH(QByteArray, command);
    QFETCH(bool, answeredWell);

    SimDevice device;
    for (const QString &assignment : assignments) {
        QByteArray key;
        Fault fault;
        QString error;
        // parseAssignment splits "key=spec" into the key and a Fault. On failure it fills error,
        // which QVERIFY2 prints.
        QVERIFY2(FaultTable::parseAssignment(assignment, &key, &fault, &error), qPrintable(error));
        QVERIFY(device.faults().set(key, fault));
    }
    const QByteArray reply = device.handle(request(command.constData())).bytes;
    QCOMPARE(protocol::checkReply(reply, reply.size() - 12, command) == protocol::ReplyStatus::Valid,
             answeredWell);
}

// payloadSize is given here because a faulty reply cannot show it. An intact frame is payloadSize
// + 12 bytes, e.g. 44 + 12 = 56 for G-0. A short one is 2 fewer (7N0: 44 − 2 = 42), and extra adds
// one (6 + 12 + 1 = 19).
void TestSimDevice::faultLinesForJournalAndInformation_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");     // protocol::ReplyStatus, -1 = no reply
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("delayMs");

    using S = protocol::ReplyStatus;
    // serialWriteRequest builds an 'x' request carrying the six characters "987 65".
    const QByteArray serialWrite = serialWriteRequest("987 65");
    QTest::newRow("announce silent") << QStringList{"fault G00 silent"} << request("G00") << -1 << 2 << 0 << 0;
    QTest::newRow("record with a bad CRC") << QStringList{"fault G-0 badcrc"} << request("G-0")
                                           << int(S::CrcMismatch) << 44 << 56 << 0;
    // Faults are kept per key, so a silent G-0 leaves G00's 14-byte reply intact.
    QTest::newRow("record fault spares the announce")
        << QStringList{"fault G-0 silent"} << request("G00") << int(S::Valid) << 2 << 14 << 0;
    QTest::newRow("clear with a wrong echo") << QStringList{"fault G!0 badecho"} << request("G!0")
                                             << int(S::WrongEcho) << 2 << 14 << 0;
    QTest::newRow("device information short") << QStringList{"fault 7N0 short"} << request("7N0")
                                              << int(S::NotArrived) << 32 << 42 << 0;
    QTest::newRow("device information from another start byte")
        << QStringList{"fault 7N0 badstart"} << request("7N0") << int(S::NoStartByte) << 32 << 44 << 0;
    QTest::newRow("serial-number write late")
        << QStringList{"fault x late:250"} << serialWrite << int(S::Valid) << 6 << 18 << 250;
    QTest::newRow("serial-number write with one byte more")
        << QStringList{"fault x extra"} << serialWrite << int(S::Valid) << 6 << 19 << 0;
    QTest::newRow("record exempted from a fault on all")
        << QStringList{"fault * badcrc", "fault G-0 none"} << request("G-0") << int(S::Valid) << 44 << 56 << 0;
    // "*" reaches the 'x' key as well, so the write gets no reply at all.
    QTest::newRow("fault on all reaches the serial-number write")
        << QStringList{"fault * silent"} << serialWrite << -1 << 6 << 0 << 0;
}

// The journal, device information and serial-number keys ("G00", "G-0",
// "G!0", "7N0", "x") take faults from control lines like any other.
void TestSimDevice::faultLinesForJournalAndInformation()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(int, payloadSize);
    QFETCH(int, size);
    QFETCH(int, delayMs);

    SimDevice device;
    // ControlInterpreter applies each control line to this same device. Every line must answer
    // "ok" before the request is sent.
    ControlInterpreter control(device);
    for (const QString &line : lines)
        QCOMPARE(control.execute(line).output, QByteArray("ok"));
    const Reply reply = device.handle(request);

    QCOMPARE(reply.bytes.size(), size);
    QCOMPARE(reply.delayMs, delayMs);
    if (status >= 0)
        QCOMPARE(int(protocol::checkReply(reply.bytes, payloadSize, request.mid(1, 1))), status);
}

void TestSimDevice::silentPeriod()
{
    SimDevice device;
    // While the period runs, P10 gets no bytes and a note naming the silent period.
    device.silenceFor(0.5);
    const Reply during = device.handle(request("P10"));
    QVERIFY(during.isEmpty());
    QVERIFY(during.note.contains(QLatin1String("silent period")));

    // The sleep outlasts the 0.5 period by 100 ms, so P10 again gets its full 20-byte reply.
    // Because of this, the test takes real wall-clock time.
    QThread::msleep(600);
    QCOMPARE(device.handle(request("P10")).bytes.size(), 20);

    // A 60 s period is ended by silenceFor(0) at once, so each call replaces the running period.
    device.silenceFor(60);
    QVERIFY(device.handle(request("P10")).isEmpty());
    device.silenceFor(0);
    QCOMPARE(device.handle(request("P10")).bytes.size(), 20);
}

void TestSimDevice::replyTiming_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("intervalMs");
    // paced spaces chunks by line speed. atUs is when a chunk goes out, in microseconds after the
    // reply starts.
    QTest::addColumn<bool>("paced");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<qint64>("firstAtUs");
    QTest::addColumn<qint64>("lastAtUs");

    // 10 bits a byte at 115200 baud: 28 bytes take 2430 us.
    QTest::newRow("at once") << 16 << 0 << 0 << false << 1 << qint64(0) << qint64(0);
    // 300 ms of delay puts the single chunk at 300000 us.
    QTest::newRow("late") << 16 << 300 << 0 << false << 1 << qint64(300000) << qint64(300000);
    // 16 bytes 2 ms apart: the last byte goes at 15 × 2000 = 30000 us.
    QTest::newRow("byte by byte") << 16 << 0 << 2 << false << 16 << qint64(0) << qint64(30000);
    // 100 ms of delay, then 4 bytes 5 ms apart: 100000 + 3 × 5000 = 115000 us.
    QTest::newRow("late, then byte by byte") << 4 << 100 << 5 << false << 4 << qint64(100000) << qint64(115000);
    // One byte lasts about 86.8 us, so 694 us is the wire time of 8 bytes and 2430 us that of all
    // 28.
    QTest::newRow("paced") << 28 << 0 << 0 << true << 4 << qint64(694) << qint64(2430);
    QTest::newRow("paced and late") << 28 << 100 << 0 << true << 4 << qint64(100694) << qint64(102430);
    // Each byte ends one byte-time (86 us) after it starts, and starts are 2 ms apart: 2 × 2000 +
    // 86 = 4086 us.
    QTest::newRow("paced byte by byte") << 3 << 0 << 2 << true << 3 << qint64(86) << qint64(4086);
}

void TestSimDevice::replyTiming()
{
    QFETCH(int, size);
    QFETCH(int, delayMs);
    QFETCH(int, intervalMs);
    QFETCH(bool, paced);
    QFETCH(int, chunks);
    QFETCH(qint64, firstAtUs);
    QFETCH(qint64, lastAtUs);

    Reply reply;
    // Bytes 0, 1, 2… let the chunks be joined and compared with the reply. This proves no byte is
    // lost, repeated or moved.
    for (int i = 0; i < size; ++i)
        reply.bytes.append(char(i));
    reply.delayMs = delayMs;
    reply.byteIntervalMs = intervalMs;

    const QVector<ReplySchedule::Chunk> plan = ReplySchedule::plan(reply, paced);
    QCOMPARE(plan.size(), chunks);
    QCOMPARE(plan.first().atUs, firstAtUs);
    QCOMPARE(plan.last().atUs, lastAtUs);
    QByteArray sent;
    for (int i = 0; i < plan.size(); ++i) {
        // Chunk times must rise strictly.
        if (i > 0)
            QVERIFY(plan.at(i).atUs > plan.at(i - 1).atUs);
        sent += plan.at(i).bytes;
    }
    QCOMPARE(sent, reply.bytes);
}

// With rfdNoise the frequency differences of each ADJ_STATE read carry new
// white noise of that deviation around the set value; a channel without
// noise reads its set value every time.
void TestSimDevice::rfdNoise()
{
    // Only RFD1 gets noise, of deviation 1e-12 around 2e-12. RFD2 keeps -4.1e-13 with no noise.
    SimDevice device = deviceWith(R"({"rfd": [2e-12, -4.1e-13, 0, 0], "rfdNoise": [1e-12, 0, 0, 0]})");
    // Payload offsets: RFDEG1..4 at 40, RFD1..4 at 56 (float32, little-endian).
    const auto floatAt = [](const QByteArray &reply, int offset) {
        float value;
        // memcpy reads the float from an arbitrary byte offset without an alignment or aliasing
        // problem.
        std::memcpy(&value, reply.constData() + 8 + offset, sizeof value);
        return double(value);
    };
    // With 2000 reads the mean's standard error is 1e-12/√2000 ≈ 2.2e-14, so the 1e-13 tolerance
    // is about 4.5 of those.
    const int reads = 2000;
    double sum = 0, squares = 0;
    QSet<double> distinct;
    for (int i = 0; i < reads; ++i) {
        const QByteArray reply = device.handle(request("PA0")).bytes;
        QCOMPARE(protocol::checkReply(reply, reply.size() - 12, "PA0"), protocol::ReplyStatus::Valid);
        const double rfd1 = floatAt(reply, 56);
        sum += rfd1;
        squares += rfd1 * rfd1;
        distinct.insert(rfd1);
        // RFD2 is compared as the float value of -4.1e-13, which is exact because it has no noise.
        QCOMPARE(floatAt(reply, 60), double(-4.1e-13f));
        // 1.8e-13 is RFDEG1's default value in the ADJ_STATE reply.
        QVERIFY(floatAt(reply, 40) != double(1.8e-13f));  // RFDEG1 is noisy too
    }
    const double mean = sum / reads;
    // Population deviation, from the mean of squares minus the squared mean.
    const double deviation = std::sqrt(squares / reads - mean * mean);
    QVERIFY2(std::fabs(mean - 2e-12) < 1e-13, qPrintable(QString::number(mean)));
    QVERIFY2(std::fabs(deviation - 1e-12) < 1e-13, qPrintable(QString::number(deviation)));
    // Up to five repeats are allowed, so nearly every read must give a new value; the noise is
    // drawn again on each read.
    QVERIFY(distinct.size() > reads - 5);
}

QTEST_APPLESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
