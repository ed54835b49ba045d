// The simulated device's information reply and the serial-number write, byte
// for byte, and the new serial number read back.

#include "replybytes.h"

#include <QtTest>

using namespace replybytes;

namespace {

// 16 characters fill the identification field exactly. The text after "#" is the part the
// serial-number write replaces.
const QString kIdentification = QStringLiteral("Ч7-Tarvo #123 45");

// The '7' 'N' '0' payload from its parts, each written out in full: version
// (8 bytes), date (11), serial number (8), then comparator, outer
// comparator, PLIS CPU and the two OSF bytes.
QByteArray infoPayload(const QByteArray &version, const QByteArray &date, const QByteArray &serial,
                       const QByteArray &versionBytes)
{
    // 8 + 11 + 8 + 5 = 32 bytes, the payload size serialNumberWrite passes to checkReply. Q_ASSERT
    // checks the sizes only in debug builds.
    Q_ASSERT(version.size() == 8 && date.size() == 11 && serial.size() == 8 && versionBytes.size() == 5);
    return version + date + serial + versionBytes;
}

} // namespace

class TestSimDeviceInfo : public QObject
{
    Q_OBJECT
private slots:
    void deviceInfo_data();
    void deviceInfo();
    void serialNumberWrite_data();
    void serialNumberWrite();
};

void TestSimDeviceInfo::deviceInfo_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("expected");

    // Version and date are NUL-padded to their widths. The serial number is right-aligned with
    // leading blanks.
    const QByteArray version = hex("322e31372e34 0000");   // "2.17.4"
    const QByteArray date = hex("31342e30332e32303233 00");  // "14.03.2023"
    const QByteArray serial("  123 45");
    const QByteArray versionBytes = hex("03 07 0c 01 05");

    // 44 bytes: payload at 8, CRC over 1..39 at 40.
    QTest::newRow("default")
        << QByteArray()
        << hex("01374e30 00000000 322e31372e340000 31342e30332e3230323300 2020313233203435 03070c0105 452d 0000");
    // One digit is preceded by seven blanks, and an empty number gives eight blanks.
    QTest::newRow("one-digit serial number, right-aligned")
        << QByteArray(R"({"serialNumber": "7"})") << replyFrame("7N0", infoPayload(version, date, "       7", versionBytes));
    QTest::newRow("no serial number: blanks")
        << QByteArray(R"({"serialNumber": ""})") << replyFrame("7N0", infoPayload(version, date, "        ", versionBytes));
    QTest::newRow("version filling its 8 bytes")
        << QByteArray(R"({"firmware": {"version": "12.345.6"}})")
        << replyFrame("7N0", infoPayload("12.345.6", date, serial, versionBytes));
    // The Cyrillic letter takes two bytes in UTF-8, so "в3.1" uses 5 of the 8 bytes and three NULs
    // follow.
    QTest::newRow("Cyrillic version in UTF-8")
        << QByteArray(R"({"firmware": {"version": "в3.1"}})")
        << replyFrame("7N0", infoPayload(hex("d0b2 332e31 000000"), date, serial, versionBytes));
    QTest::newRow("date filling its 11 bytes")
        << QByteArray(R"({"firmware": {"date": "Mar 14 2023"}})")
        << replyFrame("7N0", infoPayload(version, "Mar 14 2023", serial, versionBytes));
    // Each version number is written as a single byte, and osf gives two.
    QTest::newRow("version bytes")
        << QByteArray(R"({"firmware": {"comparator": 255, "outerComparator": 0, "plisCpu": 1, "osf": [12, 0]}})")
        << replyFrame("7N0", infoPayload(version, date, serial, hex("ff 00 01 0c 00")));
}

void TestSimDeviceInfo::deviceInfo()
{
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, expected);

    SimDevice device = deviceWith(patch);
    // The request is given as raw bytes, and the reply's note must stay empty.
    const Reply reply = device.handle(hex("01374e30 f5ba 0000"));
    QVERIFY2(reply.note.isEmpty(), qPrintable(reply.note));
    QCOMPARE(reply.bytes.toHex(' '), expected.toHex(' '));
}

