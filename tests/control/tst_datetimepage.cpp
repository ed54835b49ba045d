// The date and time page: the two clocks, the entry of a new device time as
// a date or a shift, and what is sent.

#include "commands.h"
#include "controltesthelpers.h"
#include "datetimepage.h"
#include "datetimeshift.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Object names of the six shift spin boxes, years first and seconds last; shiftBox, shifts and
// enterShift index this array 0 to 5, so every shift vector in the rows below uses the same order.
const char *const kShiftBoxes[6] = {"shift_years_sBox", "shift_months_sBox", "shift_days_sBox",
                                    "shift_hours_sBox", "shift_minutes_sBox", "shift_seconds_sBox"};

// Reads the fixed "dd.MM.yyyy HH:mm:ss" form with no zone given, so the result is a local time in
// the zone the process uses; a string in any other form gives an invalid QDateTime.
QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace

// Each test gets a new PageBench and DateTimePage from init. The computer's time comes only from
// m_clock.local, which a test may move before or after the page reads it, and the device side is
// fed by handing readings to the bench state.
class TestDateTimeCommand : public QObject
{
    Q_OBJECT

    FixedClock m_clock;
    // Reset in cleanup only after the page is deleted, because the page was built from this
    // bench's context.
    std::unique_ptr<PageBench> m_bench;
    DateTimePage *m_page = nullptr;

    // The device clock read: `days` and `seconds` ahead of the computer's.
    void readClock(int days, int seconds, const QDateTime &when = QDateTime())
    {
        // An invalid `when` is passed unless the caller gives one; only updateReadsTheDeviceClock
        // gives one, and there it appears in the last-update label.
        ClockReading reading;
        reading.days = days;
        reading.seconds = seconds;
        reading.when = when;
        m_bench->state.takeClock(reading);
    }
    // The differences of every command 10 sent: days, seconds.
    QVector<QPair<qint32, qint32>> sent() const
    {
        QVector<QPair<qint32, qint32>> all;
        for (const DeviceRequest &r : m_bench->sent) {
            // Any other command aborts the whole run, so every test that calls this also checks
            // that nothing but the date-time setting went out.
            if (r.command != COMMAND_SET_DATETIME)
                qFatal("command %d sent", int(r.command));
            // Days first and seconds second, the same order as the days and seconds columns of the
            // data rows.
            all.append({r.get<request::ClockShift>().days, r.get<request::ClockShift>().seconds});
        }
        return all;
    }
    // The device clock as the page shows it, computed now.
    QString deviceShown()
    {
        // Recomputed here so the edit reflects the current m_clock value and the difference the
        // page holds now, not what it showed at its last refresh.
        m_page->setCurrentTime();
        return shown("curDateTimeOnDevice_dTEdit");
    }
    QString deviceAt(int days, int seconds) const
    {
        // The expected device display: the computer's local time made a wall-clock reading, then
        // moved by the two differences; at 31.12.2025 23:30:00 with 1 day and -82800 seconds it
        // gives 01.01.2026 00:30:00.
        return deviceReading(wallClock(m_clock.local), days, seconds).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }

