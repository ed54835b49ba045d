// Cutting the console's byte stream into request frames.

#include "frameparser.h"
#include "protocol.h"

#include <QtTest>

namespace {

// 'P' '1' '0' as the console sends it, CRC worked out by hand.
const QByteArray kDetectRequest = QByteArray::fromHex("0150313064550000");
// A second eight-byte request with no payload, so that consecutive frames in one stream can be
// told apart.
const QByteArray kIdentRequest = QByteArray::fromHex("01464e30a5a10000");

// Gives each item as its kind and its bytes in spaced hex, so a failed QCOMPARE prints both lists
// readably.
QString item(const char *kind, const QByteArray &bytes)
{
    return QLatin1String(kind) + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex(' '));
}

QStringList describe(const QVector<FrameParser::Item> &items)
{
    // Indexed by the item's kind, so this order must match the order of FrameParser's kind values.
    static const char *const names[] = {"request", "badcrc", "skipped", "incomplete"};
    QStringList out;
    for (const FrameParser::Item &i : items)
        out << item(names[i.kind], i.bytes);
    return out;
}

// Splits the bytes into one-byte pieces, so the parser gets a frame one byte per feed call.
QList<QByteArray> bytewise(const QByteArray &bytes)
{
    QList<QByteArray> pieces;
    for (char c : bytes)
        pieces << QByteArray(1, c);
    return pieces;
}

} // namespace

class TestFrameParser : public QObject
{
    Q_OBJECT
private slots:
    void stream_data();
    void stream();
    void payloadSizes_data();
    void payloadSizes();
};

// Pieces are fed in order and their items collected in one list. If lineGoesIdle is set,
// dropPartialFrame's items are added at the end. partialLeft is what hasPartialFrame must say
// afterwards.
void TestFrameParser::stream_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("lineGoesIdle");   // dropPartialFrame() after the pieces
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("partialLeft");

    // Bytes 4 and 5 hold the CRC, so changing them keeps the frame's length and only breaks its
    // checksum.
    QByteArray badDetect = kDetectRequest;
    badDetect[4] = char(0xDE);
    badDetect[5] = char(0xAD);
    // 12 bytes long: the start byte, 'x', six digits, two CRC bytes and two zero bytes.
    const QByteArray serialWrite = protocol::buildSerialNumberRequest("123456");
    // A stray 0x01 'Q' announces a 24-byte frame and takes in what follows.
    const QByteArray strayQ = QByteArray::fromHex("0151");
    // 'Q' announces 24 bytes, the 8 of a request plus 16 of payload. The candidate is the 2 stray
    // bytes, both 8-byte frames and 6 bytes of the third. Its CRC fails, so the parser must start
    // again just after the stray start, not 24 bytes later, to still find all three requests.
    const QByteArray strayQCandidate = (strayQ + kDetectRequest + kIdentRequest + kDetectRequest).left(24);

    QTest::newRow("whole frame")
        << QList<QByteArray>{kDetectRequest} << false << QStringList{item("request", kDetectRequest)} << false;
    QTest::newRow("one byte at a time")
        << bytewise(kDetectRequest) << false << QStringList{item("request", kDetectRequest)} << false;
    QTest::newRow("two frames in one piece")
        << QList<QByteArray>{kDetectRequest + kIdentRequest} << false
        << QStringList{item("request", kDetectRequest), item("request", kIdentRequest)} << false;
    QTest::newRow("pieces across frame borders")
        << QList<QByteArray>{kDetectRequest.left(3), kDetectRequest.mid(3) + kIdentRequest.left(5),
                             kIdentRequest.mid(5)}
        << false << QStringList{item("request", kDetectRequest), item("request", kIdentRequest)} << false;
    // Bytes before a start byte come out as one skipped item holding all of them.
    QTest::newRow("garbage before the start byte")
        << QList<QByteArray>{QByteArray::fromHex("ff0055") + kDetectRequest} << false
        << QStringList{item("skipped", QByteArray::fromHex("ff0055")), item("request", kDetectRequest)} << false;
    // A 0x01 followed by another 0x01 is dropped on its own, and the second one starts the real
    // frame.
    QTest::newRow("start byte without command character")
        << QList<QByteArray>{QByteArray::fromHex("01") + kDetectRequest} << false
        << QStringList{item("skipped", QByteArray::fromHex("01")), item("request", kDetectRequest)} << false;
    // A frame whose CRC fails is reported whole, and parsing goes on with the next byte.
    QTest::newRow("bad crc dropped, next frame kept")
        << QList<QByteArray>{badDetect, kIdentRequest} << false
        << QStringList{item("badcrc", badDetect), item("request", kIdentRequest)} << false;
    QTest::newRow("stray start byte does not swallow frames")
        << QList<QByteArray>{strayQ, kDetectRequest, kIdentRequest, kDetectRequest} << false
        << QStringList{item("badcrc", strayQCandidate), item("request", kDetectRequest),
                       item("request", kIdentRequest), item("request", kDetectRequest)}
        << false;
    QTest::newRow("serial-number write is 12 bytes")
        << QList<QByteArray>{serialWrite + kDetectRequest} << false
        << QStringList{item("request", serialWrite), item("request", kDetectRequest)} << false;
    // Five of eight bytes give no item and leave a partial frame waiting for more.
    QTest::newRow("half a frame waits")
        << QList<QByteArray>{kDetectRequest.left(5)} << false << QStringList{} << true;
    QTest::newRow("half a frame dropped when the line goes idle")
        << QList<QByteArray>{kDetectRequest.left(5)} << true
        << QStringList{item("incomplete", kDetectRequest.left(5))} << false;
    // Ten bytes are fewer than the 24 that 'Q' announces, so they wait. When the line goes idle,
    // only the two stray bytes are given up as incomplete, and the request behind them is then
    // parsed.
    QTest::newRow("idle line frees a frame behind a stray start")
        << QList<QByteArray>{strayQ + kDetectRequest} << true
        << QStringList{item("incomplete", strayQ), item("request", kDetectRequest)} << false;
}

