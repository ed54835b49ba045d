// The 1PPS and clock commands against the simulator: the status and delay of
// a 1PPS synchronisation, the stored 1PPS delay, and the date/time frame built
// from the computer's clock and the wanted shifts.

#include "devicedatetime.h"
#include "linkbench.h"

#include <QtTest>

class TestTimeCommands : public QObject
{
    Q_OBJECT

private slots:
    // The simulator (started later, with this environment) and the link read
    // the same local clock; in UTC no daylight-saving change can come between.
    void initTestCase() { qputenv("TZ", "UTC"); }
    void ppsSynchronisation_data();
    void ppsSynchronisation();
    void ppsDelay_data();
    void ppsDelay();
    void setClockFrame_data();
    void setClockFrame();
    void readClockFrame();
    void unreadableClockText_data();
    void unreadableClockText();
};

void TestTimeCommands::ppsSynchronisation_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delay");  // units of 10 ns
    QTest::addColumn<bool>("external");
    QTest::addColumn<QStringList>("messages");

    const QString missing = QStringLiteral("debug red: External 1PPS is not available!");
    QTest::newRow("finished") << 0 << 1234 << true
                              << QStringList{"debug black: Synchronization is finished, delay is 12340 ns"};
    QTest::newRow("finished, but no external 1PPS")
        << 0 << 5 << false << QStringList{"debug black: Synchronization is finished, delay is 50 ns", missing};
    QTest::newRow("failed") << 1 << 1234 << true << QStringList{"debug red: Synchronization failed!"};
    QTest::newRow("failed, no external 1PPS")
        << 1 << 0 << false << QStringList{"debug red: Synchronization failed!", missing};
    QTest::newRow("other status: nothing") << 2 << 1234 << true << QStringList{};
    QTest::newRow("other status, no external 1PPS") << 2 << 1234 << false << QStringList{missing};
    QTest::newRow("a second's delay") << 0 << 99999999 << true
                                      << QStringList{"debug black: Synchronization is finished, delay is 999999990 ns"};
}

void TestTimeCommands::ppsSynchronisation()
{
    QFETCH(int, status);
    QFETCH(int, delay);
    QFETCH(bool, external);
    QFETCH(QStringList, messages);

    LinkBench bench(QStringLiteral(R"({"pps": {"status": %1, "delay": %2, "external": %3}})")
                        .arg(status)
                        .arg(delay)
                        .arg(external ? "true" : "false")
                        .toLatin1());
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    QCOMPARE(bench.run(COMMAND_1PPS_SYNC), QStringList{"310"});
    QCOMPARE(bench.lastFrames().at(0).bytes.size(), 8);
    QCOMPARE(bench.messages(), messages);
}

void TestTimeCommands::ppsDelay_data()
{
    QTest::addColumn<int>("debugLevel");
    QTest::addColumn<int>("delay");  // units of 10 ns
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("quiet") << 0 << 4321 << 0 << true << QStringList{};
    QTest::newRow("told with debug level 1") << 1 << 4321 << 0 << true
                                             << QStringList{"debug black: 1PPS delay is 43210 ns"};
    QTest::newRow("external 1PPS missing") << 1 << 0 << 1 << false << QStringList{"debug black: 1PPS delay is 0 ns"};
    QTest::newRow("just under a second") << 0 << 99999999 << 0 << true << QStringList{};
}

// The delay is kept in nanoseconds, the two status words as they came.
void TestTimeCommands::ppsDelay()
{
    QFETCH(int, debugLevel);
    QFETCH(int, delay);
    QFETCH(int, status);
    QFETCH(bool, external);
    QFETCH(QStringList, messages);

    LinkBench bench(QStringLiteral(R"({"pps": {"status": %1, "delay": %2, "external": %3}})")
                        .arg(status)
                        .arg(delay)
                        .arg(external ? "true" : "false")
                        .toLatin1());
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    bench.link().setDebugLevel(debugLevel);
    QCOMPARE(bench.run(COMMAND_GET_1PPS_OFFSET), QStringList{"P30"});
    QCOMPARE(bench.lastPps().delay, delay * 10);
    QCOMPARE(bench.lastPps().status[0], qint16(status));
    QCOMPARE(bench.lastPps().status[1], qint16(external ? 1 : 0));
    QCOMPARE(bench.notifications(), QStringList{"ppsRead()"});
    QCOMPARE(bench.messages(), messages);
}