    // A missing name stops the run with qFatal and prints the name, instead of letting a null
    // pointer crash the next call.
    template <typename T>
    T *child(const QString &name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QSpinBox *shiftBox(int i) const { return child<QSpinBox>(kShiftBoxes[i]); }
    QVector<int> shifts() const
    {
        QVector<int> values;
        for (int i = 0; i < 6; ++i)
            values << shiftBox(i)->value();
        return values;
    }
    // Needs at least six values. QSpinBox::setValue clamps to the box's range, so a value beyond
    // the limits checked in formAtCreation arrives clamped.
    void enterShift(const QVector<int> &values)
    {
        for (int i = 0; i < 6; ++i)
            shiftBox(i)->setValue(values[i]);
    }
    QGroupBox *entryGroup() const { return child<QGroupBox>("enterNewDateTime_groupBox"); }
    QPushButton *okButton() const
    {
        return child<QDialogButtonBox>("dateTime_btnBox")->button(QDialogButtonBox::Ok);
    }
    QString shown(const QString &edit) const
    {
        // Compares the edit's value, not its text, so the "H:mm:ss" display format does not
        // matter; the result is in the form local() reads, so it can be compared with the row
        // strings directly.
        return child<QDateTimeEdit>(edit)->dateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    QString entered() const
    {
        // The date and time edits are read separately and joined in the form local() parses, so a
        // reset entry can be compared with the computer time string.
        return child<QDateEdit>("newDateOnDevice_dateEdit")->date().toString(QStringLiteral("dd.MM.yyyy")) + ' '
            + child<QTimeEdit>("newTimeOnDevice_timeEdit")->time().toString(QStringLiteral("HH:mm:ss"));
    }
    void enterDate(const QString &text)
    {
        const QDateTime moment = local(text);
        child<QDateEdit>("newDateOnDevice_dateEdit")->setDate(moment.date());
        child<QTimeEdit>("newTimeOnDevice_timeEdit")->setTime(moment.time());
    }

private slots:
    void initTestCase()
    {
        // Runs before the other slots, data functions included, so the local() strings and the
        // summer-time row of send are read in the zone useTestTimeZone sets.
        useTestTimeZone();
    }
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        // Set before the page exists, so the page's first view of the computer clock is this
        // moment; cancel expects the date entry reset to exactly this value.
        m_clock.local = local("13.12.2026 10:00:00");
        // The context is given &m_clock, and later tests move m_clock.local and expect the page to
        // see the new time.
        m_page = new DateTimePage(m_bench->context(&m_clock));
        m_page->show();
    }
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
        m_bench.reset();
    }