void TestFrameParser::stream()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, lineGoesIdle);
    QFETCH(QStringList, expected);
    QFETCH(bool, partialLeft);

    FrameParser parser;
    QStringList got;
    for (const QByteArray &piece : pieces)
        got << describe(parser.feed(piece));
    // Items from dropPartialFrame come after those from the feeds, as they would on a live line.
    if (lineGoesIdle)
        got << describe(parser.dropPartialFrame());

    QCOMPARE(got, expected);
    QCOMPARE(parser.hasPartialFrame(), partialLeft);
}

// The payload size the parser must expect for each command character. PC0 stands for commands that
// carry no payload.
void TestFrameParser::payloadSizes_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("payloadSize");

    QTest::newRow("m: channel and float") << QByteArray("m10") << 4;
    QTest::newRow("5: two floats") << QByteArray("510") << 8;
    QTest::newRow("T") << QByteArray("T10") << 6;
    QTest::newRow("c: four int16") << QByteArray("c10") << 8;
    QTest::newRow("Q: four floats") << QByteArray("Q10") << 16;
    QTest::newRow("f") << QByteArray("f10") << 16;
    QTest::newRow("a: four bytes") << QByteArray("a10") << 4;
    QTest::newRow("status read") << QByteArray("PC0") << 0;
}

// A frame with the payload its command announces is taken whole, and the
// frame after it is found: the parser neither stops short nor reads on.
void TestFrameParser::payloadSizes()
{
    QFETCH(QByteArray, command);
    QFETCH(int, payloadSize);

    QByteArray payload;
    // Payload bytes run from 0x30 upwards and stay below 0x40, so none of them is the 0x01 start
    // byte.
    for (int i = 0; i < payloadSize; ++i)
        payload.append(char(0x30 + i));
    const QByteArray frame = protocol::buildRequest(command[0], command[1], command[2], payload);
    // The 8 bytes are the start byte, three command characters, two CRC bytes and two zero bytes.
    // For Q that makes 8 + 16 = 24.
    QCOMPARE(frame.size(), 8 + payloadSize);

    FrameParser parser;
    // The request placed after the frame must come out as its own item, which fails if the parser
    // takes too few or too many payload bytes.
    const QStringList got = describe(parser.feed(frame + kDetectRequest));
    QCOMPARE(got, (QStringList{item("request", frame), item("request", kDetectRequest)}));
}

QTEST_APPLESS_MAIN(TestFrameParser)
#include "tst_frameparser.moc"
