// The simulated device's journal, byte for byte: the announce, one record a
// request, the cursor walking and wrapping around the table, clearing, and
// the made-up journals of any length.

#include "replybytes.h"

#include <QJsonArray>
#include <QSet>
#include <QtTest>

using namespace replybytes;

namespace {

// Three records numbered 3, 1, 2 at indexes 0, 1, 2.
const QByteArray kThreeRecords = R"({"journal": [{"number": 3, "event": 1}, {"number": 1, "event": 7},
                                                 {"number": 2, "event": 17}]})";

// Little-endian uint16 at `offset` of a reply, read by hand.
int wordAt(const QByteArray &reply, int offset)
{
    return quint8(reply.at(offset)) | quint8(reply.at(offset + 1)) << 8;
}

// Fields of a 'G' '-' '0' reply: the record starts at byte 8.
int recordNumber(const QByteArray &reply) { return wordAt(reply, 8 + 2); }
int channelFlags(const QByteArray &reply) { return wordAt(reply, 8 + 28); }
int eventCode(const QByteArray &reply) { return quint8(reply.at(8 + 31)); }
int causeCode(const QByteArray &reply) { return quint8(reply.at(8 + 30)); }
QDateTime recordTime(const QByteArray &reply)
{
    const QDate date(wordAt(reply, 8 + 34), quint8(reply.at(8 + 33)), quint8(reply.at(8 + 32)));
    const QTime time(wordAt(reply, 8 + 38), quint8(reply.at(8 + 37)), quint8(reply.at(8 + 36)));
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

class TestSimJournal : public QObject
{
    Q_OBJECT
private slots:
    void announce_data();
    void announce();
    void record_data();
    void record();
    void cursor_data();
    void cursor();
    void clearEmptiesTheJournal();
    void generatedJournal_data();
    void generatedJournal();
};

void TestSimJournal::announce_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("expected");

    // 14 bytes: the record count, uint16 at 8, CRC at 10.
    QTest::newRow("default: 25 records") << QByteArray() << hex("01473030 00000000 1900 2584 0000");
    QTest::newRow("listed, none") << QByteArray(R"({"journal": []})") << hex("01473030 00000000 0000 2e14 0000");
    QTest::newRow("generated, none") << QByteArray(R"({"journal": {"count": 0}})")
                                     << hex("01473030 00000000 0000 2e14 0000");
    QTest::newRow("listed, three") << kThreeRecords << replyFrame("G00", hex("0300"));
    QTest::newRow("generated, one") << QByteArray(R"({"journal": {"count": 1}})") << replyFrame("G00", hex("0100"));
    QTest::newRow("generated, a full table of 810")
        << QByteArray(R"({"journal": {"count": 810, "newest": 300}})") << replyFrame("G00", hex("2a03"));
    QTest::newRow("generated, 1000: more than the console keeps")
        << QByteArray(R"({"journal": {"count": 1000}})") << replyFrame("G00", hex("e803"));
}

void TestSimJournal::announce()
{
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, expected);

    SimDevice device = deviceWith(patch);
    const Reply reply = device.handle(hex("01473030 d5c1 0000"));
    QVERIFY2(reply.note.isEmpty(), qPrintable(reply.note));
    QCOMPARE(reply.bytes.toHex(' '), expected.toHex(' '));
}

