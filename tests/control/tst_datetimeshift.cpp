// The date/time page's arithmetic on wall-clock readings.

#include "controltesthelpers.h"
#include "datetimeshift.h"

#include <QtTest>

// Registers DateTimeShift with the meta-type system so it can be a data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(DateTimeShift)

namespace {

// setTimeSpec keeps the parsed date and time fields and only marks them UTC, a spec with no
// summer-time gaps or repeats, so each row is a plain wall-clock reading.
QDateTime wall(const QString &text)
{
    QDateTime moment = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// Builds a shift from the arguments in the order y, mo, d, h, mi, s, as every row below writes
// them.
DateTimeShift shift(int y, int mo, int d, int h, int mi, int s)
{
    return {y, mo, d, h, mi, s};
}

} // namespace

class TestDateTimeShift : public QObject
{
    Q_OBJECT

private slots:
    void shifted_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<DateTimeShift>("shift");
        QTest::addColumn<QDateTime>("to");
        QTest::newRow("one hour") << wall("13.12.2026 10:00:00") << shift(0, 0, 0, 1, 0, 0)
                                  << wall("13.12.2026 11:00:00");
        QTest::newRow("over midnight") << wall("31.12.2025 23:30:00") << shift(0, 0, 0, 1, 0, 0)
                                       << wall("01.01.2026 00:30:00");
        QTest::newRow("31 January + 1 month") << wall("31.01.2025 08:00:00") << shift(0, 1, 0, 0, 0, 0)
                                              << wall("28.02.2025 08:00:00");
        // The year is added first and 29 February 2025 does not exist, so the day falls back to
        // the 28th.
        QTest::newRow("leap day + 1 year") << wall("29.02.2024 08:00:00") << shift(1, 0, 0, 0, 0, 0)
                                           << wall("28.02.2025 08:00:00");
        // The month goes first: 31 January becomes 28 February, then one day more gives 1 March.
        QTest::newRow("months before days") << wall("31.01.2025 08:00:00") << shift(0, 1, 1, 0, 0, 0)
                                            << wall("01.03.2025 08:00:00");
        // Components may differ in sign: 10:59:30 plus one hour is 11:59:30, less 59 minutes
        // 11:00:30, less 20 seconds 11:00:10.
        QTest::newRow("mixed signs") << wall("10.06.2026 10:59:30") << shift(0, 0, 0, 1, -59, -20)
                                     << wall("10.06.2026 11:00:10");
        // Year, month and day, then the time: 01.01.2025, 01.12.2024, 30.11.2024, then 29.11.2024
        // 23:00:10, 22:59:10 and 22:58:59.
        QTest::newRow("all negative") << wall("01.01.2026 00:00:10") << shift(-1, -1, -1, -1, -1, -11)
                                      << wall("29.11.2024 22:58:59");
    }
    void shifted()
    {
        QFETCH(QDateTime, from);
        QFETCH(DateTimeShift, shift);
        QFETCH(QDateTime, to);
        // The leading :: picks the free function, which the slot of the same name would otherwise
        // hide; shiftBetween and clockDifference are called the same way.
        QCOMPARE(::shifted(from, shift), to);
    }

