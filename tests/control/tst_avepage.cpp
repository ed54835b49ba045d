// The AVE control page and the check of the AVE values.

#include "avepage.h"
#include "avevalue.h"
#include "commands.h"
#include "controltesthelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Qt Test runs init() before and cleanup() after every private slot, so each test function gets a
// fresh PageBench and a fresh AvePage built on that bench's context. The helpers below read or
// drive the page only through object names and the bench's list of sent requests.
class TestAveControlCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    // The test owns this page. cleanup() deletes it before it resets the bench whose context it
    // was made with.
    AvePage *m_page = nullptr;

    // The device reported these AVE values.
    void deviceValues(float a, float b, float c, float d) { m_bench->state.takeAve(AveReading{{{a, b, c, d}}}); }
    // What a request carried: the permission asked for, the values.
    static bool enableOf(const DeviceRequest &r) { return r.get<request::Switch>().on; }
    // Copies the request's AveValues into a QVector<float> so QCOMPARE can match it against the
    // "values" column of apply_data.
    static QVector<float> valuesOf(const DeviceRequest &r)
    {
        const auto values = r.get<request::AveValues>().values;
        return QVector<float>(values.begin(), values.end());
    }
    const QList<DeviceRequest> &sent() const { return m_bench->sent; }

    // Looks the widget up by object name among all of the page's descendants. A missing name stops
    // the whole run through qFatal instead of returning null, so a renamed widget fails loudly and
    // never causes a null dereference.
    template <typename T>
    T *child(const QString &name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Channels are numbered 1 to 4 in the object names, as in "newAVE_chan1_line".
    QLineEdit *newLine(int channel) const { return child<QLineEdit>(QStringLiteral("newAVE_chan%1_line").arg(channel)); }
    QLabel *warning(int channel) const { return child<QLabel>(QStringLiteral("warningAVE%1_lbl").arg(channel)); }
    QCheckBox *enabledBox() const { return child<QCheckBox>("enabledAVE_chBox"); }
    // Needs at least four texts: texts[i] goes to channel i+1. QLineEdit::setText does not emit
    // editingFinished, so the signal is emitted by hand, the way the page would see it when an
    // operator leaves the field.
    void enter(const QStringList &texts)
    {
        for (int i = 0; i < 4; ++i) {
            newLine(i + 1)->setText(texts[i]);
            emit newLine(i + 1)->editingFinished();
        }
    }
    void pressOk() { child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click(); }
    // Lists the command number of every request sent since the bench's list was last cleared, in
    // the order sent.
    QList<int> numbers() const
    {
        QList<int> all;
        for (const DeviceRequest &r : sent())
            all << r.command;
        return all;
    }
    // Collects the four "new" fields, channel 1 first, for comparison with a four-entry list.
    QStringList newTexts() const
    {
        QStringList all;
        for (int channel = 1; channel <= 4; ++channel)
            all << newLine(channel)->text();
        return all;
    }
    // Shown with the device's AVE as given, and the link's answer to the
    // reads of showing; those reads forgotten.
    void showWithDevice(bool enabled)
    {
        // The permission is set before myShow() so that the page's opening reads find it.
        m_bench->state.takeAvePermission(enabled);
        m_page->myShow();
        // Feeding the current reading back counts as the link's answer to the AVE read. Without
        // it, OK refuses with "not been read yet", as okWaitsForTheDeviceAndTheLink shows.
        m_bench->state.takeAve(m_bench->state.ave());
        // Clearing here leaves each test with only the requests its own actions cause.
        m_bench->sent.clear();
    }

private slots:
    // The rows probe both bounds. Magnitudes up to 1e-9 are accepted and 2e-9 or -1.1e-9 are
    // rejected. Nonzero magnitudes below 1e-21, such as 5e-22 or 7e-22, are rejected, while 1e-21,
    // 3.5e-15 and exactly 0 are accepted.
    void aveValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("1e-9") << 1e-9 << true;
        QTest::newRow("-1e-9") << -1e-9 << true;
        QTest::newRow("1e-21") << 1e-21 << true;
        QTest::newRow("-1e-21") << -1e-21 << true;
        QTest::newRow("3.5e-15") << 3.5e-15 << true;
        QTest::newRow("-3.5e-15") << -3.5e-15 << true;
        QTest::newRow("2e-9") << 2e-9 << false;
        QTest::newRow("-1.1e-9") << -1.1e-9 << false;
        QTest::newRow("5e-22") << 5e-22 << false;
        QTest::newRow("-5e-22") << -5e-22 << false;
        QTest::newRow("7e-22") << 7e-22 << false;
        QTest::newRow("-7e-22") << -7e-22 << false;
    }
    void aveValue()
    {
        QFETCH(double, value);
        QFETCH(bool, accepted);
        // The check is called with a float, so each double row is narrowed before it is judged.
        QCOMPARE(aveValueAccepted(float(value)), accepted);
    }

    void init()
    {
        m_bench = std::make_unique<PageBench>();
        // The device's values as last read, before the page is made.
        deviceValues(1.5e-12f, 0, -2e-15f, 0);
        m_page = new AvePage(m_bench->context());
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
        // Actual values are shown with QString::number(v, 'g', 6). For example, 1.5e-12f becomes
        // "1.5e-12" and -2e-15f becomes "-2e-15".
        QCOMPARE(child<QLineEdit>("actualAVE_chan1_line")->text(), QString::number(1.5e-12f, 'g', 6));
        QCOMPARE(child<QLineEdit>("actualAVE_chan3_line")->text(), QString::number(-2e-15f, 'g', 6));
        for (int channel = 1; channel <= 4; ++channel) {
            QVERIFY(child<QLineEdit>(QStringLiteral("actualAVE_chan%1_line").arg(channel))->isReadOnly());
            QVERIFY(warning(channel)->text().isEmpty());
            QCOMPARE(warning(channel)->styleSheet(), QStringLiteral("QLabel{color:red;}"));
        }
        QVERIFY(!m_page->isRefreshing());
    }

    void showing_data()
    {
        QTest::addColumn<bool>("deviceEnabled");
        QTest::newRow("device AVE on") << true;
        QTest::newRow("device AVE off") << false;
    }
    // Channel 2 is given a text first, to show that myShow() resets every new field to "0".
    // Opening sends exactly the permission read and then the AVE read. The checkbox and the
    // channel group follow the device's permission.
    void showing()
    {
        QFETCH(bool, deviceEnabled);
        newLine(2)->setText("5e-12");
        m_bench->state.takeAvePermission(deviceEnabled);
        m_page->myShow();
        QCOMPARE(numbers(), (QList<int>{COMMAND_GET_AVE_ENABLED, COMMAND_GET_AVE}));
        QCOMPARE(newTexts(), (QStringList{"0", "0", "0", "0"}));
        // The values show when the link has read them, not before.
        QCOMPARE(child<QLineEdit>("actualAVE_chan4_line")->text(), QStringLiteral("0"));
        // Only this call, the link's answer, updates the actual field for channel 4.
        deviceValues(0, 0, 0, 4e-13f);
        QCOMPARE(child<QLineEdit>("actualAVE_chan4_line")->text(), QString::number(4e-13f, 'g', 6));
        QCOMPARE(enabledBox()->isChecked(), deviceEnabled);
        QCOMPARE(child<QGroupBox>("channels_groupBox")->isEnabled(), deviceEnabled);
        QVERIFY(m_page->isRefreshing());
        // The refresh timer is the page's only QTimer child. It runs every 5000 ms while shown.
        QCOMPARE(m_page->findChild<QTimer *>()->interval(), 5000);

        // Every tick reads again: 19, then 18 (ticks hurried for the test).
        m_bench->sent.clear();
        // At 1 ms the timer ticks well within QTRY_VERIFY's default timeout. The first two
        // requests after the clear show that a tick repeats the same pair in the same order.
        m_page->findChild<QTimer *>()->setInterval(1);
        QTRY_VERIFY(sent().size() >= 2);
        QCOMPARE(numbers().mid(0, 2), (QList<int>{COMMAND_GET_AVE_ENABLED, COMMAND_GET_AVE}));

        // Closing the page stops the periodic refresh.
        m_page->close();
        QVERIFY(!m_page->isRefreshing());
    }

    // The values are compared with the device's: before they have been read
    // OK sends nothing. With the link down nothing is read or sent.
    void okWaitsForTheDeviceAndTheLink()
    {
        m_page->myShow();
        m_bench->sent.clear();
        enter({"1e-12", "0", "0", "0"});
        {
            MessageBoxCatcher boxes;
            pressOk();
            QCOMPARE(boxes.texts(), QStringList{"The device's values have not been read yet: nothing was sent."});
        }
        QVERIFY(sent().isEmpty());

        m_bench->linkUp = false;
        deviceValues(0, 0, 0, 0);
        // Makes the page take the values that deviceValues() has just given the state model.
        m_page->update_AVE_curValues();
        {
            MessageBoxCatcher boxes;
            pressOk();
            QCOMPARE(boxes.texts(), QStringList{"No connection to the device: nothing was sent."});
        }
        QVERIFY(sent().isEmpty());
        // Puts the link back, although cleanup() replaces the bench anyway.
        m_bench->linkUp = true;
    }

    // Starting from a device with AVE off, the checkbox only enables or disables the channel group
    // on the page. Clicking it sends no request.
    void checkBoxSwitchesTheChannels()
    {
        showWithDevice(false);
        enabledBox()->click();
        QVERIFY(child<QGroupBox>("channels_groupBox")->isEnabled());
        enabledBox()->click();
        QVERIFY(!child<QGroupBox>("channels_groupBox")->isEnabled());
        QVERIFY(sent().isEmpty());
    }

    // Turning the permission off and pressing OK sends only SET_AVE_ENABLED with false. The
    // channel texts, even "abc" and the out-of-range 2e-9, are not checked, and no message box
    // appears.
    void disablingSendsOnlyThePermission()
    {
        MessageBoxCatcher boxes;
        showWithDevice(true);
        enabledBox()->click();
        enter({"abc", "2e-9", "1e-12", "0"});
        pressOk();
        QCOMPARE(numbers(), QList<int>{COMMAND_SET_AVE_ENABLED});
        QCOMPARE(enableOf(sent()[0]), false);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // The rows check five things. A comma is taken as a decimal point ("-3,5e-15" is sent as
    // -3.5e-15f). Texts equal to init()'s device values send nothing. A value out of range or
    // below the step sends nothing and shows the range message. A number that parsed is rewritten
    // in the field ("2e-9" becomes "2e-09"). After success every field reads "0". In the "abc" row
    // the invalid-text message wins over channel 4's range error.
    void apply_data()
    {
        QTest::addColumn<bool>("deviceEnabled");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QVector<float>>("values");   // at command 17
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("textsAfter");
        const QStringList zeros{"0", "0", "0", "0"};
        QTest::newRow("new values") << true << QStringList{"1e-12", "-3,5e-15", "0", "1e-9"}
                                    << QList<int>{COMMAND_SET_AVE} << QVector<float>{1e-12f, -3.5e-15f, 0, 1e-9f}
                                    << "" << zeros;
        QTest::newRow("enabling, then values") << false << QStringList{"1e-21", "0", "0", "0"}
                                               << QList<int>{COMMAND_SET_AVE_ENABLED, COMMAND_SET_AVE}
                                               << QVector<float>{1e-21f, 0, 0, 0} << "" << zeros;
        QTest::newRow("equal to the device") << true << QStringList{"1.5e-12", "0", "-2e-15", "0"} << QList<int>{}
                                             << QVector<float>{} << "" << zeros;
        QTest::newRow("2e-9 in channel 3") << true << QStringList{"0", "0", "2e-9", "0"} << QList<int>{}
                                           << QVector<float>{}
                                           << "AVE should be between -1.0e-9 and 1.0e-9 with step 1.0e-21."
                                           << QStringList{"0", "0", "2e-09", "0"};
        QTest::newRow("below the step") << true << QStringList{"-5e-22", "0", "0", "0"} << QList<int>{}
                                        << QVector<float>{}
                                        << "AVE should be between -1.0e-9 and 1.0e-9 with step 1.0e-21."
                                        << QStringList{"-5e-22", "0", "0", "0"};
        QTest::newRow("abc") << true << QStringList{"0", "abc", "0", "2e-9"} << QList<int>{} << QVector<float>{}
                             << "Invalid value!" << QStringList{"0", "abc", "0", "2e-09"};
        QTest::newRow("enabling, then abc") << false << QStringList{"abc", "0", "0", "0"}
                                            << QList<int>{COMMAND_SET_AVE_ENABLED} << QVector<float>{}
                                            << "Invalid value!" << QStringList{"abc", "0", "0", "0"};
    }
    // With the device's AVE off, the checkbox is clicked first. The permission request, when
    // present, must be the first sent and carry true, and the values must be in the last request.
    // At most one message box is expected, and it carries the application title.
    void apply()
    {
        QFETCH(bool, deviceEnabled);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, commands);
        QFETCH(QVector<float>, values);
        QFETCH(QString, message);
        QFETCH(QStringList, textsAfter);
        MessageBoxCatcher boxes;
        showWithDevice(deviceEnabled);
        if (!deviceEnabled)
            enabledBox()->click();
        enter(texts);
        pressOk();

        QCOMPARE(numbers(), commands);
        if (commands.contains(COMMAND_SET_AVE_ENABLED))
            QCOMPARE(enableOf(sent()[0]), true);
        if (commands.contains(COMMAND_SET_AVE))
            QCOMPARE(valuesOf(sent().last()), values);
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("RurodovTarvo"));
        QCOMPARE(newTexts(), textsAfter);
    }

    // Warnings are set on editingFinished without the page being shown. A bad text sets only its
    // own channel's warning. An empty field leaves the previous warning in place, and a valid
    // value clears it. Cancel clears the warnings and resets every new field to "0".
    void warnings()
    {
        newLine(2)->setText("1e-1x");
        emit newLine(2)->editingFinished();
        QCOMPARE(warning(2)->text(), QStringLiteral("Incorrect value!"));
        QVERIFY(warning(1)->text().isEmpty());
        newLine(2)->clear();
        emit newLine(2)->editingFinished();
        QCOMPARE(warning(2)->text(), QStringLiteral("Incorrect value!"));  // an empty field changes nothing
        newLine(2)->setText("-2e-12");
        emit newLine(2)->editingFinished();
        QVERIFY(warning(2)->text().isEmpty());

        newLine(4)->setText("zz");
        emit newLine(4)->editingFinished();
        child<QPushButton>("cancel_pBtn")->click();
        QVERIFY(warning(4)->text().isEmpty());
        QCOMPARE(newTexts(), (QStringList{"0", "0", "0", "0"}));
    }
};

// QTEST_MAIN makes the main() that runs every private slot. The .moc include is needed because
// this Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestAveControlCommand)
#include "tst_avepage.moc"
