// A test-master run against the simulator in switching mode, with the
// period shortened: the device's master alternates between the two chosen
// channels, the result file gets its header and one line per switch, and
// the main window shows the run and keeps its control entries locked until
// Stop.

#include "consoleonsimulator.h"
#include "testmaster.h"
#include "testmasterrun.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestTestMasterDevice : public QObject
{
    Q_OBJECT

    ConsoleOnSimulator m_console;
    SimProcess &m_sim = m_console.sim;
    QTemporaryDir &m_root = m_console.root;
    std::unique_ptr<MainWindow> &m_window = m_console.window;

    // The channel (1..4) the simulator has as its reference, 0 for none.
    int simReference()
    {
        const QJsonArray channels = m_sim.dumpState().value("channels").toArray();
        for (int i = 0; i < channels.size(); ++i) {
            if (channels.at(i).toObject().value("role").toString() == QLatin1String("reference"))
                return i + 1;
        }
        return 0;
    }

private slots:
    void initTestCase()
    {
        const QString failed =
            m_console.start({{"Control_settings/PathToSaveTestMaster", m_root.filePath("результаты")}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The reference is known once the synchronisation record has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->findChild<QLineEdit *>("lineEdit_stat")->text(),
                                  QStringLiteral("Synchronization OK"), 10000);
    }

    void cleanupTestCase() { m_console.close(); }

    void threeSwitchesAlternateTheMaster()
    {
        auto *tool = m_window->findChild<testMaster *>();
        QVERIFY(tool);
        QCOMPARE(tool->folder(), m_root.filePath("результаты"));
        // 50 s of the test last 7.5 s here: long enough for the status
        // rotation to show each new master before the next switch.
        TestMasterRun &run = tool->run();
        run.setSecondDuration(150);
        m_window->findChild<QAction *>("actionTestMaster")->trigger();
        QVERIFY(tool->isVisible());
        QCOMPARE(simReference(), 1);
        QCOMPARE(tool->windowTitle(), QStringLiteral("RurodovTarvo. Test-master"));
        auto *line = m_window->findChild<QLabel *>("testMaster_lbl");

        auto *startStop = tool->findChild<QPushButton *>("startStop_pBtn");
        auto *controlButton = m_window->findChild<QPushButton *>("pushButtonControl");
        QAction *mode = m_window->findChild<QAction *>("actionMode");
        QVERIFY(controlButton->isEnabled());
        startStop->click();
        QVERIFY(run.isRunning());
        QVERIFY(line->isVisible());
        QVERIFY(!controlButton->isEnabled());
        QVERIFY(!mode->isEnabled());

        // Channel 1 is the reference, so the first switch goes to channel 2,
        // then back to 1, then to 2 again.
        for (int switches = 1, expected = 2; switches <= 3; ++switches, expected = 3 - expected) {
            QTRY_COMPARE_WITH_TIMEOUT(run.iteration(), switches, 20000);
            QCOMPARE(simReference(), expected);
            QVERIFY2(line->text().startsWith(QStringLiteral("Test-master running: iteration %1, ").arg(switches)),
                     qPrintable(line->text()));
        }
        // The main window counts down to the next switch.
        QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(" next switch in "), 10000);
        const QString file = run.resultFileName();
        QVERIFY(file.startsWith(m_root.filePath("результаты/")));
        auto lines = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        };
        // The third line follows with the next adjustment record.
        QTRY_COMPARE_WITH_TIMEOUT(lines().size(), 5, 10000);
        const QString shots = qEnvironmentVariable("QUELMAR_SCREENSHOTS");
        if (!shots.isEmpty()) {
            tool->grab().save(shots + "/test-master.png");
            m_window->grab().save(shots + "/test-master-main.png");
        }
        startStop->click();
        QVERIFY(!run.isRunning());
        QVERIFY(!line->isVisible());
        QVERIFY(controlButton->isEnabled());
        QVERIFY(mode->isEnabled());

        const QList<QByteArray> result = lines();
        QVERIFY(result[0].startsWith("Iteration Date and time       Master              Offset              Sigma"));
        const QByteArray masters[3] = {"Channel 2", "Channel 1", "Channel 2"};
        for (int i = 0; i < 3; ++i) {
            const QByteArray &line = result[i + 1];
            QVERIFY2(line.startsWith(QByteArray::number(i + 1).leftJustified(10)), line.constData());
            QCOMPARE(line.mid(30, 20).trimmed(), masters[i]);
            // The simulator's output offset does not move: sigma stays 0.
            QCOMPARE(line.mid(50, 20).trimmed(), QByteArray("1.2e-13"));
            QCOMPARE(line.mid(70).trimmed(), QByteArray("0"));
        }
        QCOMPARE(result[4], QByteArray());
        if (!shots.isEmpty())
            QFile::copy(file, shots + "/test-master-result.txt");
    }
};

QTEST_MAIN(TestTestMasterDevice)
#include "tst_testmaster_device.moc"