    void formAtCreation()
    {
        QCOMPARE(m_page->size(), QSize(585, 415));
        QVERIFY(!entryGroup()->isEnabled());
        QVERIFY(child<QRadioButton>("enter_shift_rBtn")->isChecked());
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isVisible());
        QVERIFY(child<QGroupBox>("enter_date_groupBox")->isHidden());
        for (const char *edit : {"curDateTimeOnDevice_dTEdit", "curDateTimeOnComputer_dTEdit"}) {
            QVERIFY(child<QDateTimeEdit>(edit)->isReadOnly());
            QCOMPARE(child<QDateTimeEdit>(edit)->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QCOMPARE(child<QDateTimeEdit>(edit)->displayFormat(), QStringLiteral("dd.MM.yyyy H:mm:ss"));
        }
        QCOMPARE(child<QTimeEdit>("newTimeOnDevice_timeEdit")->displayFormat(), QStringLiteral("H:mm:ss"));
        QVERIFY(child<QDateEdit>("newDateOnDevice_dateEdit")->calendarPopup());
        // The box limits for years, months, days, hours, minutes and seconds, each symmetric
        // around zero; a shift found from a date has to stay within them.
        const int limits[6] = {99, 11, 30, 23, 59, 59};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(shiftBox(i)->maximum(), limits[i]);
            QCOMPARE(shiftBox(i)->minimum(), -limits[i]);
        }
        QCOMPARE(child<QRadioButton>("enter_shift_rBtn")->text(),
                 QStringLiteral("Enter a shift relative \ncomputer time"));
    }

    void clocks_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("device");
        QTest::newRow("same") << "13.12.2026 10:00:00" << 0 << 0 << "13.12.2026 10:00:00";
        // 0 days and 60 seconds from 23:59:30 lands at 00:00:30 the next day, so the date can
        // change with a zero day count.
        QTest::newRow("a minute ahead at midnight") << "31.12.2025 23:59:30" << 0 << 60 << "01.01.2026 00:00:30";
        // One day back from 1 March 2024 is the leap day 29 February, then 3600 seconds back from
        // 00:30 is 23:30 on the 28th.
        QTest::newRow("a day and an hour behind") << "01.03.2024 00:30:00" << -1 << -3600 << "28.02.2024 23:30:00";
        // Days and seconds may have opposite signs: one day ahead is 15.12 at 02:00, and 82800
        // seconds back, 23 hours, leaves 14.12 at 03:00.
        QTest::newRow("01:00 UTC") << "14.12.2026 02:00:00" << 1 << -82800 << "14.12.2026 03:00:00";
    }
    void clocks()
    {
        QFETCH(QString, computer);
        QFETCH(int, days);
        QFETCH(int, seconds);
        QFETCH(QString, device);
        m_clock.local = local(computer);
        readClock(days, seconds);
        // Called after m_clock is moved so both edits are recomputed from the new computer time
        // and the stored difference.
        m_page->setCurrentTime();
        QCOMPARE(shown("curDateTimeOnComputer_dTEdit"), computer);
        QCOMPARE(shown("curDateTimeOnDevice_dTEdit"), device);
    }

    void send_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("storedDays");
        QTest::addColumn<int>("storedSeconds");
        QTest::addColumn<QString>("entry");  // a shift "y m d h mi s" or a date "dd.MM.yyyy HH:mm:ss"
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("seconds");
        // The shift leads to the difference already stored, so OK sends nothing; days and seconds
        // then hold the stored difference the display must keep.
        QTest::newRow("+1 day, device already a day ahead") << "13.12.2026 10:00:00" << 1 << 0
                                                            << "0 0 1 0 0 0" << false << 1 << 0;
        QTest::newRow("+1 day") << "13.12.2026 10:00:00" << 0 << 0 << "0 0 1 0 0 0" << true << 1 << 0;
        // 23:30 plus one hour is 00:30 on 1 January: the dates differ by one day and the times of
        // day by 00:30 minus 23:30, -82800 seconds, so the pair is 1 and -82800, not 0 and 3600.
        QTest::newRow("+1 hour over midnight") << "31.12.2025 23:30:00" << 0 << 0 << "0 0 0 1 0 0" << true << 1
                                               << -82800;
        QTest::newRow("-90 s") << "13.12.2026 10:00:00" << 0 << 0 << "0 0 0 0 -1 -30" << true << 0 << -90;
        // One month from 31 January 2025 stops at 28 February, 28 days later, not in March.
        QTest::newRow("31 January + 1 month") << "31.01.2025 08:00:00" << 0 << 0 << "0 1 0 0 0 0" << true << 28 << 0;
        // One year from the leap day is 28 February 2025, 365 days on.
        QTest::newRow("+1 year from a leap day") << "29.02.2024 08:00:00" << 0 << 0 << "1 0 0 0 0 0" << true << 365
                                                 << 0;
        // 15.12.2026 10:00:30 is 2 days and 30 seconds after the computer's 13.12.2026 10:00:00,
        // exactly the stored difference, so nothing goes out.
        QTest::newRow("date, same as stored") << "13.12.2026 10:00:00" << 2 << 30 << "15.12.2026 10:00:30" << false
                                              << 2 << 30;
        // 12.12 at 11:00 against 13.12 at 10:00: the date is one day back, the time of day one
        // hour on.
        QTest::newRow("date, earlier") << "13.12.2026 10:00:00" << 0 << 0 << "12.12.2026 11:00:00" << true << -1
                                       << 3600;
        // Across the computer zone's switch to summer time: one hour on the
        // wall clock is one hour on the device.
        QTest::newRow("+1 hour at the summer-time switch") << "30.03.2025 01:30:00" << 0 << 0 << "0 0 0 1 0 0"
                                                           << true << 0 << 3600;
    }
    void send()
    {
        QFETCH(QString, computer);
        QFETCH(int, storedDays);
        QFETCH(int, storedSeconds);
        QFETCH(QString, entry);
        QFETCH(bool, sent);
        QFETCH(int, days);
        QFETCH(int, seconds);
        m_clock.local = local(computer);
        readClock(storedDays, storedSeconds); // the device clock has been read
        m_page->myShow();

        child<QPushButton>("changeDateTime_pBtn")->click();
        QVERIFY(entryGroup()->isEnabled());
        // Shift strings hold only integers and spaces, so a '.' marks a date row.
        const bool dateEntry = entry.contains('.');
        if (dateEntry) {
            // The date radio is chosen before the date is typed, because switching modes rewrites
            // the date edits from the current shift and would overwrite a date typed earlier.
            child<QRadioButton>("enter_date_rBtn")->click();
            enterDate(entry);
        } else {
            QVector<int> values;
            // Six space-separated integers in box order; a part such as -30 parses with its sign.
            for (const QString &part : entry.split(' '))
                values << part.toInt();
            enterShift(values);
        }
        okButton()->click();

        // this-> is needed because the fetched bool named sent hides the member function.
        const QVector<QPair<qint32, qint32>> requests = this->sent();
        QCOMPARE(requests.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(requests[0], qMakePair(qint32(days), qint32(seconds)));
        // The device clock is shown with the new difference (the old one
        // when nothing was sent).
        QCOMPARE(deviceShown(), deviceAt(days, seconds));
        QVERIFY(!entryGroup()->isEnabled());
        // The entry used is reset.
        if (dateEntry)
            QCOMPARE(entered(), computer);
        else
            QCOMPARE(shifts(), QVector<int>(6, 0));
    }

    void shiftToDateAndBack_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QVector<int>>("shift");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QVector<int>>("back");
        QTest::newRow("+1 hour") << "13.12.2026 10:00:00" << QVector<int>{0, 0, 0, 1, 0, 0} << "13.12.2026 11:00:00"
                                 << QVector<int>{0, 0, 0, 1, 0, 0};
        // Back from the date the shift is found field by field: years 2026 minus 2025, months 1
        // minus 12, days 1 minus 31, hours 0 minus 23, which still leads from 31.12.2025 23:30 to
        // 01.01.2026 00:30.
        QTest::newRow("+1 hour over midnight") << "31.12.2025 23:30:00" << QVector<int>{0, 0, 0, 1, 0, 0}
                                               << "01.01.2026 00:30:00" << QVector<int>{1, -11, -30, -23, 0, 0};
        // 31 January plus one month is clamped to 28 February, and from 31 January one month alone
        // reaches 28 February again, so the shift returns unchanged.
        QTest::newRow("to the month's end") << "31.01.2025 10:00:00" << QVector<int>{0, 1, 0, 0, 0, 0}
                                            << "28.02.2025 10:00:00" << QVector<int>{0, 1, 0, 0, 0, 0};
    }
    void shiftToDateAndBack()
    {
        QFETCH(QString, computer);
        QFETCH(QVector<int>, shift);
        QFETCH(QString, date);
        QFETCH(QVector<int>, back);
        // No device reading is stored here; converting between the two entry modes uses only the
        // computer clock.
        m_clock.local = local(computer);
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift(shift);
        // Switching to date mode turns the shift boxes into a date counted from the computer time
        // and swaps which group is visible.
        child<QRadioButton>("enter_date_rBtn")->click();
        QCOMPARE(entered(), date);
        QVERIFY(child<QGroupBox>("enter_date_groupBox")->isVisible());
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isHidden());
        // Switching back recomputes the shift from that date rather than restoring the old boxes,
        // which is why the over-midnight row returns other components.
        child<QRadioButton>("enter_shift_rBtn")->click();
        QCOMPARE(shifts(), back);
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isVisible());
        QVERIFY(child<QGroupBox>("enter_date_groupBox")->isHidden());
    }

    // A date entered near a month's end, passed through the shift boxes,
    // still reaches the device as that date.
    void enteredDateSurvivesTheShiftBoxes()
    {
        // In 2024, 28 February is 29 days after 30 January, the days expected in the request, so
        // the date must come through whatever components the shift boxes held in between.
        m_clock.local = local("30.01.2024 10:00:00");
        readClock(0, 0);
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        child<QRadioButton>("enter_date_rBtn")->click();
        enterDate("28.02.2024 10:00:00");
        child<QRadioButton>("enter_shift_rBtn")->click();
        okButton()->click();
        QCOMPARE(sent(), (QVector<QPair<qint32, qint32>>{{29, 0}}));
    }

    // The shift goes out as a difference to the device's own: before its
    // clock has been read OK sends nothing and says why.
    void okWaitsForTheDeviceClock()
    {
        // readClock is never called here, so the page holds no device reading when OK is pressed.
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift({0, 0, 0, 1, 0, 0});
        // Collects the message boxes opened while it lives; their texts are compared below.
        MessageBoxCatcher boxes;
        okButton()->click();
        QVERIFY(sent().isEmpty());
        QCOMPARE(boxes.texts(), QStringList{"The device's values have not been read yet: nothing was sent."});
        QCOMPARE(deviceShown(), deviceAt(0, 0));
    }

    void changeButtonStartsWithAZeroShift()
    {
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        child<QRadioButton>("enter_date_rBtn")->click();
        enterShift({1, 2, 3, 4, 5, 6});
        // A second press while the entry is already open returns to shift mode with all boxes at
        // zero, even from date mode with values entered.
        child<QPushButton>("changeDateTime_pBtn")->click();
        QVERIFY(child<QRadioButton>("enter_shift_rBtn")->isChecked());
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isVisible());
        QCOMPARE(shifts(), QVector<int>(6, 0));
    }

    void cancel()
    {
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        // Both entries are filled so that cancel's reset of each can be seen.
        enterShift({0, 0, 2, 0, 0, 0});
        enterDate("01.01.2030 00:00:00");
        child<QPushButton>("cancel_pBtn")->click();
        QVERIFY(!entryGroup()->isEnabled());
        QCOMPARE(shifts(), QVector<int>(6, 0));
        // The date entry goes back to the computer time set in init.
        QCOMPARE(entered(), QStringLiteral("13.12.2026 10:00:00"));
        QVERIFY(sent().isEmpty());
    }

    void updateReadsTheDeviceClock()
    {
        auto *device = child<QDateTimeEdit>("curDateTimeOnDevice_dTEdit");
        // The button only requests a reading; the device edit stays disabled until an answer
        // arrives through the bench state.
        child<QPushButton>("updateCurDateTime_pBtn")->click();
        QCOMPARE(m_bench->commands(), QList<int>{COMMAND_GET_DATETIME});
        QVERIFY(!device->isEnabled());

        // The answer is 125 seconds ahead, taken at 09:59:58. The shown clock is 10:00:00 plus 125
        // s, 10:02:05, so it counts from m_clock's current time; the reading's time appears only
        // in the label.
        readClock(0, 125, local("13.12.2026 09:59:58"));
        QVERIFY(device->isEnabled());
        QCOMPARE(child<QLabel>("timeOfLastUpdate_label")->text(), QStringLiteral("Last update: \n13.12.2026 09:59:58"));
        QCOMPARE(shown("curDateTimeOnDevice_dTEdit"), QStringLiteral("13.12.2026 10:02:05"));
    }

    void clockRunsWhileStarted()
    {
        m_page->startUpdateTimer();
        QVERIFY(m_page->isUpdating());
        QCOMPARE(m_page->findChild<QTimer *>()->interval(), 998);
        m_clock.local = local("13.12.2026 10:00:07");
        // QTRY_COMPARE polls with its default timeout, so a tick of the running timer must pick up
        // the moved clock without setCurrentTime being called.
        QTRY_COMPARE(shown("curDateTimeOnComputer_dTEdit"), QStringLiteral("13.12.2026 10:00:07"));
        m_page->stopUpdateTimer();
        QVERIFY(!m_page->isUpdating());
    }

    void showZeroesTheShift()
    {
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift({0, 0, 0, 0, 7, 0});
        m_clock.local = local("13.12.2026 10:05:00");
        // myShow both zeroes the shift boxes entered earlier and redraws the computer clock from
        // the moved m_clock.
        m_page->myShow();
        QCOMPARE(shifts(), QVector<int>(6, 0));
        QCOMPARE(shown("curDateTimeOnComputer_dTEdit"), QStringLiteral("13.12.2026 10:05:00"));
    }
};

// QTEST_MAIN with widgets in use creates a QApplication, which the page's widgets need.
QTEST_MAIN(TestDateTimeCommand)
#include "tst_datetimepage.moc"