void TestSimDeviceInfo::serialNumberWrite_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("serialField");      // device information bytes 27..34
    QTest::addColumn<QByteArray>("identificationText"); // identification bytes 8..23
    QTest::addColumn<QString>("serialNumber");        // as the state keeps it

    // Request: 0x01 'x', six bytes, CRC over 1..7, 0 0. Reply: 18 bytes,
    // 'x' and the request's bytes 2..3, the serial number as stored at 8,
    // CRC over 1..13 at 14.
    QTest::newRow("six characters")
        << kIdentification << hex("0178 393837203635 9fa2 0000")
        << hex("01783938 00000000 393837203635 560a 0000") << QByteArray("  987 65")
        << (hex("d7") + "7-Tarvo #987 65") << QStringLiteral("987 65");
    // After "#" the identification takes the new number padded with blanks to 16 bytes, e.g. "#12"
    // then four blanks. The reply's echo carries the number's first two bytes.
    QTest::newRow("two characters, NUL-padded")
        << kIdentification << serialWriteRequest(hex("3132 00000000"))
        << replyFrame("x12", hex("3132 00000000")) << QByteArray("      12")
        << (hex("d7") + "7-Tarvo #12    ") << QStringLiteral("12");
    // Six zero bytes leave the state's serial number empty, the information field all blanks, and
    // echo bytes 2..3 as NULs.
    QTest::newRow("no characters at all")
        << kIdentification << serialWriteRequest(QByteArray(6, '\0'))
        << replyFrame("x\0\0", QByteArray(6, '\0')) << QByteArray("        ")
        << (hex("d7") + "7-Tarvo #      ") << QString();
    // Byte b5 comes back unchanged in all three replies; the state holds it as a Latin-1
    // character.
    QTest::newRow("a byte above 127 comes back as written")
        << kIdentification << serialWriteRequest(hex("3132 b5 203435"))
        << replyFrame("x12", hex("3132 b5 203435")) << hex("2020 3132 b5 203435")
        << (hex("d7") + "7-Tarvo #12" + hex("b5") + " 45") << QString::fromLatin1("12\xb5 45");
    // Without a "#", the identification text is left as it was.
    QTest::newRow("identification without \"#\" stays")
        << QStringLiteral("Tarvo 2") << serialWriteRequest("555 01")
        << replyFrame("x55", "555 01") << QByteArray("  555 01")
        << QByteArray("Tarvo 2         ") << QStringLiteral("555 01");
}

// The new number is what the device information and the identification
// report from then on.
void TestSimDeviceInfo::serialNumberWrite()
{
    QFETCH(QString, identification);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, serialField);
    QFETCH(QByteArray, identificationText);
    QFETCH(QString, serialNumber);

    SimDevice device;
    device.state().identification = identification;
    QCOMPARE(device.handle(request).bytes.toHex(' '), reply.toHex(' '));

    // The replybytes:: qualifier is needed because the local `request` from QFETCH hides the
    // function.
    const QByteArray info = device.handle(replybytes::request("7N0")).bytes;
    QCOMPARE(protocol::checkReply(info, 32, "7N0"), protocol::ReplyStatus::Valid);
    // The serial field starts at 27 = 8 header bytes + 8 version bytes + 11 date bytes.
    QCOMPARE(info.mid(27, 8).toHex(' '), serialField.toHex(' '));
    QCOMPARE(device.handle(replybytes::request("FN0")).bytes.mid(8, 16).toHex(' '), identificationText.toHex(' '));
    // The state keeps the number without blank padding or trailing NULs, e.g. "12" for the
    // two-character row.
    QCOMPARE(device.state().serialNumber, serialNumber);
}

QTEST_APPLESS_MAIN(TestSimDeviceInfo)
#include "tst_simdeviceinfo.moc"
