// The main window's side of the test-master tool: the lock while a test
// runs, the message it drops meanwhile, the channel names and the window
// title it hands on, and the results folder.

#include "apppaths.h"
#include "channelcommands.h"
#include "devicelink.h"
#include "mainwindow.h"
#include "devicestate.h"
#include "messagerouter.h"
#include "station.h"
#include "controlwindow.h"
#include "testmaster.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowTestMaster : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    MainWindow *m_window = nullptr;

    testMaster *tool() const { return m_window->findChild<testMaster *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(name); }
    QPushButton *controlButton() const { return m_window->findChild<QPushButton *>("pushButtonControl"); }
    QString pane() const { return m_window->findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText(); }

    void open(const QString &testMasterFolder = QString())
    {
        QDir().mkpath(m_root->filePath("config"));
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", "/nonexistent/ttyTM");
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Signal_names/Channel_2", "GPS");
        if (!testMasterFolder.isNull())
            ini.setValue("Control_settings/PathToSaveTestMaster", testMasterFolder);
        ini.sync();
        m_window = new MainWindow;
    }
    void closeWindow()
    {
        m_window->close();
        delete m_window;
        m_window = nullptr;
    }

private slots:
    void init()
    {
        m_root = new QTemporaryDir;
        AppPaths::setAppDirForTesting(m_root->filePath("bin"));
    }
    void cleanup()
    {
        if (m_window)
            closeWindow();
        AppPaths::setAppDirForTesting(QString());
        delete m_root;
        m_root = nullptr;
    }

    void lockWhileTheTestRuns()
    {
        open();
        const QList<const char *> locked = {"actionMode", "actionSynchronization", "actionOffset_Correction",
                                            "actionSmooth_Correction", "action1PPS_Synchronization",
                                            "actionFrequency_Diff_Limit", "actionDate_and_Time",
                                            "actionPID_factors", "actionSet_serial_number", "actionJournal"};
        QMenu *settingsMenu = m_window->findChild<QMenu *>("menuSettings");
        // As developer mode shows them (a hidden entry counts as disabled).
        for (const char *name : {"actionTestMaster", "actionPID_factors", "actionSet_serial_number"})
            action(name)->setVisible(true);
        controlButton()->click();
        auto *control = m_window->findChild<ControlWindow *>();
        QVERIFY(control->isVisible());

        emit tool()->testMasterStatChanged(true);
        QVERIFY(!control->isVisible());
        for (const char *name : locked)
            QVERIFY2(!action(name)->isEnabled(), name);
        QVERIFY(!settingsMenu->menuAction()->isEnabled());
        QVERIFY(!controlButton()->isEnabled());
        for (const char *name : {"actionTestMaster", "actionParam", "actionGraph", "actionConnect", "actionExit"})
            QVERIFY2(action(name)->isEnabled(), name);
        // A connection during the run keeps the Control button locked.
        m_window->on_connected();
        QVERIFY(!controlButton()->isEnabled());

        emit tool()->testMasterStatChanged(false);
        for (const char *name : locked)
            QVERIFY2(action(name)->isEnabled(), name);
        QVERIFY(settingsMenu->menuAction()->isEnabled());
        QVERIFY(controlButton()->isEnabled());
    }

    // "Old and new master are equal" is no news while the test switches.
    void masterEqualMessageDroppedOnlyDuringATest()
    {
        open();
        const QString equal =
            QStringLiteral("Set master channel command has failed! Numbers of the old and new master are equal");
        // The device's answers as the link reports them.
        MessageRouter &messages = m_window->station()->messages();
        const auto answer = [&messages](char code) {
            messages.takeOutcome(LinkOutcome::withNumber(LinkOutcome::MasterResult, code));
        };
        emit tool()->testMasterStatChanged(true);
        answer(kMasterAlreadyInUse);
        answer('5');
        QVERIFY(!pane().contains(equal));
        QVERIFY(pane().contains("There is no master"));
        emit tool()->testMasterStatChanged(false);
        answer(kMasterAlreadyInUse);
        QVERIFY(pane().contains(equal));
    }

    void channelNamesReachTheTool()
    {
        open();
        auto *signal1 = tool()->findChild<QComboBox *>("signal1_cBox");
        // The configured names arrive at start.
        QCOMPARE(signal1->itemText(1), QStringLiteral("GPS"));
        auto *name = m_window->findChild<QLineEdit *>("lineEdit_chan2");
        name->setText("ГЛОНАСС");
        emit name->editingFinished();
        QCOMPARE(signal1->itemText(1), QStringLiteral("ГЛОНАСС"));
    }

    void titleIsHandedOn()
    {
        open();
        // The link announces the port entry once it is connected.
        m_window->station()->state().takeConnected();
        m_window->on_setWinTitle("/dev/ttyUSB0 Ч7-Tarvo #123 45");
        QCOMPARE(tool()->windowTitle(), m_window->windowTitle());
        QVERIFY(tool()->windowTitle().endsWith("Connected to /dev/ttyUSB0 Korvel-Tarvo #123 45"));
    }

    // The folder beside the program is made at start-up and used unless the
    // configured one exists or can be made; the folder in use is written back.
    void resultsFolder_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("used");
        QTest::newRow("none configured") << QString() << "bin/testMaster";
        QTest::newRow("configured, to be made") << "результаты/тест" << "результаты/тест";
        QTest::newRow("cannot be made") << "file/sub" << "bin/testMaster";
    }
    void resultsFolder()
    {
        QFETCH(QString, configured);
        QFETCH(QString, used);
        QFile blocker(m_root->filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        open(configured.isNull() ? QString() : m_root->filePath(configured));
        QVERIFY(QDir(m_root->filePath("bin/testMaster")).exists());
        QCOMPARE(tool()->folder(), m_root->filePath(used));
        QVERIFY(QDir(tool()->folder()).exists());
        tool()->setFolder(m_root->filePath("chosen"));
        closeWindow();
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("Control_settings/PathToSaveTestMaster").toString(), m_root->filePath("chosen"));
    }
};

QTEST_MAIN(TestMainWindowTestMaster)
#include "tst_mainwindow_testmaster.moc"