    void shiftBetween_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<DateTimeShift>("shift");
        QTest::newRow("one hour") << wall("13.12.2026 10:00:00") << wall("13.12.2026 11:00:00")
                                  << shift(0, 0, 0, 1, 0, 0);
        QTest::newRow("not normalised") << wall("13.12.2026 10:59:30") << wall("13.12.2026 11:00:10")
                                        << shift(0, 0, 0, 1, -59, -20);
        // Found field by field, so over midnight the shift is 1 year, -11 months, -30 days and -23
        // hours instead of one hour; it still leads to the same moment.
        QTest::newRow("over midnight") << wall("31.12.2025 23:30:00") << wall("01.01.2026 00:30:00")
                                       << shift(1, -11, -30, -23, 0, 0);
        // Months first: 15 March plus one month is 15 April, then 13 days back is 2 April.
        QTest::newRow("next month, earlier day") << wall("15.03.2026 12:00:00") << wall("02.04.2026 12:00:00")
                                                 << shift(0, 1, -13, 0, 0, 0);
        // The month's end: 30 January + 1 month is 28 February, so the days
        // count from there.
        QTest::newRow("30 Jan to 28 Feb") << wall("30.01.2025 10:00:00") << wall("28.02.2025 10:00:00")
                                          << shift(0, 1, 0, 0, 0, 0);
        QTest::newRow("31 Jan to 27 Feb") << wall("31.01.2025 10:00:00") << wall("27.02.2025 10:00:00")
                                          << shift(0, 1, -1, 0, 0, 0);
        // One year from the leap day is 28 February 2025, one month more is 28 March, and 27 days
        // back is 1 March.
        QTest::newRow("leap day to 1 March next year") << wall("29.02.2024 10:00:00") << wall("01.03.2025 10:00:00")
                                                        << shift(1, 1, -27, 0, 0, 0);
    }
    void shiftBetween()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(DateTimeShift, shift);
        const DateTimeShift found = ::shiftBetween(from, to);
        QCOMPARE(found, shift);
        // Whatever the components, the shift leads back to the date entered.
        QCOMPARE(::shifted(from, found), to);
    }

    // Every day of a leap year and of a common year, to a date up to two
    // months away: the shift found leads there again and fits the spin boxes.
    void shiftBetweenRoundTrip()
    {
        // Each start gets 366 days, so the 2025 loop also reaches 1 January 2026; the offsets run
        // from -62 to 60 days in steps of 7, 18 of them, and subtracting 4000 seconds, 1:06:40,
        // makes the time of day differ too.
        for (const QDate start : {QDate(2024, 1, 1), QDate(2025, 1, 1)}) {
            for (int i = 0; i < 366; ++i) {
                const QDateTime from(start.addDays(i), QTime(12, 34, 56), Qt::UTC);
                for (int days = -62; days <= 62; days += 7) {
                    const QDateTime to = from.addDays(days).addSecs(-4000);
                    const DateTimeShift found = ::shiftBetween(from, to);
                    QCOMPARE(::shifted(from, found), to);
                    // 30 days and 11 months are the limits of the page's day and month spin boxes.
                    QVERIFY2(qAbs(found.days) <= 30 && qAbs(found.months) <= 11,
                             qPrintable(from.toString() + " -> " + to.toString()));
                }
            }
        }
    }

    void clockDifference_data()
    {
        QTest::addColumn<QDateTime>("computer");
        QTest::addColumn<QDateTime>("device");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("seconds");
        QTest::newRow("same") << wall("13.12.2026 10:00:00") << wall("13.12.2026 10:00:00") << 0 << 0;
        QTest::newRow("one day ahead") << wall("13.12.2026 10:00:00") << wall("14.12.2026 10:00:00") << 1 << 0;
        // Days count dates and seconds count times of day: one date later, and 00:30 minus 23:30
        // is -82800 seconds.
        QTest::newRow("next day, earlier time") << wall("31.12.2025 23:30:00") << wall("01.01.2026 00:30:00") << 1
                                                << -82800;
        // One date back, and 23:59:55 minus 00:00:05 is 86390 seconds, left positive rather than
        // folded into the day count.
        QTest::newRow("behind") << wall("01.03.2024 00:00:05") << wall("29.02.2024 23:59:55") << -1 << 86390;
    }
    void clockDifference()
    {
        QFETCH(QDateTime, computer);
        QFETCH(QDateTime, device);
        QFETCH(int, days);
        QFETCH(int, seconds);
        const ClockDifference difference = ::clockDifference(computer, device);
        QCOMPARE(difference.days, days);
        QCOMPARE(difference.seconds, seconds);
        // The device's reading comes back from the two differences.
        QCOMPARE(deviceReading(computer, difference.days, difference.seconds), device);
    }

    // The device clock shows what the computer's wall clock shows; a
    // daylight-saving jump of the computer's zone does not enter the sums.
    void wallClockIgnoresDaylightSaving_data()
    {
        // These rows are built when the test runs, after initTestCase, so Qt::LocalTime is read in
        // the zone set there.
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("wall");
        // Europe/Berlin: 30 March 2025 02:00 became 03:00; 26 October 03:00 became 02:00.
        QTest::newRow("spring, before") << QDateTime(QDate(2025, 3, 30), QTime(1, 30, 0, 400), Qt::LocalTime)
                                        << "30.03.2025 01:30:00";
        QTest::newRow("autumn, after") << QDateTime(QDate(2025, 10, 26), QTime(3, 15, 0), Qt::LocalTime)
                                       << "26.10.2025 03:15:00";
    }
    void wallClockIgnoresDaylightSaving()
    {
        QFETCH(QDateTime, local);
        QFETCH(QString, wall);
        // The comparison below holds only if the spring row's 400 ms are dropped, since wall()
        // gives whole seconds and QDateTime equality counts milliseconds.
        const QDateTime reading = wallClock(local);
        QCOMPARE(reading, ::wall(wall));
        // One hour later on the wall clock, one hour apart in the difference.
        const QDateTime later = ::shifted(reading, shift(0, 0, 0, 1, 0, 0));
        // Both readings are UTC-marked wall times, so one hour on the wall is exactly 3600
        // seconds.
        QCOMPARE(::clockDifference(reading, later).seconds, 3600);
    }

    // Though declared last, initTestCase runs before the other test slots, as QtTest always calls
    // it first.
    void initTestCase()
    {
        useTestTimeZone();
    }
};

// Runs under a QCoreApplication, since nothing here uses widgets.
QTEST_GUILESS_MAIN(TestDateTimeShift)
#include "tst_datetimeshift.moc"
