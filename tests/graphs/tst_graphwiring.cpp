// The main window's wiring of the graph window: stored values applied at
// start and written back at exit, the menu entry, the temperature request
// while the link is up, samples from the link's thread, translation.

#include "apppaths.h"
#include "commands.h"
#include "devicelink.h"
#include "graphdialog.h"
#include "mainwindow.h"
#include "samplerecorder.h"
#include "station.h"
#include "windowplacement.h"

#include <QAction>
#include <QMutexLocker>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>

namespace {

class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "graphDialog" ? QStringLiteral("X-") + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

graphDialog *graphWindow()
{
    graphDialog *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *graphs = qobject_cast<graphDialog *>(widget))
            found = graphs;
    }
    return found;
}

void writeConfig(const QString &path, const QByteArray &graphPart)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Settings]\nCOM=/nonexistent/ttySIM9\nAnalyseAtStart=0\n" + graphPart);
}

} // namespace

class TestGraphWiring : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_ini;

private slots:
    void initTestCase()
    {
        // A desktop's screen: the offscreen platform's 800 x 600 would move
        // the windows away from the positions this test stores.
        WindowPlacement::setScreensForTesting({QRect(0, 0, 1920, 1080)});
    }

    void init()
    {
        AppPaths::setAppDirForTesting(m_root.filePath("bin"));
        m_ini = m_root.filePath("config/zodozTarvo.ini");
        QFile::remove(m_ini);
    }

    void cleanup() { AppPaths::setAppDirForTesting(QString()); }

    void storedValuesAreAppliedAndWrittenBack()
    {
        const QString images = m_root.filePath("images/rfd");
        QFile blocker(m_root.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        writeConfig(m_ini, "TemperatureDataSize=7\n"
                           "[Graph_settings]\nUpdatePeriod=17\nGraphVisible_RFD2=false\nGraphVisible_RFDEG3=false\n"
                           "PathToSaveGraphs=" + images.toUtf8() + "\nPathToSaveGraphs_t=" + m_root.filePath("blocker/t").toUtf8()
                           + "\n[Windows_position]\nGraph_Window_x=150\nGraph_Window_y=90\n");

        auto *window = new MainWindow;
        graphDialog *graphs = graphWindow();
        QVERIFY(graphs);
        QVERIFY(!graphs->isVisible());
        QCOMPARE(window->station()->samples().capacity(), 7);
        QCOMPARE(window->station()->samples().period(), 17);
        QCOMPARE(graphs->updatePeriod(), 17);
        QCOMPARE(graphs->graphVisibleFlags(), (QList<bool>{true, false, true, true, true, true, false, true}));
        QCOMPARE(graphs->saveDirectory(graphDialog::RfdPlot), images);
        QVERIFY(QDir(images).exists());
        QCOMPARE(graphs->saveDirectory(graphDialog::TemperaturePlot), QDir::currentPath());
        QVERIFY(QDir(m_root.filePath("data")).exists());

        auto *action = window->findChild<QAction *>("actionGraph");
        QVERIFY(action->isEnabled());
        action->trigger();
        QVERIFY(graphs->isVisible());
        QCOMPARE(graphs->pos(), QPoint(150, 90));
        graphs->move(210, 130);
        graphs->setUpdatePeriod(9);
        graphs->setGraphVisible(1, true);
        graphs->setGraphVisible(0, false);

        window->close();
        QVERIFY(!graphs->isVisible());
        delete window;
        QVERIFY(!graphWindow());  // the graph window went with the main window

        QSettings s(m_ini, QSettings::IniFormat);
        QCOMPARE(s.value("Graph_settings/UpdatePeriod").toInt(), 9);
        const QStringList keys = {"RFD1", "RFD2", "RFD3", "RFD4", "RFDEG1", "RFDEG2", "RFDEG3", "RFDEG4"};
        const QList<bool> expected = {false, true, true, true, true, true, false, true};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(s.value("Graph_settings/GraphVisible_" + keys.at(i)).toBool(), expected.at(i));
        QCOMPARE(s.value("Graph_settings/PathToSaveGraphs").toString(), images);
        QCOMPARE(s.value("Graph_settings/PathToSaveGraphs_t").toString(), QDir::currentPath());
        QCOMPARE(s.value("Windows_position/Graph_Window_x").toInt(), 210);
        QCOMPARE(s.value("Windows_position/Graph_Window_y").toInt(), 130);
    }

    // A session that never opens the graph window keeps what was stored:
    // the position and the hidden graphs are written back unchanged.
    void unopenedWindowKeepsTheStoredValues()
    {
        writeConfig(m_ini, "[Graph_settings]\nGraphVisible_RFD4=false\n"
                           "[Windows_position]\nGraph_Window_x=333\nGraph_Window_y=44\n");
        auto *window = new MainWindow;
        window->close();
        delete window;
        QSettings s(m_ini, QSettings::IniFormat);
        QCOMPARE(s.value("Windows_position/Graph_Window_x").toInt(), 333);
        QCOMPARE(s.value("Windows_position/Graph_Window_y").toInt(), 44);
        QCOMPARE(s.value("Graph_settings/GraphVisible_RFD4").toBool(), false);
        QCOMPARE(s.value("Graph_settings/GraphVisible_RFD3").toBool(), true);
        QCOMPARE(s.value("Graph_settings/UpdatePeriod").toInt(), 5);
    }

    void allKeysMissingShowsAllEight()
    {
        writeConfig(m_ini, QByteArray());
        auto *window = new MainWindow;
        graphDialog *graphs = graphWindow();
        QVERIFY(graphs);
        QCOMPARE(graphs->graphVisibleFlags(), QVector<bool>(8, true).toList());
        auto *plot = graphs->findChild<QCustomPlot *>("widgetPlot");
        for (int i = 0; i < 8; ++i)
            QVERIFY(plot->graph(i)->visible());
        QCOMPARE(graphs->updatePeriod(), 5);
        QCOMPARE(window->station()->samples().capacity(), 1000);
        delete window;
    }

    // The recorder's tick queues the temperature request only while the link
    // is up; the reply's values reach the plots and the data file from the
    // link's thread.
    void temperatureRequestAndSamples()
    {
        writeConfig(m_ini, QByteArray());
        auto *window = new MainWindow;
        graphDialog *graphs = graphWindow();
        DeviceLink *link = window->deviceLink();
        emit window->stopProc();
        QVERIFY(window->deviceLinkThread()->wait(5000));

        // A link that is not up is asked nothing (when it is up, see
        // tst_samplerequests for the rule).
        window->station()->samples().request();
        QCOMPARE(link->queuedCommands(), QList<int>());

        QThread *sender = QThread::create([link] {
            emit link->graphSample(41.25, {1, 2, 3, 4}, {5, 6, 7, 8});
        });
        sender->start();
        QVERIFY(sender->wait(5000));
        delete sender;
        auto *temperature = graphs->findChild<QCustomPlot *>("widgetPlot_t")->graph(0);
        QTRY_COMPARE(temperature->data()->size(), 1);
        QCOMPARE(temperature->data()->constBegin()->value, 41.25);
        QCOMPARE(graphs->findChild<QCustomPlot *>("widgetPlot")->graph(7)->data()->constBegin()->value, 8.0);
        QCOMPARE(QDir(m_root.filePath("data")).entryList(QDir::Files).size(), 1);
        delete window;
    }

    void translationReachesTheGraphWindow()
    {
        writeConfig(m_ini, "[Graph_settings]\nGraphVisible_RFDEG1=false\n");
        auto *window = new MainWindow;
        graphDialog *graphs = graphWindow();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        emit window->translate();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(graphs->windowTitle(), QStringLiteral("X-RurodovTarvo. Graphs"));
        QCOMPARE(graphs->graphNames().at(4), QStringLiteral("X-RFDEG1"));
        QCOMPARE(graphs->graphVisibleFlags(), (QList<bool>{true, true, true, true, false, true, true, true}));
        delete window;
    }
};

QTEST_MAIN(TestGraphWiring)
#include "tst_graphwiring.moc"
