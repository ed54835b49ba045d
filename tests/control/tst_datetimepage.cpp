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

const char *const kShiftBoxes[6] = {"shift_years_sBox", "shift_months_sBox", "shift_days_sBox",
                                    "shift_hours_sBox", "shift_minutes_sBox", "shift_seconds_sBox"};

QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace

class TestDateTimeCommand : public QObject
{
    Q_OBJECT

    FixedClock m_clock;
    std::unique_ptr<PageBench> m_bench;
    DateTimePage *m_page = nullptr;

    // The device clock read: `days` and `seconds` ahead of the computer's.
    void readClock(int days, int seconds, const QDateTime &when = QDateTime())
    {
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
            if (r.command != COMMAND_SET_DATETIME)
                qFatal("command %d sent", int(r.command));
            all.append({r.get<request::ClockShift>().days, r.get<request::ClockShift>().seconds});
        }
        return all;
    }
    // The device clock as the page shows it, computed now.
    QString deviceShown()
    {
        m_page->setCurrentTime();
        return shown("curDateTimeOnDevice_dTEdit");
    }
    QString deviceAt(int days, int seconds) const
    {
        return deviceReading(wallClock(m_clock.local), days, seconds).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }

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
        return child<QDateTimeEdit>(edit)->dateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    QString entered() const
    {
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
        useTestTimeZone();
    }
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        m_clock.local = local("13.12.2026 10:00:00");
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
        const int limits[6] = {99, 11, 30, 23, 59, 59};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(shiftBox(i)->maximum(), limits[i]);
            QCOMPARE(shiftBox(i)->minimum(), -limits[i]);
        }
        QCOMPARE(child<QRadioButton>("enter_shift_rBtn")->text(),
                 QStringLiteral("Enter a shift from\nthe computer time"));
    }

    void clocks_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("device");
        QTest::newRow("same") << "13.12.2026 10:00:00" << 0 << 0 << "13.12.2026 10:00:00";
        QTest::newRow("a minute ahead at midnight") << "31.12.2025 23:59:30" << 0 << 60 << "01.01.2026 00:00:30";
        QTest::newRow("a day and an hour behind") << "01.03.2024 00:30:00" << -1 << -3600 << "28.02.2024 23:30:00";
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
        QTest::newRow("+1 day, device already a day ahead") << "13.12.2026 10:00:00" << 1 << 0
                                                            << "0 0 1 0 0 0" << false << 1 << 0;
        QTest::newRow("+1 day") << "13.12.2026 10:00:00" << 0 << 0 << "0 0 1 0 0 0" << true << 1 << 0;
        QTest::newRow("+1 hour over midnight") << "31.12.2025 23:30:00" << 0 << 0 << "0 0 0 1 0 0" << true << 1
                                               << -82800;
        QTest::newRow("-90 s") << "13.12.2026 10:00:00" << 0 << 0 << "0 0 0 0 -1 -30" << true << 0 << -90;
        QTest::newRow("31 January + 1 month") << "31.01.2025 08:00:00" << 0 << 0 << "0 1 0 0 0 0" << true << 28 << 0;
        QTest::newRow("+1 year from a leap day") << "29.02.2024 08:00:00" << 0 << 0 << "1 0 0 0 0 0" << true << 365
                                                 << 0;
        QTest::newRow("date, same as stored") << "13.12.2026 10:00:00" << 2 << 30 << "15.12.2026 10:00:30" << false
                                              << 2 << 30;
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
        MessageBoxCatcher boxes;

        child<QPushButton>("changeDateTime_pBtn")->click();
        QVERIFY(entryGroup()->isEnabled());
        const bool dateEntry = entry.contains('.');
        if (dateEntry) {
            child<QRadioButton>("enter_date_rBtn")->click();
            enterDate(entry);
        } else {
            QVector<int> values;
            for (const QString &part : entry.split(' '))
                values << part.toInt();
            enterShift(values);
        }
        okButton()->click();

        const QVector<QPair<qint32, qint32>> requests = this->sent();
        QCOMPARE(requests.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(requests[0], qMakePair(qint32(days), qint32(seconds)));
        // OK answers also when there is nothing to send.
        QCOMPARE(boxes.texts(), sent ? QStringList()
                                     : QStringList{"The device clock already shows this time: nothing was sent."});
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

    // Whatever way the operator goes through the page, and however long he
    // takes, the device gets the time meant at the moment OK is pressed.
    // Steps: "shift y m d h mi s", "date dd.MM.yyyy HH:mm:ss", "toDate",
    // "toShift", "tick n" (n seconds pass with the page's timer running),
    // "wait n" (n seconds pass between two ticks of the timer).
    void timeAtOk_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("seconds");  // the difference sent, in seconds
        // The walk that set the device 8 s behind.
        QTest::newRow("zero shift via the date, 8 s") << "toDate; tick 8; toShift" << 0;
        QTest::newRow("+1 h via the date, 4 s") << "shift 0 0 0 1 0 0; toDate; tick 4; toShift" << 3600;
        QTest::newRow("+1 h seen as a date, 4 s") << "shift 0 0 0 1 0 0; toDate; tick 4" << 3600;
        QTest::newRow("+1 h, OK between ticks") << "shift 0 0 0 1 0 0; tick 3; wait 1" << 3600;
        QTest::newRow("+1 h, to the date and back twice")
            << "shift 0 0 0 1 0 0; toDate; tick 2; toShift; tick 2; toDate; tick 2; toShift; wait 1" << 3600;
        // A date entered is reached at that moment, wherever it is seen.
        QTest::newRow("date, 8 s") << "toDate; date 13.12.2026 11:00:00; tick 8" << 3592;
        QTest::newRow("date seen as a shift, 8 s") << "toDate; date 13.12.2026 11:00:00; toShift; tick 8" << 3592;
        QTest::newRow("date, back and forth, OK between ticks")
            << "toDate; date 13.12.2026 11:00:00; toShift; tick 5; toDate; tick 2; wait 1" << 3592;
        // The shift typed after the date is the entry.
        QTest::newRow("date, then a shift") << "toDate; date 13.12.2026 11:00:00; toShift; shift 0 0 0 0 5 0; tick 9"
                                            << 300;
        QTest::newRow("shift, then a date") << "shift 0 0 0 1 0 0; toDate; date 13.12.2026 10:30:00; wait 6" << 1794;
    }
    void timeAtOk()
    {
        QFETCH(QString, steps);
        QFETCH(int, seconds);
        readClock(-1, 0);  // a day behind: every entry here is a change
        m_page->myShow();
        MessageBoxCatcher boxes;
        child<QPushButton>("changeDateTime_pBtn")->click();
        const auto pass = [this](int n, bool ticks) {
            for (int i = 0; i < n; ++i) {
                m_clock.local = m_clock.local.addSecs(1);
                if (ticks)
                    m_page->setCurrentTime();
            }
        };
        for (const QString &step : steps.split(QStringLiteral("; "))) {
            const QStringList words = step.split(' ');
            if (words[0] == QLatin1String("shift")) {
                QVector<int> values;
                for (int i = 1; i <= 6; ++i)
                    values << words[i].toInt();
                enterShift(values);
            } else if (words[0] == QLatin1String("date")) {
                enterDate(words[1] + ' ' + words[2]);
            } else if (words[0] == QLatin1String("toDate")) {
                child<QRadioButton>("enter_date_rBtn")->click();
            } else if (words[0] == QLatin1String("toShift")) {
                child<QRadioButton>("enter_shift_rBtn")->click();
            } else {
                pass(words[1].toInt(), words[0] == QLatin1String("tick"));
            }
        }
        okButton()->click();
        const QVector<QPair<qint32, qint32>> requests = sent();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(qint64(requests[0].first) * 86400 + requests[0].second, qint64(seconds));
        QVERIFY(boxes.boxes.isEmpty());
    }

    // What the date and time fields cannot take is said on the page, and OK
    // sends nothing until the entry is one they show.
    void refusedEntry()
    {
        readClock(0, 0);
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        MessageBoxCatcher boxes;
        typeInto(shiftBox(3), "99");
        QCOMPARE(child<QLabel>("dateTime_warning_lbl")->text(), QStringLiteral("The shift in hours can be from -23 to 23."));
        okButton()->click();
        QVERIFY(sent().isEmpty());
        QCOMPARE(boxes.texts(),
                 QStringList{"The shift in hours can be from -23 to 23: correct the entry. Nothing was sent."});
        typeInto(shiftBox(3), "2");
        QVERIFY(child<QLabel>("dateTime_warning_lbl")->text().isEmpty());
        okButton()->click();
        QCOMPARE(sent(), (QVector<QPair<qint32, qint32>>{{0, 7200}}));
    }

    void shiftToDateAndBack_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QVector<int>>("shift");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QVector<int>>("back");
        QTest::newRow("+1 hour") << "13.12.2026 10:00:00" << QVector<int>{0, 0, 0, 1, 0, 0} << "13.12.2026 11:00:00"
                                 << QVector<int>{0, 0, 0, 1, 0, 0};
        QTest::newRow("+1 hour over midnight") << "31.12.2025 23:30:00" << QVector<int>{0, 0, 0, 1, 0, 0}
                                               << "01.01.2026 00:30:00" << QVector<int>{0, 0, 0, 1, 0, 0};
        QTest::newRow("to the month's end") << "31.01.2025 10:00:00" << QVector<int>{0, 1, 0, 0, 0, 0}
                                            << "28.02.2025 10:00:00" << QVector<int>{0, 1, 0, 0, 0, 0};
    }
    void shiftToDateAndBack()
    {
        QFETCH(QString, computer);
        QFETCH(QVector<int>, shift);
        QFETCH(QString, date);
        QFETCH(QVector<int>, back);
        m_clock.local = local(computer);
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift(shift);
        child<QRadioButton>("enter_date_rBtn")->click();
        QCOMPARE(entered(), date);
        QVERIFY(child<QGroupBox>("enter_date_groupBox")->isVisible());
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isHidden());
        child<QRadioButton>("enter_shift_rBtn")->click();
        QCOMPARE(shifts(), back);
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isVisible());
        QVERIFY(child<QGroupBox>("enter_date_groupBox")->isHidden());
    }

    // A date entered near a month's end, passed through the shift boxes,
    // still reaches the device as that date.
    void enteredDateSurvivesTheShiftBoxes()
    {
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
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift({0, 0, 0, 1, 0, 0});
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
        child<QPushButton>("changeDateTime_pBtn")->click();
        QVERIFY(child<QRadioButton>("enter_shift_rBtn")->isChecked());
        QVERIFY(child<QGroupBox>("enter_shift_groupBox")->isVisible());
        QCOMPARE(shifts(), QVector<int>(6, 0));
    }

    void cancel()
    {
        m_page->myShow();
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift({0, 0, 2, 0, 0, 0});
        enterDate("01.01.2030 00:00:00");
        child<QPushButton>("cancel_pBtn")->click();
        QVERIFY(!entryGroup()->isEnabled());
        QCOMPARE(shifts(), QVector<int>(6, 0));
        QCOMPARE(entered(), QStringLiteral("13.12.2026 10:00:00"));
        QVERIFY(sent().isEmpty());
    }

    void updateReadsTheDeviceClock()
    {
        auto *device = child<QDateTimeEdit>("curDateTimeOnDevice_dTEdit");
        child<QPushButton>("updateCurDateTime_pBtn")->click();
        QCOMPARE(m_bench->commands(), QList<int>{COMMAND_GET_DATETIME});
        QVERIFY(!device->isEnabled());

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
        QTRY_COMPARE(shown("curDateTimeOnComputer_dTEdit"), QStringLiteral("13.12.2026 10:00:07"));
        m_page->stopUpdateTimer();
        QVERIFY(!m_page->isUpdating());
    }

    void showZeroesTheShift()
    {
        child<QPushButton>("changeDateTime_pBtn")->click();
        enterShift({0, 0, 0, 0, 7, 0});
        m_clock.local = local("13.12.2026 10:05:00");
        m_page->myShow();
        QCOMPARE(shifts(), QVector<int>(6, 0));
        QCOMPARE(shown("curDateTimeOnComputer_dTEdit"), QStringLiteral("13.12.2026 10:05:00"));
    }
};

QTEST_MAIN(TestDateTimeCommand)
#include "tst_datetimepage.moc"
