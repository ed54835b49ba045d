// The main window's way into the control window: the Control button, the
// "Control" menu entries, the commands and notifications between the device
// link and the pages, and the control window's configuration keys. The link
// here never connects (its port does not exist): the pages send nothing.

#include "apppaths.h"
#include "commands.h"
#include "controltesthelpers.h"
#include "journalpage.h"
#include "devicelink.h"
#include "devicestate.h"
#include "mainwindow.h"
#include "station.h"
#include "modepage.h"
#include "offsetpage.h"
#include "controlwindow.h"
#include "statusdisplay.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowControl : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    MainWindow *m_window = nullptr;

    DeviceLink *link() const { return m_window->deviceLink(); }
    ControlWindow *control() const { return m_window->findChild<ControlWindow *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(name); }
    // What waits in the link's queue (the link, searching for a device that
    // is not there, drops it at its next pass, a second later).
    QList<int> queued() const { return link()->queuedCommands(); }
    DeviceState &state() const { return m_window->station()->state(); }
    // The device clock read, this far ahead of the computer's.
    void clockRead(int days, int seconds) const
    {
        ClockReading reading;
        reading.days = days;
        reading.seconds = seconds;
        state().takeClock(reading);
    }

private slots:
    void init()
    {
        m_root = new QTemporaryDir;
        AppPaths::setAppDirForTesting(m_root->filePath("bin"));
        QDir().mkpath(m_root->filePath("config"));
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", "/nonexistent/ttyCTL");
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Settings/PID", 1);
        ini.setValue("Windows_position/Control_Window_x", 140);
        ini.setValue("Windows_position/Control_Window_y", 90);
        ini.setValue("Control_settings/PathToSaveJournal", m_root->filePath("journal"));
        ini.sync();
        m_window = new MainWindow;
    }
    void cleanup()
    {
        if (m_window) {
            m_window->close();
            delete m_window;
            m_window = nullptr;
        }
        AppPaths::setAppDirForTesting(QString());
        delete m_root;
        m_root = nullptr;
    }

    void controlButton()
    {
        clockRead(2, 3600);
        auto *button = m_window->findChild<QPushButton *>("pushButtonControl");
        button->click();
        // The button has the device clock read afresh for the window.
        QVERIFY(!state().clockKnown());
        QCOMPARE(state().clock().seconds, 0);
        QCOMPARE(state().clock().days, 0);
        // The window's reads (1PPS offset, regulator, clock) wait for a link.
        QCOMPARE(queued(), QList<int>{});
        QVERIFY(control()->isVisible());
        QCOMPARE(control()->currentRow(), int(ControlWindow::ModeRow));
        QCOMPARE(control()->pos(), QPoint(140, 90));
        QVERIFY(QDir(m_root->filePath("journal")).exists());
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("row");
        QTest::newRow("Mode") << "actionMode" << 0;
        QTest::newRow("Synchronization") << "actionSynchronization" << 0;
        QTest::newRow("Offset correction") << "actionOffset_Correction" << 1;
        QTest::newRow("RFDEG Limit") << "actionFrequency_Diff_Limit" << 3;
        QTest::newRow("1PPS Synchronization") << "action1PPS_Synchronization" << 4;
        QTest::newRow("Date and time") << "actionDate_and_Time" << 5;
        QTest::newRow("Smooth correction") << "actionSmooth_Correction" << 2;
        QTest::newRow("Journal") << "actionJournal" << 7;
    }
    void menuEntries()
    {
        QFETCH(QString, entry);
        QFETCH(int, row);
        QAction *a = action(qPrintable(entry));
        QVERIFY(a->isEnabled());
        clockRead(0, 3600);
        a->trigger();
        QVERIFY(control()->isVisible());
        QCOMPARE(control()->currentRow(), row);
        QVERIFY(control()->rowPage(row)->isVisible());
        // Unlike the button, the menu keeps the clock difference read.
        QVERIFY(state().clockKnown());
        QCOMPARE(state().clock().seconds, 3600);
        QCOMPARE(queued(), QList<int>{});
    }

    // A page's OK without a link: nothing queued, nothing written, and the
    // operator is told.
    void pageCommandsRefusedWithoutALink()
    {
        action("actionOffset_Correction")->trigger();
        auto *entry = control()->findChild<QLineEdit *>("freq_newOffset_line");
        entry->setText("-2,5e-12");
        MessageBoxCatcher boxes;
        control()->findChild<OffsetPage *>()->findChild<QDialogButtonBox *>("freq_btnBox")
            ->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(boxes.texts(), QStringList{"No connection to the device: nothing was sent."});
        QCOMPARE(queued(), QList<int>{});
        QCOMPARE(entry->text(), QStringLiteral("-2,5e-12"));
    }

    void connectionAsksForTheDevice()
    {
        m_window->on_connected();
        QCOMPARE(queued(), QList<int>{COMMAND_GET_DEVICE_INFO});
    }

    // The link's reports reach the pages: the device's values through the
    // device-state model, the journal's and the smooth correction's
    // progress directly. They come from the link's thread.
    void reportsReachThePages()
    {
        control()->myShow_journal();
        QThread *linkThread = QThread::create([link = link()] {
            ADJ_STATE adj;
            adj.Offset = 1.0f;
            emit link->adjStateReceived(adj);
            ADJ_CMD_STATE estimating;
            estimating.syncState = 1;
            estimating.initEstimation = 6000;
            emit link->linkStateChanged(true);
            emit link->cmdStateReceived(estimating);
            RegulatorReading regulator;
            regulator.p = 0.2f;
            regulator.i = 0.3f;
            regulator.limit = 2e-11f;
            emit link->regulatorRead(regulator);
            emit link->aveRead(AveReading{{{1e-12f, 0, 0, 0}}});
            PpsReading pps;
            pps.delay = 250;
            pps.status[1] = 1;
            emit link->ppsRead(pps);
            ClockReading clock;
            clock.when = QDateTime(QDate(2026, 12, 13), QTime(9, 59, 0));
            emit link->clockRead(clock);
            emit link->journalAnnounced(5);
            emit link->journalProgress(5);
            emit link->journalSaved("j.txt");
            emit link->journalMissing(3, 5);
            emit link->steeringIteration(3);
        });
        linkThread->start();
        QVERIFY(linkThread->wait(5000));
        delete linkThread;
        const auto text = [this](const char *name) {
            QWidget *w = control()->findChild<QWidget *>(name);
            if (auto *line = qobject_cast<QLineEdit *>(w))
                return line->text();
            return qobject_cast<QLabel *>(w)->text();
        };
        QTRY_COMPARE(text("freq_curOffset_line"), QStringLiteral("1"));
        QVERIFY(!control()->findChild<ModePage *>()->findChild<QWidget *>("widget")->isEnabled());
        QCOMPARE(text("fDiffLim_curValue_line"), QString::number(2e-11f, 'g', 6));
        QCOMPARE(text("integral_current_line"), QStringLiteral("0.3"));
        QCOMPARE(text("actualAVE_chan1_line"), QStringLiteral("1e-12"));
        QCOMPARE(text("pps_currentOffset_lbl"), QStringLiteral("250"));
        QCOMPARE(text("timeOfLastUpdate_label"), QStringLiteral("Last update: \n13.12.2026 09:59:00"));
        QCOMPARE(text("jour_label"), QStringLiteral("Loaded, 3 of 5 records missing!"));
        QCOMPARE(text("currentIter_lbl"), QStringLiteral("Iteration: 3"));
    }

    void positionAndJournalFolderWrittenBack()
    {
        m_window->findChild<QPushButton *>("pushButtonControl")->click();
        control()->move(300, 200);
        m_window->close();
        QVERIFY(!control()->isVisible());
        delete m_window;
        m_window = nullptr;
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("Windows_position/Control_Window_x").toInt(), 300);
        QCOMPARE(ini.value("Windows_position/Control_Window_y").toInt(), 200);
        QCOMPARE(ini.value("Control_settings/PathToSaveJournal").toString(), m_root->filePath("journal"));
    }

    // Without a configured folder, journals go into the log folder (never the
    // working directory).
    void journalFolderDefaultsToTheLogFolder()
    {
        delete m_window;
        {
            QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
            ini.remove("Control_settings/PathToSaveJournal");
        }
        m_window = new MainWindow;
        m_window->findChild<QPushButton *>("pushButtonControl")->click();
        const QString logFolder = QDir(AppPaths::logDir()).absolutePath();
        QCOMPARE(control()->findChild<JournalPage *>()->folder(), logFolder);
        QCOMPARE(control()->findChild<QLineEdit *>("jour_location_lineEdit")->text(), logFolder);
    }

    // A session that never opens the control window keeps its settings.
    void unopenedWindowKeepsItsSettings()
    {
        delete m_window;
        m_window = nullptr;
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("Windows_position/Control_Window_x").toInt(), 140);
        QCOMPARE(ini.value("Windows_position/Control_Window_y").toInt(), 90);
        QCOMPARE(ini.value("Control_settings/PathToSaveJournal").toString(), m_root->filePath("journal"));
    }
};

QTEST_MAIN(TestMainWindowControl)
#include "tst_mainwindow_control.moc"