void TestSimJournal::record_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("index");          // which slot of the table is read
    QTest::addColumn<QByteArray>("expected");  // the 44 bytes at reply byte 8

    // 0 not used, 2 number, 4 offset, 8..20 RFD1..4, 24 DAC2, 26 DAC1,
    // 28 channel flags, 30 cause | event << 8, 32 day | month << 8, 34 year,
    // 36 second | minute << 8, 38 hour, 40 trend.
    QTest::newRow("every field")
        << QByteArray(R"({"journal": [{}, {"number": 7, "event": 54, "cause": 18, "date": "05.11.2026",
                          "time": "14:03:59", "channelFlags": 885, "dac1": 2049, "dac2": 30987,
                          "offset": 1.5e-13, "trend": -2e-17, "rfd": [1e-13, -2e-13, 3e-13, 0]}]})")
        << 1
        << (hex("0000 0700") + le32(1.5e-13f) + le32(1e-13f) + le32(-2e-13f) + le32(3e-13f) + le32(0)
            + hex("0b79 0108 7503 1236 050b ea07 3b03 0e00") + le32(-2e-17f));
    QTest::newRow("no date: month, day and year 0")
        << QByteArray(R"({"journal": [{"number": 2, "event": 20, "cause": 2, "date": null, "time": "23:59:58"}]})")
        << 0 << (hex("0000 0200") + QByteArray(20, '\0') + hex("0000 0000 0000 0214 0000 0000 3a3b 1700")
                 + le32(0));
    QTest::newRow("no time: hour, minute and second 0")
        << QByteArray(R"({"journal": [{"number": 9, "date": "29.02.2028", "time": null}]})")
        << 0 << (hex("0000 0900") + QByteArray(20, '\0') + hex("0000 0000 0000 0000 1d02 ec07 0000 0000")
                 + le32(0));
    QTest::newRow("missing fields: numbered by position, otherwise zero")
        << QByteArray(R"({"journal": [{}, {}, {"cause": 6}]})")
        << 2 << (hex("0000 0300") + QByteArray(26, '\0') + hex("0600") + QByteArray(12, '\0'));
    QTest::newRow("codes and flags at their top")
        << QByteArray(R"({"journal": [{"number": 65535, "event": 255, "cause": 255, "channelFlags": 65535,
                          "dac1": 65535, "dac2": 0, "date": "31.12.2099", "time": "00:00:00"}]})")
        << 0 << (hex("0000 ffff") + QByteArray(20, '\0') + hex("0000 ffff ffff ffff 1f0c 3308 0000 0000")
                 + le32(0));
}

void TestSimJournal::record()
{
    QFETCH(QByteArray, patch);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);

    SimDevice device = deviceWith(patch);
    QVERIFY(!device.handle(request("G00")).isEmpty());
    QByteArray reply;
    for (int i = 0; i <= index; ++i)
        reply = device.handle(hex("01472d30 dc91 0000")).bytes;
    QCOMPARE(reply.toHex(' '), replyFrame("G-0", expected).toHex(' '));
}

void TestSimJournal::cursor_data()
{
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<QVector<int>>("numbers");  // of the records sent, in order

    const QByteArray announce = request("G00");
    const QByteArray next = request("G-0");
    QTest::newRow("table order from index 0") << QByteArrayList{announce, next, next, next} << QVector<int>{3, 1, 2};
    QTest::newRow("wraps to index 0 after the last slot")
        << QByteArrayList{announce, next, next, next, next, next} << QVector<int>{3, 1, 2, 3, 1};
    QTest::newRow("announce starts over") << QByteArrayList{announce, next, next, announce, next}
                                          << QVector<int>{3, 1, 3};
    QTest::newRow("without announce: from index 0") << QByteArrayList{next, next} << QVector<int>{3, 1};
    QTest::newRow("other requests leave the cursor")
        << QByteArrayList{announce, next, request("P10"), request("7N0"), next} << QVector<int>{3, 1};
}

void TestSimJournal::cursor()
{
    QFETCH(QByteArrayList, requests);
    QFETCH(QVector<int>, numbers);

    SimDevice device = deviceWith(kThreeRecords);
    QVector<int> sent;
    for (const QByteArray &request : requests) {
        const QByteArray reply = device.handle(request).bytes;
        QVERIFY(!reply.isEmpty());
        if (request.mid(1, 3) != "G-0")
            continue;
        QCOMPARE(reply.size(), 56);
        QCOMPARE(reply.left(4).toHex(' '), hex("01472d30").toHex(' '));
        QCOMPARE(protocol::checkReply(reply, 44), protocol::ReplyStatus::Valid);
        sent << recordNumber(reply);
    }
    QCOMPARE(sent, numbers);
}

