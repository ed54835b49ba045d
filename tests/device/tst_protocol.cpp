// Frames, CRC, reply checks and record layouts, byte for byte. Expected bytes
// were worked out independently of this code.

#include "commands.h"
#include "protocol.h"
#include "records.h"

#include <QtTest>
#include <limits>

using protocol::ReplyStatus;

namespace {
// Spaces are removed first so expected frames can be written byte by byte; "01 50" gives the two
// bytes 0x01 and 0x50.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }
} // namespace

// Data-driven Qt Test case: each slot ending in _data fills a table whose columns the slot of the
// same name fetches once per row, so every row runs as its own named check.
class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    // The CRC of "123456789" must be 0x4B37, and a CRC over no bytes returns 0xFFFF, which is the
    // register's starting value.
    void crcCheckValue()
    {
        QCOMPARE(protocol::crc16(QByteArray("123456789"), 0, 9), quint16(0x4B37));
        QCOMPARE(protocol::crc16(QByteArray(), 0, 0), quint16(0xFFFF));
    }

    void requestFrames_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // Each request frame is a 0x01 start byte, three command characters, the payload, two CRC
        // bytes and two zero bytes, so a frame with no payload is 8 bytes long.
        QTest::newRow("DETECT read") << QByteArray("P10") << QByteArray() << hex("01 50 31 30 64 55 00 00");
        // The CRC covers the three command bytes only, never the start byte.
        QTest::newRow("ADJ_STATE read") << QByteArray("PA0") << QByteArray() << hex("01 50 41 30 41 95 00 00");
        QTest::newRow("identification") << QByteArray("FN0") << QByteArray() << hex("01 46 4e 30 a5 a1 00 00");
        // floatPayload writes each float as 4 little-endian bytes: 1.5e-13f becomes 8e e2 28 2a,
        // which is the same encoding used for Offset in adjStateLayout. With 4 payload bytes the
        // frame is 12 bytes long.
        QTest::newRow("4-byte float") << QByteArray("m10") << protocol::floatPayload({1.5e-13f})
                                      << hex("01 6d 31 30 8e e2 28 2a f7 22 00 00");
        QTest::newRow("8-byte two floats") << QByteArray("500") << protocol::floatPayload({2.0f, 5e-10f})
                                           << hex("01 35 30 30 00 00 00 40 5f 70 09 30 a8 92 00 00");
        // Raw payload bytes are copied into the frame unchanged, between the command and the CRC.
        QTest::newRow("8-byte four int16") << QByteArray("c10") << hex("58 02 bc 02 20 03 ff 7f")
                                           << hex("01 63 31 30 58 02 bc 02 20 03 ff 7f 4d 2c 00 00");
        QTest::newRow("6-byte date/time") << QByteArray("T10") << hex("1a 0c 0d 12 2d 00")
                                          << hex("01 54 31 30 1a 0c 0d 12 2d 00 9b 2a 00 00");
        QTest::newRow("16-byte four floats")
            << QByteArray("Q10") << protocol::floatPayload({1e-12f, 2e-12f, 3e-12f, 4e-12f})
            << hex("01 51 31 30 cc bc 8c 2b cc bc 0c 2c 32 1b 53 2c cc bc 8c 2c da 56 00 00");
    }

    void requestFrames()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        // Both sides are compared as spaced hex text, so a failed row prints readable byte strings
        // instead of raw binary.
        QCOMPARE(protocol::buildRequest(command[0], command[1], command[2], payload).toHex(' '),
                 expected.toHex(' '));
    }

    void serialNumberFrame()
    {
        // A serial number request has no three-character command: 'x' is followed by the text's
        // own bytes, the space included, so "123 46" gives a 12-byte frame.
        QCOMPARE(protocol::buildSerialNumberRequest("123 46").toHex(' '),
                 hex("01 78 31 32 33 20 34 36 46 ba 00 00").toHex(' '));
    }

    void replyChecks_data()
    {
        // A DETECT reply: header echoing "P10", 8 payload bytes, CRC at 16, two trailing bytes.
        const QByteArray valid = hex("01 50 31 30 00 00 00 00 01 00 01 00 01 01 00 00 f1 a3 00 00");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("echo");
        QTest::addColumn<int>("expected");
        // An empty echo skips the echo check.
        QTest::newRow("valid") << valid << QByteArray() << int(ReplyStatus::Valid);
        QTest::newRow("valid with echo") << valid << QByteArray("P1") << int(ReplyStatus::Valid);
        // Bytes after a complete frame are ignored.
        QTest::newRow("one extra byte") << valid + char(0x55) << QByteArray() << int(ReplyStatus::Valid);
        // At 18 bytes the CRC is complete, but the frame still counts as not arrived until both
        // trailing bytes are there.
        QTest::newRow("last two bytes missing") << valid.left(18) << QByteArray() << int(ReplyStatus::NotArrived);
        // With no bytes at all the reply is not arrived; it is not reported as missing its start
        // byte.
        QTest::newRow("empty") << QByteArray() << QByteArray() << int(ReplyStatus::NotArrived);
        QByteArray badStart = valid;
        badStart[0] = 0x02;
        QTest::newRow("wrong first byte") << badStart << QByteArray() << int(ReplyStatus::NoStartByte);
        QByteArray badCrc = valid;
        // Flipping one bit of the received CRC is enough for a mismatch.
        badCrc[16] = char(badCrc[16] ^ 0x01);
        QTest::newRow("bad CRC") << badCrc << QByteArray() << int(ReplyStatus::CrcMismatch);
        QByteArray badPayload = valid;
        // Byte 9 lies inside the payload (bytes 8 to 15), so the CRC must cover the payload.
        badPayload[9] = 0x7f;
        QTest::newRow("payload damaged") << badPayload << QByteArray() << int(ReplyStatus::CrcMismatch);
        // "PC" differs from the reply's "P1" in its second byte.
        QTest::newRow("wrong echo") << valid << QByteArray("PC") << int(ReplyStatus::WrongEcho);
    }

    void replyChecks()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, echo);
        QFETCH(int, expected);
        // The expected payload size comes from the record type, so checkReply knows how many bytes
        // make a whole reply.
        QCOMPARE(int(protocol::checkReply(reply, DETECT::Size, echo)), expected);
    }

    // The reply to a request is the last complete frame read after it whose
    // start byte, echo and CRC are right: whatever came before it (a late
    // reply to another request, a cut reply's tail) is not taken for it.
    // Frames of a voltage read ('6' '1' '0', 4 payload bytes) and of an
    // offset command ('m' '1' '0') of the same size.
    void replyAmongOtherBytes_data()
    {
        const QByteArray voltage = hex("01 36 31 30 00 00 00 00 9a 99 41 41 ec c0 00 00");       // 12.1 V
        const QByteArray otherVoltage = hex("01 36 31 30 00 00 00 00 00 00 40 41 13 a7 00 00");  // 12.0 V
        const QByteArray offset = hex("01 6d 31 30 00 00 00 00 8e e2 28 2a d2 b3 00 00");        // 1.5e-13
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("status");
        QTest::newRow("own reply") << voltage << 0 << int(ReplyStatus::Valid);
        QTest::newRow("own reply and an extra byte") << voltage + char(0x5a) << 0 << int(ReplyStatus::Valid);
        // The offset frame takes bytes 0 to 15, so the own reply starts at 16.
        QTest::newRow("a late offset echo, then own reply") << offset + voltage << 16 << int(ReplyStatus::Valid);
        // The 7-byte tail of the cut reply pushes the own reply to offset 7.
        QTest::newRow("the tail of a cut reply, then own reply") << offset.right(7) + voltage << 7
                                                                 << int(ReplyStatus::Valid);
        // 01 36 looks like the start of a voltage frame, but no valid frame fits there, so the
        // search goes on and finds the real reply at 3.
        QTest::newRow("stray bytes that hold a start byte") << hex("01 36 01") + voltage << 3 << int(ReplyStatus::Valid);
        // When there are two whole replies of its own, the later one wins.
        QTest::newRow("two replies of its own: the last") << otherVoltage + voltage << 16 << int(ReplyStatus::Valid);
        // at is -1 whenever no frame qualifies; status then says why the search failed.
        QTest::newRow("only another command's reply") << offset << -1 << int(ReplyStatus::WrongEcho);
        // The cut own reply does not count, so the only complete frame there, which has the wrong
        // echo, sets the status.
        QTest::newRow("another reply, own reply cut short") << offset + voltage.left(14) << -1
                                                            << int(ReplyStatus::WrongEcho);
        QTest::newRow("own reply cut short") << voltage.left(14) << -1 << int(ReplyStatus::NotArrived);
        QByteArray badCrc = voltage;
        // Byte 12 is the first CRC byte of a 16-byte frame with a 4-byte payload.
        badCrc[12] = char(badCrc[12] ^ 0x10);
        QTest::newRow("own reply, bad CRC") << badCrc << -1 << int(ReplyStatus::CrcMismatch);
        QByteArray badStart = voltage;
        badStart[0] = 0x02;
        QTest::newRow("own reply without its start byte") << badStart << -1 << int(ReplyStatus::NoStartByte);
    }

    void replyAmongOtherBytes()
    {
        QFETCH(QByteArray, bytes);
        // The echo is taken from a real '6' '1' '0' request, so it is "6" and the 'm' frames fail
        // to match it.
        const protocol::FrameSearch found = protocol::findReply(bytes, 4, protocol::replyEcho(protocol::buildRequest('6', '1', '0')));
        QTEST(found.at, "at");
        QTEST(int(found.status), "status");
    }

    // The echo every reply carries: the first command character, and the
    // second for the 'm' commands.
    void replyEchoes_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("echo");
        QTest::newRow("status read") << protocol::buildRequest('P', '1', '0') << QByteArray("P");
        QTest::newRow("offset command") << protocol::buildRequest('m', '3', '0', protocol::floatPayload({1e-11f}))
                                        << QByteArray("m3");
        QTest::newRow("master channel") << protocol::buildRequest('S', '2', '0') << QByteArray("S");
        QTest::newRow("serial number") << protocol::buildSerialNumberRequest("123 46") << QByteArray("x");
        QTest::newRow("journal record") << protocol::buildRequest('G', '-', '0') << QByteArray("G");
    }

    void replyEchoes()
    {
        QFETCH(QByteArray, request);
        QTEST(protocol::replyEcho(request), "echo");
    }

    // A field is read only when it lies wholly inside the bytes; offsets near
    // the ends of the int range must not wrap around into a read.
    void readLittleEndianFieldsInsideOnly_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("expected");
        // The bytes hold 1 to 8, so the little-endian read at 0 gives 0x04030201.
        QTest::newRow("first field") << 0 << quint32(0x04030201);
        QTest::newRow("last whole field") << 4 << quint32(0x08070605);
        // At offset 5 a 4-byte field would need bytes 5 to 8, and the array ends at 7.
        QTest::newRow("one byte past the end") << 5 << quint32(0);
        QTest::newRow("at the end") << 8 << quint32(0);
        QTest::newRow("negative") << -1 << quint32(0);
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << quint32(0);
        // offset + 4 would overflow int here, so the bounds test must not add the field size to
        // the offset first.
        QTest::newRow("largest") << std::numeric_limits<int>::max() << quint32(0);
        QTest::newRow("largest minus 1") << std::numeric_limits<int>::max() - 1 << quint32(0);
        QTest::newRow("largest minus 3") << std::numeric_limits<int>::max() - 3 << quint32(0);
    }

    void readLittleEndianFieldsInsideOnly()
    {
        QFETCH(int, offset);
        const QByteArray bytes = hex("01 02 03 04 05 06 07 08");
        QTEST(protocol::readLE<quint32>(bytes, offset), "expected");
        // For offsets 0 to 7 the single byte read is offset + 1; for example offset 7 gives 8.
        // Every other offset gives 0.
        QCOMPARE(protocol::readLE<quint8>(bytes, offset), quint8(offset >= 0 && offset < 8 ? offset + 1 : 0));
    }

    void detectLayout()
    {
        // Four little-endian int16 words: bytes 00 01 read as 0x0100 (256) and 01 01 as 0x0101
        // (257).
        const DETECT r = DETECT::decode(hex("01 00 00 01 01 01 00 00"));
        QCOMPARE(r.detect[0], qint16(1));
        QCOMPARE(r.detect[1], qint16(0x0100)); // error byte only: still a positive word
        QCOMPARE(r.detect[2], qint16(0x0101));
        QCOMPARE(r.detect[3], qint16(0));
        // Re-encoding must give back the exact input bytes.
        QCOMPARE(r.encode(), hex("01 00 00 01 01 01 00 00"));
    }

    void adjCmdStateLayout()
    {
        // The zero-filled buffer of the record's full size makes every field left unset decode as
        // 0, bytes 28 to 35 included.
        QByteArray p(ADJ_CMD_STATE::Size, '\0');
        p.replace(0, 2, hex("01 00"));                      // syncState
        p.replace(2, 8, hex("00 00 00 00 01 00 00 00"));    // chanFlag: channel 3
        p.replace(10, 8, hex("03 00 15 00 00 00 00 00"));   // chanStatus: ch1 in group prio 1, ch2 back-up 1 prio 2
        p.replace(18, 8, hex("00 00 00 00 c4 86 00 00"));   // chanEstimation ch3 = 34500
        p.replace(26, 2, hex("70 17"));                     // initEstimation = 6000
        p.replace(36, 2, hex("30 11"));                     // modeFlags: errors ch1+ch2, AVE, switching
        const ADJ_CMD_STATE r = ADJ_CMD_STATE::decode(p);
        QCOMPARE(r.syncState, qint16(1));
        // chanFlag[2] comes from bytes 6 and 7, which hold 01 00.
        QCOMPARE(r.chanFlag[2], qint16(1));
        QCOMPARE(r.chanStatus[0], quint16(0x0003));
        QCOMPARE(r.chanStatus[1], quint16(0x0015));
        // c4 86 is 0x86C4, which is 34500, above the qint16 range; this is why the field is
        // unsigned.
        QCOMPARE(r.chanEstimation[2], quint16(34500));
        QCOMPARE(r.initEstimation, quint16(6000));
        QCOMPARE(r.modeFlags, quint16(0x1130));
        QCOMPARE(r.encode(), p);
    }

    void adjStateLayout()
    {
        QByteArray p(ADJ_STATE::Size, '\0');
        p.replace(0, 4, hex("8e e2 28 2a"));   // Offset 1.5e-13
        p.replace(4, 4, hex("00 00 c0 bf"));   // Trend -1.5
        p.replace(44, 4, hex("00 00 00 40"));  // rfdeg[1] 2.0
        p.replace(68, 4, hex("00 00 80 3f"));  // rfd[3] 1.0
        const ADJ_STATE r = ADJ_STATE::decode(p);
        QCOMPARE(r.Offset, 1.5e-13f);
        QCOMPARE(r.Trend, -1.5f);
        QCOMPARE(r.rfdeg[1], 2.0f);
        QCOMPARE(r.rfd[3], 1.0f);
        QCOMPARE(r.rfd[0], 0.0f);
        // The round trip proves that the bytes no field above checks are also written back in
        // place.
        QCOMPARE(r.encode(), p);
    }

    void varStructLayout()
    {
        QByteArray p(VAR_STRUCT::Size, '\0');
        p.replace(0, 4, hex("00 00 80 3f"));   // adev[0] 1.0
        // adev[1] still reads 0.0, so bytes 4 to 7 belong to some other field; encode must still
        // return them unchanged.
        p.replace(4, 4, hex("00 00 00 40"));   // not an Allan deviation
        p.replace(24, 4, hex("00 00 40 40"));  // adev[3] 3.0
        const VAR_STRUCT r = VAR_STRUCT::decode(p);
        QCOMPARE(r.adev[0], 1.0f);
        QCOMPARE(r.adev[1], 0.0f);
        QCOMPARE(r.adev[3], 3.0f);
        QCOMPARE(r.encode(), p);
    }

    void commandNames()
    {
        QCOMPARE(commandName(1), QStringLiteral("COMMAND_SET_SYNC_STATUS"));
        QCOMPARE(commandName(14), QStringLiteral("COMMAND_SET_MODE"));
        QCOMPARE(commandName(29), QStringLiteral("COMMAND_FACTORY_RESET"));
        // Numbers with no name, whether inside the range (27) or past either end (0, 30), give an
        // empty string.
        QVERIFY(commandName(0).isEmpty());
        QVERIFY(commandName(27).isEmpty());
        QVERIFY(commandName(30).isEmpty());
    }
};

// The protocol functions need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
