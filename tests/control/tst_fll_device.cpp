// The FLL state window and the serial-number dialog used as an operator
// would, with the console connected to the simulator.

#include "aboutdialog.h"
#include "consoleonsimulator.h"
#include "paramdialog.h"
#include "serialnumber.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// All tests share one console and simulator started in initTestCase and closed in cleanupTestCase,
// so they run in declaration order against one window and one device state.
class TestFllDevice : public QObject
{
    Q_OBJECT

    ConsoleOnSimulator m_console;
    // References into m_console, which is declared first and so is constructed before these are
    // bound.
    SimProcess &m_sim = m_console.sim;
    std::unique_ptr<MainWindow> &m_window = m_console.window;

    QString field(QWidget *window, const char *name) const { return window->findChild<QLineEdit *>(name)->text(); }

private slots:
    void initTestCase()
    {
        // The settings place the FLL state window; an empty return means the start worked,
        // otherwise it holds the reason, printed by QVERIFY2.
        const QString failed = m_console.start({{"Windows_position/FLLstate_Window_x", 100},
                                                {"Windows_position/FLLstate_Window_y", 110}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Values the factory settings would not give, so the window shows
        // what the device holds.
        QVERIFY(m_sim.control(R"(set {"pid": {"p": 0.35, "i": 0.05, "d": 0.01}, "rfdegLimit": 3e-12, )"
                              R"("dac": {"coarse": 1999, "fine": 40123}, "voltage": 11.8})"));
    }

    void cleanupTestCase()
    {
        // The console is closed before its configuration file is read, and the window position is
        // expected back in it unchanged.
        m_console.close();
        QSettings ini(m_console.configPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Windows_position/FLLstate_Window_x").toInt(), 100);
        QCOMPARE(ini.value("Windows_position/FLLstate_Window_y").toInt(), 110);
    }

    void fllWindowShowsTheDevice()
    {
        // The state window exists before its menu entry is triggered; triggering only shows it.
        auto *window = m_window->findChild<paramDialog *>();
        QVERIFY(window);
        QAction *entry = m_window->findChild<QAction *>("actionParam");
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), QPoint(100, 110));
        // The fields fill only once the device's answers arrive, hence polling with a five-second
        // limit.
        QTRY_COMPARE_WITH_TIMEOUT(field(window, "RFDEGlimit_line"), QStringLiteral("3e-12"), 5000);
        QCOMPARE(field(window, "PIDfactor_p_line"), QStringLiteral("0.35"));
        QCOMPARE(field(window, "PIDfactor_i_line"), QStringLiteral("0.05"));
        QCOMPARE(field(window, "PIDfactor_d_line"), QStringLiteral("0.01"));
        QTRY_VERIFY_WITH_TIMEOUT(!field(window, "voltageValue_line").isEmpty(), 5000);
        // The device's reading swings by at most 0.02 V around its set value.
        const double voltage = field(window, "voltageValue_line").toDouble();
        // Allows 0.025 V either side of the 11.8 V set in initTestCase.
        QVERIFY2(qAbs(voltage - 11.8) <= 0.025, qPrintable(field(window, "voltageValue_line")));
        // The DAC codes come with every detection read, the temperature with
        // the graph window's reading every few seconds.
        QTRY_COMPARE_WITH_TIMEOUT(field(window, "DAC1code_line"), QStringLiteral("1999"), 10000);
        QCOMPARE(field(window, "DAC2code_line"), QStringLiteral("40123"));
        QTRY_VERIFY_WITH_TIMEOUT(!field(window, "temperatureValue_line").isEmpty(), 10000);
        QVERIFY(qAbs(field(window, "temperatureValue_line").toDouble() - 41.5) <= 0.35);
        // The requests went out in order: regulator, then voltage.
        const QStringList frames = m_sim.loggedCommands();
        QVERIFY(frames.lastIndexOf("PR0") >= 0);
        QVERIFY(frames.lastIndexOf("610") > frames.lastIndexOf("PR0"));
        // Screenshots are saved only when this variable holds a non-empty directory path.
        const QString shots = qEnvironmentVariable("QUELMAR_SCREENSHOTS");
        if (!shots.isEmpty())
            window->grab().save(shots + "/fll-state.png");
    }

    void newSerialNumberIsWrittenAndReadBack()
    {
        auto *dialog = m_window->findChild<SerialNumber *>();
        QVERIFY(dialog);
        // The entry appears in developer mode; the dialog is there already.
        m_window->findChild<QAction *>("actionSet_serial_number")->trigger();
        QVERIFY(dialog->isVisible());
        auto *line = dialog->findChild<QLineEdit *>("serialNum_line");
        // The number the simulator starts with, shown once the dialog has read it.
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("123 45"), 5000);
        auto *button = dialog->findChild<QPushButton *>("pushButton");
        // The first click puts the dialog into editing; selectAll makes the typed digits replace
        // the old number.
        button->click();
        line->selectAll();
        // Typed without a space; the simulator, the title and the about box are all expected to
        // show "204 17".
        QTest::keyClicks(line, "20417");
        const QString shots = qEnvironmentVariable("QUELMAR_SCREENSHOTS");
        if (!shots.isEmpty())
            dialog->grab().save(shots + "/serial-number-editing.png");
        // The second click writes the new number.
        button->click();
        // Checked at the simulator, then in the window title and the about dialog, each polled
        // with a five-second limit.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.dumpState().value("serialNumber").toString(), QStringLiteral("204 17"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().endsWith("#204 17"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->about()->findChild<QLabel *>("serialNumber_lbl")->text(),
                                  QStringLiteral("Serial number: 204 17"), 5000);
        QCOMPARE(line->text(), QStringLiteral("204 17"));
        // After the write the dialog has left editing mode.
        QVERIFY(!dialog->isEditing());
        if (!shots.isEmpty())
            dialog->grab().save(shots + "/serial-number-showing.png");
    }
};

QTEST_MAIN(TestFllDevice)
#include "tst_fll_device.moc"