void TestTimeCommands::setClockFrame_data()
{
    QTest::addColumn<QDateTime>("computer");
    QTest::addColumn<int>("dateDifference");
    QTest::addColumn<int>("timeDifference");
    QTest::addColumn<QByteArray>("payload");  // year - 2000, month, day, hour, minute, second
    QTest::addColumn<QString>("date");        // as the device then shows it

    // Times given in UTC mean the same date and time of day in every zone.
    // The shift moves the whole date and time: across midnight the date
    // follows, across a month's or a year's end the month and the year.
    const QDate day(2026, 12, 13);
    QTest::newRow("23:59:50 + 20 s: 00:00:10 the next day")
        << QDateTime(day, QTime(23, 59, 50), Qt::UTC) << 0 << 20 << QByteArray::fromHex("1a0c0e00000a")
        << "14.12.2026";
    QTest::newRow("00:00:05 - 10 s: 23:59:55 the day before")
        << QDateTime(day, QTime(0, 0, 5), Qt::UTC) << 0 << -10 << QByteArray::fromHex("1a0c0c173b37")
        << "12.12.2026";
    QTest::newRow("a day back, an hour on") << QDateTime(day, QTime(12, 0, 0), Qt::UTC) << -1 << 3600
                                            << QByteArray::fromHex("1a0c0c0d0000") << "12.12.2026";
    QTest::newRow("23:30, a day back and an hour on: 00:30 the same day")
        << QDateTime(day, QTime(23, 30, 0), Qt::UTC) << -1 << 3600 << QByteArray::fromHex("1a0c0d001e00")
        << "13.12.2026";
    QTest::newRow("last day of a month, 23:59:50 + 20 s")
        << QDateTime(QDate(2027, 1, 31), QTime(23, 59, 50), Qt::UTC) << 0 << 20
        << QByteArray::fromHex("1b020100000a") << "01.02.2027";
    QTest::newRow("last day of the year, 23:00 + 2 h")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 0, 0), Qt::UTC) << 0 << 7200
        << QByteArray::fromHex("1b0101010000") << "01.01.2027";
    QTest::newRow("into the new year") << QDateTime(QDate(2026, 12, 31), QTime(10, 20, 30), Qt::UTC) << 1 << 0
                                       << QByteArray::fromHex("1b01010a141e") << "01.01.2027";
}

void TestTimeCommands::setClockFrame()
{
    QFETCH(QDateTime, computer);
    QFETCH(int, dateDifference);
    QFETCH(int, timeDifference);
    QFETCH(QByteArray, payload);
    QFETCH(QString, date);

    LinkBench bench;
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    bench.link().setClock(new FixedClock(computer));

    QCOMPARE(bench.run(DeviceRequest::with(COMMAND_SET_DATETIME, request::ClockShift{dateDifference, timeDifference})),
             QStringList{"T10"});
    const QByteArray frame = bench.lastFrames().at(0).bytes;
    QCOMPARE(frame.size(), 14);
    QCOMPARE(frame.left(4), QByteArray("\x01T10"));
    QCOMPARE(frame.mid(4, 6).toHex(' '), payload.toHex(' '));
    // The device now shows the date set, and the moment set to the second.
    const QTime set(payload.at(3), payload.at(4), payload.at(5));
    QVERIFY2(linesMatch(bench.messages(), {"debug black: New date applied: " + date,
                                           "debug black: New time applied: " + set.toString("hh:mm:ss").left(7) + "*"}),
             qPrintable(bench.messages().join('\n')));
    QCOMPARE(bench.lastClock().when, computer);
    QCOMPARE(bench.notifications(), QStringList{"clockRead()"});
}

// A read sends six '0' characters; what comes back is device minus computer,
// here across midnight and a month's end: the computer at 31.01.2027
// 23:59:00, the device a day, an hour and half a minute behind it.
void TestTimeCommands::readClockFrame()
{
    const QDateTime computer(QDate(2027, 1, 31), QTime(23, 59, 0), Qt::UTC);
    const qint64 deviceAhead = -90031;
    // The simulator's clock runs on the host's: its offset puts the device
    // where it should be against the computer's fixed clock.
    const qint64 offset = QDateTime::currentDateTimeUtc().secsTo(computer) + deviceAhead;
    LinkBench bench(QStringLiteral(R"({"clockOffset": %1})").arg(offset).toUtf8());
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    bench.link().setClock(new FixedClock(computer));
    bench.link().setDebugLevel(1);

    QCOMPARE(bench.run(COMMAND_GET_DATETIME), QStringList{"T00"});
    QCOMPARE(bench.lastFrames().at(0).bytes.mid(0, 10), QByteArray("\x01T00000000"));
    const qint64 ahead = qint64(bench.lastClock().days) * 86400 + bench.lastClock().seconds;
    QVERIFY2(qAbs(ahead - deviceAhead) <= 2, qPrintable(QString::number(ahead)));
    QCOMPARE(bench.lastClock().days, -1);
    QVERIFY2(linesMatch(bench.messages(), {"debug black: Date: 30.01.2027", "debug black: Time: 22:58:*"}),
             qPrintable(bench.messages().join('\n')));
}

void TestTimeCommands::unreadableClockText_data()
{
    QTest::addColumn<QByteArray>("text");  // reply bytes 8..26
    QTest::addColumn<bool>("readable");

    QTest::newRow("a real moment") << QByteArray("29.02.2028 23:59:59") << true;
    QTest::newRow("no 32nd day") << QByteArray("32.12.2026 10:00:00") << false;
    QTest::newRow("no hour 25") << QByteArray("13.12.2026 25:00:00") << false;
    QTest::newRow("not text") << QByteArray(19, '\0') << false;
    QTest::newRow("cut short") << QByteArray("13.12.2026 10:0") << false;
    // Read as a moment, the text would show something else than it.
    QTest::newRow("sign in the minutes") << QByteArray("14.12.2026 03:+8:22") << false;
    QTest::newRow("sign in the day") << QByteArray("+4.12.2026 03:08:22") << false;
    QTest::newRow("blank in the year") << QByteArray("14.12. 026 03:08:22") << false;
}

// A reply whose clock does not read is a failed exchange: the differences
// are not made up from it.
void TestTimeCommands::unreadableClockText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);

    const QByteArray reply = QByteArray("\x01T00\0\0\0\0", 8) + text;
    QCOMPARE(devicedatetime::parseReply(reply).isValid(), readable);
}

QTEST_GUILESS_MAIN(TestTimeCommands)
#include "tst_timecommands.moc"
