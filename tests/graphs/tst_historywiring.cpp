// The history window in the console connected to the simulator: its menu
// entry after "Graphs", the samples the graph window wrote from the device's
// readings (with a stretch in which the console asked for none) read back
// with the gap shown, and its folder and position written back at exit.

#include "apppaths.h"
#include "devicelink.h"
#include "historydialog.h"
#include "mainwindow.h"
#include "samplerecorder.h"
#include "station.h"
#include "simprocess.h"
#include "windowplacement.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

namespace {

template <class T>
T *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    }
    return nullptr;
}

int gapsIn(const QCPGraph *graph)
{
    int gaps = 0;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        gaps += std::isnan(it->value);
    return gaps;
}

} // namespace

class TestHistoryWiring : public QObject
{
    Q_OBJECT

    SimProcess m_sim;
    QTemporaryDir m_root;
    std::unique_ptr<MainWindow> m_window;

    // Asks the station's sample recorder for `count` samples, each once the
    // link has read the channels' frequency differences again (a sample
    // carries only values read since the one before): about 4 s apart.
    void sample(int count)
    {
        SampleRecorder &recorder = m_window->station()->samples();
        // Counted in this thread as the recorder gets them: a spy on the
        // link would be called in the link's thread, and a reply quicker than
        // the spy's wait() would be missed by it.
        int samples = 0;
        int records = 0;
        QObject counter;
        connect(m_window->deviceLink(), &DeviceLink::graphSample, &counter, [&samples] { ++samples; });
        connect(m_window->deviceLink(), &DeviceLink::adjStateReceived, &counter, [&records] { ++records; });
        for (int i = 0; i < count; ++i) {
            const int recordsBefore = records;
            QTRY_VERIFY_WITH_TIMEOUT(records > recordsBefore, 10000);
            recorder.request();
            QTRY_COMPARE_WITH_TIMEOUT(samples, i + 1, 5000);
        }
    }

private slots:
    void initTestCase()
    {
        // A desktop's screen: the offscreen platform's 800 x 600 would move
        // the windows away from the positions this test stores.
        WindowPlacement::setScreensForTesting({QRect(0, 0, 1920, 1080)});
        // The channels' frequency differences wander, as a device's do.
        m_sim.setStateJson(R"({"rfdNoise": [3e-13, 5e-13, 8e-13, 0]})");
        QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
        AppPaths::setAppDirForTesting(m_root.filePath("bin"));
        QDir().mkpath(m_root.filePath("config"));
        QSettings ini(m_root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", m_sim.linkPath());
        ini.setValue("Settings/AnalyseAtStart", 0);
        // The test asks for the samples itself.
        ini.setValue("Graph_settings/UpdatePeriod", 1000);
        ini.setValue("Graph_settings/PathToSaveHistory", m_root.filePath("exports"));
        ini.setValue("Windows_position/History_Window_x", 40);
        ini.setValue("Windows_position/History_Window_y", 30);
        ini.sync();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Connected to"), 10000);
        // The title comes as the port opens, a moment before the link takes
        // commands; a sample asked for in between would be refused.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->deviceLink()->isLinkUp(), 10000);
    }

    void menuEntryFollowsGraphs()
    {
        auto *menu = m_window->findChild<QMenu *>("menuRurodoving");
        QStringList names;
        for (QAction *action : menu->actions())
            names << action->objectName();
        QCOMPARE(names.indexOf("actionHistory"), names.indexOf("actionGraph") + 1);
        auto *action = m_window->findChild<QAction *>("actionHistory");
        QCOMPARE(action->text(), QStringLiteral("History"));
        QVERIFY(action->isEnabled());
        QVERIFY(topLevel<HistoryDialog>());
        QVERIFY(!topLevel<HistoryDialog>()->isVisible());
    }

    // Samples, a stretch without any, samples again: the history window
    // reads them from the day's file and draws the stretch as a break.
    void dayWithAGapShowsTheGap()
    {
        sample(4);
        QTest::qWait(8000); // twice the samples' interval and more
        sample(4);

        HistoryDialog *history = topLevel<HistoryDialog>();
        QSignalSpy read(history, &HistoryDialog::readFinished);
        m_window->findChild<QAction *>("actionHistory")->trigger();
        QVERIFY(read.wait(10000));
        QVERIFY(history->isVisible());
        QCOMPARE(history->pos(), QPoint(40, 30));
        QCOMPARE(history->data().size(), std::size_t(8));
        QCOMPARE(history->data().gapCount(), std::size_t(1));
        QCOMPARE(history->data().segments.front().size(), std::size_t(4));
        QVERIFY2(history->statusText().startsWith("Samples: 8, gaps: 1,"), qPrintable(history->statusText()));
        auto *plot = history->findChild<QCustomPlot *>("widgetPlot");
        QCOMPARE(gapsIn(plot->graph(0)), 1);
        QCOMPARE(gapsIn(history->findChild<QCustomPlot *>("widgetPlot_t")->graph(0)), 1);
        // The device's temperature reading, as the graph window got it.
        QVERIFY(std::fabs(history->data().columns[History::Temperature].back() - 41.5) < 0.5);
    }

    void folderAndPositionAreWrittenBack()
    {
        m_window->close();
        m_window.reset();
        QSettings ini(m_root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("Graph_settings/PathToSaveHistory").toString(), m_root.filePath("exports"));
        QCOMPARE(ini.value("Windows_position/History_Window_x").toInt(), 40);
        QCOMPARE(ini.value("Windows_position/History_Window_y").toInt(), 30);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        AppPaths::setAppDirForTesting(QString());
    }
};

int main(int argc, char **argv)
{
    qputenv("TZ", "QLM-3");
    QApplication app(argc, argv);
    TestHistoryWiring test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_historywiring.moc"
