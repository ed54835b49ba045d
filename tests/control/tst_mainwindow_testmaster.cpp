// The main window's side of the test-master tool: the line that shows a run
// and stops it without developer mode, the questions before developer mode
// or the console ends a run, the lock while a test runs, the message it drops
// meanwhile, the channel names, the tool's title and the results folder.

#include "apppaths.h"
#include "cauthentication.h"
#include "channelcommands.h"
#include "controltesthelpers.h"
#include "devicelink.h"
#include "graphdialog.h"
#include "historydialog.h"
#include "logindialog.h"
#include "mainwindow.h"
#include "devicestate.h"
#include "modalrun.h"
#include "passworddigest.h"
#include "messagerouter.h"
#include "station.h"
#include "controlwindow.h"
#include "testmaster.h"
#include "testmasterrun.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QMessageBox>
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

    QList<DeviceRequest> m_sent;

    // A window of the console that has no parent.
    template <typename W>
    static W *topLevel()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<W *>(widget))
                return window;
        }
        return nullptr;
    }

    testMaster *tool() const { return m_window->findChild<testMaster *>(); }
    TestMasterRun &run() const { return tool()->run(); }
    QWidget *bar() const { return m_window->findChild<QWidget *>("testMasterBar"); }
    QString barText() const { return m_window->findChild<QLabel *>("testMaster_lbl")->text(); }
    QString messageLog() const
    {
        QString text;
        const QDir logs(m_root->filePath("log"));
        for (const QString &day : logs.entryList({"????????.log"}, QDir::Files, QDir::Name)) {
            QFile log(logs.filePath(day));
            if (log.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(log.readAll());
        }
        return text;
    }
    // A run between channel 2 ("GPS") and channel 1 over a link that takes
    // the switches; no device tells a reference, so the first goes to GPS.
    void startRun()
    {
        DeviceCommands commands;
        commands.linkUp = [] { return true; };
        commands.submit = [this](const DeviceRequest &request) { m_sent << request; };
        run().setCommands(commands);
        run().start(1, 0, 50, m_root->path());
        QVERIFY(run().isRunning());
    }
    bool logIn()
    {
        const ModalRun login = runModal<LoginDialog>(
            [this] {
                action("actionDeveloper_mode")->trigger();
                return 0;
            },
            [](LoginDialog *dialog) {
                dialog->setUserName("admin");
                dialog->setPassword("demo");
                dialog->findChild<QPushButton *>("login_pBtn")->click();
                QTRY_VERIFY(!dialog->isChecking());
            });
        return login.shown && m_window->developerMode();
    }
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
        ini.setValue("Access/admin_md5",
                     QString::fromLatin1(QCryptographicHash::hash("demo", QCryptographicHash::Md5).toHex()));
        if (!testMasterFolder.isNull())
            ini.setValue("Control_settings/PathToSaveTestMaster", testMasterFolder);
        ini.sync();
        QFile::setPermissions(m_root->filePath("config/zodozTarvo.ini"), QFile::ReadOwner | QFile::WriteOwner);
        m_window = new MainWindow;
    }
    void closeWindow()
    {
        m_window->close();
        delete m_window;
        m_window = nullptr;
    }

