// The main window's 1PPS offset against the simulator: read by the console
// itself, with no window open, shown in normal colour while current, grey
// while the device is silent and current again once it answers.

#include "../control/consoleonsimulator.h"
#include "controlwindow.h"
#include "ppspoller.h"
#include "station.h"
#include "statuspalettes.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestPpsDisplayDevice : public QObject
{
    Q_OBJECT

    ConsoleOnSimulator m_console;

    QLabel *label() const { return m_console.window->findChild<QLabel *>("label_offset_1PPS"); }
    bool dimmed() const
    {
        return label()->palette().color(QPalette::WindowText) == StatusPalettes().dimLabel.color(QPalette::WindowText);
    }

private slots:
    void initTestCase()
    {
        // The simulator's 1PPS offset: 1234 x 10 ns.
        m_console.sim.setStateJson(R"({"pps": {"status": 0, "delay": 1234, "external": true}})");
        const QString failed = m_console.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void cleanupTestCase() { m_console.close(); }

    void currentWithoutTheControlWindow()
    {
        // Read as soon as the link is up, not at the first ten-second tick.
        QTRY_COMPARE_WITH_TIMEOUT(label()->text(), QStringLiteral("12340"), 5000);
        QVERIFY(!dimmed());
        QVERIFY(!m_console.window->findChild<ControlWindow *>()->isVisible());
        QVERIFY(m_console.window->station()->ppsPoller().isActive());
    }

    // A silent device greys the value; once it answers again the periodic
    // read brings it back within a period.
    void greyWhileSilentThenCurrentAgain()
    {
        QTRY_COMPARE_WITH_TIMEOUT(label()->text(), QStringLiteral("12340"), 5000);
        QVERIFY(m_console.sim.control("silence 15"));
        QTRY_VERIFY_WITH_TIMEOUT(dimmed(), 15000);
        QCOMPARE(label()->text(), QStringLiteral("12340"));  // what was last known, greyed
        QVERIFY(m_console.sim.control(R"(set {"pps": {"status": 0, "delay": 2000, "external": true}})"));
        QVERIFY(m_console.sim.control("clear"));
        QElapsedTimer back;
        back.start();
        QTRY_COMPARE_WITH_TIMEOUT(label()->text(), QStringLiteral("20000"), 25000);
        QVERIFY(!dimmed());
        qInfo("1PPS offset current again %lld ms after the device answered", back.elapsed());
        QVERIFY(back.elapsed() <= 12000);
        QVERIFY(!m_console.window->findChild<ControlWindow *>()->isVisible());
    }
};

QTEST_MAIN(TestPpsDisplayDevice)
#include "tst_ppsdisplay_device.moc"
