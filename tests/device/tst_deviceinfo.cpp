// The device information reply, the serial-number bytes and the port entry
// that carries the serial number.

#include "deviceinfo.h"
#include "protocol.h"

#include <QtTest>

namespace {

// A device information reply: 0x01, 7 header bytes, the 32-byte payload, CRC, two trailing bytes.
QByteArray infoReply(const QByteArray &version, const QByteArray &date, const QByteArray &serial, quint8 comparator,
                     quint8 outher, quint8 plis, quint8 osfMajor, quint8 osfMinor)
{
    QByteArray reply = QByteArray::fromHex("01374e3000000000");
    auto field = [](QByteArray text, int size) { return text.leftJustified(size, '\0', true); };
    reply += field(version, 8) + field(date, 11) + field(serial, 8);
    reply += char(comparator);
    reply += char(outher);
    reply += char(plis);
    reply += char(osfMajor);
    reply += char(osfMinor);
    protocol::appendLE<quint16>(reply, protocol::crc16(reply, 1, 39));
    return reply + QByteArray(2, '\0');
}

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void decode()
    {
        const QByteArray reply = infoReply("v2.3.1", "12.06.2023", QByteArray("  123 45"), 7, 3, 12, 1, 5);
        QCOMPARE(reply.size(), 44);
        QCOMPARE(protocol::checkReply(reply, 32), protocol::ReplyStatus::Valid);
        const DeviceInfo info = DeviceInfo::decode(reply);
        QCOMPARE(info.softwareVersNumber, QStringLiteral("v2.3.1"));
        QCOMPARE(info.softwareVersDate, QStringLiteral("12.06.2023"));
        QCOMPARE(info.serialNumber, QStringLiteral("123 45"));
        QCOMPARE(info.comparatorVers, QStringLiteral("7"));
        QCOMPARE(info.outherComparatorVers, QStringLiteral("03"));
        QCOMPARE(info.PLIS_CPUvers, QStringLiteral("12"));
        QCOMPARE(info.OSFvers, QStringLiteral("01.05"));
    }

    void textFields_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("eight bytes without NUL") << QByteArray("ABCDEFGH") << "ABCDEFGH";
        QTest::newRow("starts with NUL") << QByteArray("\0BCDEFGH", 8) << "";
        QTest::newRow("NUL inside") << QByteArray("AB\0DEFGH", 8) << "AB";
    }

    void textFields()
    {
        QFETCH(QByteArray, version);
        QTEST(DeviceInfo::decode(infoReply(version, "d", "s", 0, 0, 0, 0, 0)).softwareVersNumber, "text");
    }

    void serialNumberBytes()
    {
        QCOMPARE(::serialNumberBytes("123 46"), QByteArray("123 46"));
        QCOMPARE(::serialNumberBytes("12"), QByteArray("12\0\0\0\0", 6));
        QCOMPARE(::serialNumberBytes(QStringLiteral("12Ж 46")), QByteArray("12\0 46", 6));
        QCOMPARE(protocol::buildSerialNumberRequest(::serialNumberBytes("123 46")).toHex(' '),
                 QByteArray("01 78 31 32 33 20 34 36 46 ba 00 00"));
    }

    // Only the text after the last '#' changes: a port name or an
    // identification text that happens to hold the old number stays as it is.
    void entryWithSerialNumber_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("serial after #") << "COM3 Ч7-Tarvo #123 45" << "123 46" << "COM3 Ч7-Tarvo #123 46";
        QTest::newRow("no #") << "COM3 " << "123 46" << "123 46";
        QTest::newRow("empty serial") << "COM3 X #" << "123 46" << "COM3 X #123 46";
        QTest::newRow("old number in the port name") << "/dev/ttyUSB1 Ч7-Tarvo #1" << "9" << "/dev/ttyUSB1 Ч7-Tarvo #9";
        QTest::newRow("old number in the identification") << "COM1 Tarvo1 #1" << "2" << "COM1 Tarvo1 #2";
        QTest::newRow("two #: the last one counts") << "COM5 A#5 #5" << "6" << "COM5 A#5 #6";
        QTest::newRow("blanks around the number") << "COM7 Tarvo # 7 " << "8" << "COM7 Tarvo # 8 ";
    }

    void entryWithSerialNumber()
    {
        QFETCH(QString, entry);
        QFETCH(QString, serial);
        QTEST(::entryWithSerialNumber(entry, serial), "renamed");
    }
};

QTEST_APPLESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