void TestSimJournal::clearEmptiesTheJournal()
{
    SimDevice device;
    QCOMPARE(device.handle(request("G00")).bytes.mid(8, 2).toHex(' '), QByteArray("19 00"));
    QVERIFY(!device.handle(request("G-0")).isEmpty());

    // 14 bytes, header 'G' '!' '0', the records left (0) at 8, CRC at 10.
    QCOMPARE(device.handle(hex("01472130 d991 0000")).bytes.toHex(' '),
             hex("01472130 00000000 0000 eed4 0000").toHex(' '));
    QCOMPARE(device.handle(request("G00")).bytes.toHex(' '), hex("01473030 00000000 0000 2e14 0000").toHex(' '));
    QCOMPARE(device.handle(request("G-0")).bytes.toHex(' '), replyFrame("G-0", QByteArray(44, '\0')).toHex(' '));
    QCOMPARE(device.state().toJson().value(QStringLiteral("journal")), QJsonValue(QJsonArray()));
}

void TestSimJournal::generatedJournal_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstAt");  // index of the record numbered 1

    QTest::newRow("default: wrapped") << QByteArray() << 25 << 17;
    QTest::newRow("none") << QByteArray(R"({"journal": {"count": 0}})") << 0 << 0;
    QTest::newRow("one") << QByteArray(R"({"journal": {"count": 1}})") << 1 << 0;
    QTest::newRow("newest left out: half way") << QByteArray(R"({"journal": {"count": 40}})") << 40 << 20;
    QTest::newRow("newest in the first slot") << QByteArray(R"({"journal": {"count": 30, "newest": 0}})") << 30 << 0;
    QTest::newRow("not wrapped yet") << QByteArray(R"({"journal": {"count": 60, "newest": 59}})") << 60 << 59;
    QTest::newRow("a full table") << QByteArray(R"({"journal": {"count": 810, "newest": 433}})") << 810 << 433;
    QTest::newRow("1000 records") << QByteArray(R"({"journal": {"count": 1000, "newest": 999}})") << 1000 << 999;
}

// A made-up journal reads like a real one: walked backwards from the record
// numbered 1, as the console writes its file, the numbers run 1, 2, 3 ...
// and the times go back; the codes are ones the console has texts for and
// the channel marks use the known bits only.
void TestSimJournal::generatedJournal()
{
    QFETCH(QByteArray, patch);
    QFETCH(int, count);
    QFETCH(int, firstAt);

    SimDevice device = deviceWith(patch);
    const QByteArray announce = device.handle(request("G00")).bytes;
    QCOMPARE(protocol::checkReply(announce, 2, "G00"), protocol::ReplyStatus::Valid);
    QCOMPARE(wordAt(announce, 8), count);

    QVector<QByteArray> table;
    for (int i = 0; i < count; ++i) {
        table << device.handle(request("G-0")).bytes;
        QCOMPARE(protocol::checkReply(table.last(), 44, "G-0"), protocol::ReplyStatus::Valid);
    }
    if (count == 0)
        return;
    QCOMPARE(recordNumber(table.at(firstAt)), 1);

    QSet<int> events;
    QDateTime later;
    for (int age = 0; age < count; ++age) {
        const QByteArray &reply = table.at(((firstAt - age) % count + count) % count);
        QCOMPARE(recordNumber(reply), age + 1);
        const QDateTime when = recordTime(reply);
        QVERIFY2(when.isValid(), qPrintable(QStringLiteral("record %1").arg(age + 1)));
        if (age > 0)
            QVERIFY2(when <= later, qPrintable(QStringLiteral("record %1 after record %2").arg(age + 1).arg(age)));
        later = when;

        QVERIFY2(eventCode(reply) >= 1 && eventCode(reply) <= 54, qPrintable(QString::number(eventCode(reply))));
        QVERIFY2(causeCode(reply) <= 23, qPrintable(QString::number(causeCode(reply))));
        for (int ch = 0; ch < 4; ++ch) {
            const int marks = (channelFlags(reply) >> (4 * ch)) & 0xF;
            QVERIFY2(marks == 0 || ((marks & 0x1) && !(marks & 0x8)), qPrintable(QString::number(marks, 16)));
        }
        events.insert(eventCode(reply));
    }
    QVERIFY(events.size() >= qMin(count, 10));
}

QTEST_APPLESS_MAIN(TestSimJournal)
#include "tst_simjournal.moc"