private slots:
    void initTestCase()
    {
        // A renewed digest at the smallest work factor: the login stays quick.
        CAuthentication::instance()->setWorkFactor(PasswordDigest::WorkFactor::minimum());
    }

    void init()
    {
        m_sent.clear();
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

        startRun();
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

        run().stop();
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
        startRun();
        answer(kMasterAlreadyInUse);
        answer('5');
        QVERIFY(!pane().contains(equal));
        QVERIFY(pane().contains("There is no master"));
        run().stop();
        answer(kMasterAlreadyInUse);
        QVERIFY(pane().contains(equal));
    }

    // The names typed in the main window reach every window that names a
    // channel: the test-master, the graph and history windows' legends and
    // the control window's rows; an emptied name shows as "Channel n".
    void channelNamesReachEveryWindow()
    {
        open();
        auto *signal1 = tool()->findChild<QComboBox *>("signal1_cBox");
        auto *graphs = topLevel<graphDialog>();
        auto *history = topLevel<HistoryDialog>();
        QVERIFY(graphs && history);
        auto *mode = m_window->findChild<QLabel *>("chan2_label");
        // The configured names arrive at start.
        QCOMPARE(signal1->itemText(1), QStringLiteral("GPS"));
        QCOMPARE(graphs->graphLabels().at(1), QStringLiteral("RFD GPS"));
        QCOMPARE(history->graphLabels().at(5), QStringLiteral("RFDEG GPS"));
        QCOMPARE(mode->text(), QStringLiteral("GPS"));

        auto *second = m_window->findChild<QLineEdit *>("lineEdit_chan2");
        second->setText("ГЛОНАСС, приёмник в аппаратной");
        emit second->editingFinished();
        auto *third = m_window->findChild<QLineEdit *>("lineEdit_chan3");
        third->clear();
        emit third->editingFinished();
        QCOMPARE(signal1->itemText(1), QStringLiteral("ГЛОНАСС, приё…"));
        QCOMPARE(signal1->itemText(2), QStringLiteral("Channel 3"));
        QCOMPARE(graphs->graphLabels().at(1), QStringLiteral("RFD ГЛОНАСС, приё…"));
        QCOMPARE(graphs->graphLabels().at(6), QStringLiteral("RFDEG Channel 3"));
        QCOMPARE(history->graphLabels().at(1), QStringLiteral("RFD ГЛОНАСС, приё…"));
        QCOMPARE(mode->text(), QStringLiteral("ГЛОНАСС, приё…"));
        QCOMPARE(mode->toolTip(), QStringLiteral("ГЛОНАСС, приёмник в аппаратной"));
        // The language switch puts the form's texts back; the names stay.
        m_window->retranslate();
        QCOMPARE(mode->text(), QStringLiteral("ГЛОНАСС, приё…"));
        QCOMPARE(graphs->graphLabels().at(1), QStringLiteral("RFD ГЛОНАСС, приё…"));
        // The configuration keeps the names as typed.
        closeWindow();
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setIniCodec("Windows-1251");
        QCOMPARE(ini.value("Signal_names/Channel_2").toString(), QStringLiteral("ГЛОНАСС, приёмник в аппаратной"));
    }

    // The tool's window names itself, not the device the main window names.
    void toolTitleNamesTheTestMaster()
    {
        open();
        // The link announces the port entry once it is connected.
        m_window->station()->state().takeConnected();
        m_window->on_setWinTitle("/dev/ttyUSB0 Ч7-Tarvo #123 45");
        QCOMPARE(tool()->windowTitle(), QStringLiteral("RurodovTarvo. Test-master"));
    }

    // While a run goes on the main window says so with the iteration and the
    // time to the next switch, and its Stop button ends the run without
    // developer mode; the window grows by the line and shrinks back.
    void mainWindowShowsAndStopsTheRun()
    {
        open();
        m_window->show();
        QVERIFY(bar()->isHidden());
        const int height = m_window->height();
        auto *messages = m_window->findChild<QPlainTextEdit *>("plainTextEdit");
        const int paneTop = messages->y();
        QVERIFY(!action("actionTestMaster")->isVisible());

        startRun();
        QVERIFY(bar()->isVisible());
        QCOMPARE(barText(), QStringLiteral("Test-master running: iteration 0, switch under way"));
        QCOMPARE(m_window->height(), height + 32);
        QCOMPARE(messages->y(), paneTop + 32);
        QVERIFY(bar()->geometry().bottom() < messages->y());
        run().takeMasterResult(true);
        QCOMPARE(barText(), QStringLiteral("Test-master running: iteration 1, next switch in 50 s"));

        auto *stop = m_window->findChild<QPushButton *>("testMasterStop_pBtn");
        QVERIFY(stop->isVisible() && stop->isEnabled());
        QCOMPARE(stop->text(), QStringLiteral("Stop the test"));
        stop->click();
        QVERIFY(!run().isRunning());
        QVERIFY(bar()->isHidden());
        QCOMPARE(m_window->height(), height);
        QCOMPARE(messages->y(), paneTop);
        QVERIFY(controlButton()->isEnabled());
        QVERIFY(pane().contains("Test-master stopped after 1 switches; results in "));
    }

    // Leaving developer mode, which hides the tool's entry, asks first.
    void leavingDeveloperModeAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stops");
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("Stop the test") << "Stop the test" << true;
    }
    void leavingDeveloperModeAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, stops);
        open();
        QVERIFY(logIn());
        QVERIFY(action("actionTestMaster")->isVisible());
        startRun();
        const QString asked = answering(answer, [this] { action("actionDeveloper_mode")->trigger(); });
        QCOMPARE(asked, QStringLiteral("A test-master run is going on (iteration 0). Leaving developer mode stops it."));
        QCOMPARE(m_window->developerMode(), !stops);
        QCOMPARE(action("actionTestMaster")->isVisible(), !stops);
        QCOMPARE(run().isRunning(), !stops);
        run().stop();
        // Without a run, developer mode is left at once.
        if (!stops) {
            QCOMPARE(answering("Cancel", [this] { action("actionDeveloper_mode")->trigger(); }), QString());
            QVERIFY(!m_window->developerMode());
        }
    }

    // Closing the console asks first; a termination request stops the run
    // without a question, and the message log says so.
    void closingTheConsoleAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("Stop the test") << "Stop the test" << true;
    }
    void closingTheConsoleAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        open();
        m_window->show();
        startRun();
        const QString asked = answering(answer, [this] { m_window->close(); });
        QCOMPARE(asked, QStringLiteral("A test-master run is going on (iteration 0). Closing the console stops it."));
        QCOMPARE(m_window->isVisible(), !closes);
        QCOMPARE(run().isRunning(), !closes);
        QCOMPARE(messageLog().contains("Program is closed."), closes);
        if (!closes) {
            QCOMPARE(answering("Cancel", [this] { m_window->closeWithoutQuestions(); }), QString());
            QVERIFY(!m_window->isVisible());
            QVERIFY(!run().isRunning());
        }
        QVERIFY(messageLog().contains("Test-master stopped after 0 switches"));
        QVERIFY(messageLog().indexOf("Test-master stopped") < messageLog().indexOf("Program is closed."));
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
