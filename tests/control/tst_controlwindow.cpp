// The control window: its menu rows, the page switching, the opening steps,
// the relay of notifications, position and journal folder, closing.

#include "avepage.h"
#include "commands.h"
#include "controltesthelpers.h"
#include "datetimepage.h"
#include "freqdifflimitpage.h"
#include "journalpage.h"
#include "offsetpage.h"
#include "pidpage.h"
#include "ppssyncpage.h"
#include "smoothpage.h"
#include "controlwindow.h"
#include "modepage.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Registering the type lets ControlOptions be a QTest column in rowsFromTheConfiguration_data.
Q_DECLARE_METATYPE(ControlOptions)

namespace {

// What the pages are built on: the device-state model, the requests they
// give, the station's journal folder and the computer clock.
struct Station {
    PageBench bench;
    // This is the journal folder handed to createPages. make() overwrites it with every folder
    // that JournalPage::journalFolderUsed reports, so tests can check what is written back.
    QString journal;
    FixedClock clock;

    // Pages made from this context read the computer time from clock, so every date text depends
    // only on clock.local.
    PageContext context() { return bench.context(&clock); }
};

// Builds the switches for the three optional menu rows: qualification interval, AVE control and
// PID factors.
ControlOptions options(bool qualification, bool ave, bool pid)
{
    ControlOptions o;
    o.qualification = qualification;
    o.ave = ave;
    o.pid = pid;
    return o;
}

} // namespace

// init() makes a new Station for each test, and make() builds the window on it. cleanup() deletes
// the window first and then the station whose context its pages use. Every test first calls
// make().
class TestSettings : public QObject
{
    Q_OBJECT

    Station *m_area = nullptr;
    // Command numbers of the requests the pages sent, as recorded by the station's bench.
    QList<int> sent() const { return m_area->bench.commands(); }
    ControlWindow *m_window = nullptr;

    QTableWidget *menu() const { return m_window->findChild<QTableWidget *>("menu_tabWidget"); }
    // Returns the window's first child of that page type, or nullptr when there is none.
    template <typename Page>
    Page *page() const
    {
        return m_window->findChild<Page *>();
    }
    // The pages that can be seen at the moment.
    QList<QWidget *> visiblePages() const
    {
        QList<QWidget *> pages;
        for (int row = 0; row < ControlWindow::RowCount; ++row) {
            QWidget *p = m_window->rowPage(row);
            if (p && p->isVisible() && !pages.contains(p))
                pages << p;
        }
        return pages;
    }
    // Connects after createPages() so that every folder the journal page reports is copied into
    // the station, which lets tests see the write-back.
    void make(const ControlOptions &opts)
    {
        m_window = new ControlWindow;
        m_window->createPages(m_area->context(), m_area->journal, opts);
        connect(m_window->journalPage(), &JournalPage::journalFolderUsed, this,
                [this](const QString &folder) { m_area->journal = folder; });
    }
    // A plain widget in the place of a page that this window does not build
    // itself, to follow the switching of its row.
    QWidget *standIn(int row)
    {
        auto *widget = new QWidget;
        widget->setObjectName(QStringLiteral("standIn%1").arg(row));
        m_window->setRowPage(row, widget);
        return widget;
    }

private slots:
    void initTestCase()
    {
        // Fixes the time zone so texts such as "13.12.2026 09:59:00" do not depend on the machine
        // running the tests.
        useTestTimeZone();
    }
    void init()
    {
        m_area = new Station;
        m_area->clock.local = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        delete m_area;
        m_area = nullptr;
    }

    // Size, minimum and maximum are all 800x435, so the window cannot be resized. The menu has 11
    // rows of height 40, except the IRIG row, which has height 0. The five built pages sit under
    // the "widget" area and stay hidden until chosen.
    void form()
    {
        make(options(true, true, true));
        QCOMPARE(m_window->size(), QSize(800, 435));
        QCOMPARE(m_window->minimumSize(), QSize(800, 435));
        QCOMPARE(m_window->maximumSize(), QSize(800, 435));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("RurodovTarvo. Control"));
        QCOMPARE(menu()->geometry(), QRect(10, 10, 181, 415));
        QCOMPARE(m_window->findChild<QWidget *>("widget")->geometry(), QRect(200, 10, 590, 420));
        QCOMPARE(menu()->columnCount(), 1);
        QCOMPARE(menu()->rowCount(), 11);
        QVERIFY(!menu()->isSortingEnabled());
        QVERIFY(menu()->wordWrap());
        QVERIFY(menu()->horizontalHeader()->isHidden());
        QVERIFY(menu()->verticalHeader()->isHidden());
        const QStringList texts = {"Mode, synchronization", "Offset correction", "Smooth correction",
                                   "RFDEG limit", "1PPS synchronization", "Date and time",
                                   "Qualification interval", "Journal", "AVE control", "IRIG & NTP",
                                   "PID factors"};
        for (int row = 0; row < 11; ++row) {
            QCOMPARE(menu()->item(row, 0)->text(), texts[row]);
            QCOMPARE(menu()->rowHeight(row), row == ControlWindow::IrigRow ? 0 : 40);
        }
        // The pages sit in the page area, hidden until chosen.
        for (QWidget *p : QList<QWidget *>{page<ModePage>(), page<OffsetPage>(),
                                           page<FreqDiffLimitPage>(), page<PpsSyncPage>(),
                                           page<DateTimePage>()}) {
            QCOMPARE(p->parentWidget(), m_window->findChild<QWidget *>("widget"));
            QVERIFY(p->isHidden());
        }
    }

    // The hidden rows follow the options: row 6 without qualification, row 8 without AVE, and row
    // 10 without PID. Row 9 is hidden in every case, so with all options on only {9} stays hidden.
    void rowsFromTheConfiguration_data()
    {
        QTest::addColumn<ControlOptions>("opts");
        QTest::addColumn<QVector<int>>("hidden");
        QTest::newRow("none") << options(false, false, false) << QVector<int>{6, 8, 9, 10};
        QTest::newRow("qualification") << options(true, false, false) << QVector<int>{8, 9, 10};
        QTest::newRow("AVE") << options(false, true, false) << QVector<int>{6, 9, 10};
        QTest::newRow("PID") << options(false, false, true) << QVector<int>{6, 8, 9};
        QTest::newRow("all") << options(true, true, true) << QVector<int>{9};
    }
    void rowsFromTheConfiguration()
    {
        QFETCH(ControlOptions, opts);
        QFETCH(QVector<int>, hidden);
        make(opts);
        for (int row = 0; row < ControlWindow::RowCount; ++row)
            QCOMPARE(menu()->isRowHidden(row), hidden.contains(row));
    }

    // The IRIG row has no page; it cannot be chosen.
    void rowsWithoutAPageCannotBeChosen()
    {
        make(options(true, true, true));
        m_window->myShow_offset();
        for (int row : {9}) {
            QVERIFY(!(menu()->item(row, 0)->flags() & Qt::ItemIsEnabled));
            m_window->on_menu_tabWidget_cellClicked(row);
            QCOMPARE(visiblePages(), QList<QWidget *>{page<OffsetPage>()});
        }
        for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
            QVERIFY(menu()->item(row, 0)->flags() & Qt::ItemIsEnabled);
    }

    void showSlots_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("myShow") << "myShow" << 0 << "SYNCHR_command";
        QTest::newRow("myShow_mode") << "myShow_mode" << 0 << "SYNCHR_command";
        QTest::newRow("myShow_offset") << "myShow_offset" << 1 << "OFFSET_command";
        QTest::newRow("myShow_freqDiff") << "myShow_freqDiff" << 3 << "FREQDIFFlim_command";
        QTest::newRow("myShow_1PPS") << "myShow_1PPS" << 4 << "PPS_SYNC_command";
        QTest::newRow("myShow_dateTime") << "myShow_dateTime" << 5 << "DATETIME_command";
        QTest::newRow("myShow_journal") << "myShow_journal" << 7 << "standIn7";
        QTest::newRow("myShow_sm") << "myShow_sm" << 2 << "standIn2";
        QTest::newRow("myShow_PID") << "myShow_PID" << 10 << "standIn10";
    }
    void showSlots()
    {
        QFETCH(QString, slot);
        QFETCH(int, row);
        QFETCH(QString, pageName);
        make(options(true, true, true));
        for (int r : {2, 6, 7, 8, 10})
            standIn(r);
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->currentRow(), row);
        // Only the row's page is visible, although myShow() went to row 0 first.
        QCOMPARE(visiblePages().size(), 1);
        QCOMPARE(visiblePages().first()->objectName(), pageName);
    }

    // With no optional rows, opening sends three reads in the order given. Only the date/time page
    // starts its periodic update; the 1PPS page starts only when its row is chosen. Both close()
    // and the Escape key hide the window and stop both updates.
    void openingSteps()
    {
        make(options(false, false, false));
        m_window->myShow();
        // The 1PPS offset, the regulator parameters, then the device clock.
        QCOMPARE(sent(), (QList<int>{COMMAND_GET_1PPS_OFFSET, COMMAND_GET_REGULATOR, COMMAND_GET_DATETIME}));
        QVERIFY(page<DateTimePage>()->isUpdating());
        QVERIFY(!page<PpsSyncPage>()->isUpdating());

        // Choosing the 1PPS row starts its reading every ten seconds.
        m_window->myShow_1PPS();
        QVERIFY(page<PpsSyncPage>()->isUpdating());

        // Closing stops both.
        m_window->close();
        QVERIFY(!m_window->isVisible());
        QVERIFY(!page<DateTimePage>()->isUpdating());
        QVERIFY(!page<PpsSyncPage>()->isUpdating());

        // Escape puts the window away the same way.
        m_window->myShow_1PPS();
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!page<DateTimePage>()->isUpdating());
        QVERIFY(!page<PpsSyncPage>()->isUpdating());
    }

    // Clicks on the hidden row 9 and on the out-of-range rows 11 and -1 are all ignored. The
    // offset page stays visible and the current row stays 1.
    void hiddenRowNineChangesNothing()
    {
        make(options(false, false, false));
        m_window->myShow_offset();
        m_window->on_menu_tabWidget_cellClicked(9);
        QCOMPARE(visiblePages(), QList<QWidget *>{page<OffsetPage>()});
        m_window->on_menu_tabWidget_cellClicked(11);
        m_window->on_menu_tabWidget_cellClicked(-1);
        QCOMPARE(visiblePages(), QList<QWidget *>{page<OffsetPage>()});
        QCOMPARE(m_window->currentRow(), 1);
    }

    void developerModeAndThePidRow_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("entering");
        QTest::newRow("leaving") << false << false;
        QTest::newRow("entering, row configured") << true << true;
        QTest::newRow("leaving, row configured") << true << false;
    }
    // The PID row is first made visible and shown. In every row of the data, calling
    // setPidRowVisible afterwards hides or shows the row as asked, whatever the options said, and
    // sends the window back to row 0 with only the mode page visible.
    void developerModeAndThePidRow()
    {
        QFETCH(bool, configured);
        QFETCH(bool, entering);
        make(options(false, false, configured));
        QWidget *pid = standIn(ControlWindow::PidRow);
        m_window->setPidRowVisible(true);
        m_window->myShow_PID();
        QVERIFY(pid->isVisible());

        m_window->setPidRowVisible(entering);
        QCOMPARE(menu()->isRowHidden(ControlWindow::PidRow), !entering);
        QCOMPARE(m_window->currentRow(), 0);
        QCOMPARE(visiblePages(), QList<QWidget *>{page<ModePage>()});
    }

    void pidRowStaysHiddenOutsideDeveloperMode()
    {
        make(options(false, false, false));
        QWidget *pid = standIn(ControlWindow::PidRow);
        m_window->myShow_PID();
        QVERIFY(!pid->isVisible());
        QCOMPARE(m_window->currentRow(), 0);
        m_window->setPidRowVisible(true);
        m_window->myShow_PID();
        QVERIFY(pid->isVisible());
    }

    void avePageNeverShownWhenSwitchedOff()
    {
        make(options(true, false, true));
        for (int r : {2, 7, 10})
            standIn(r);
        QWidget *ave = standIn(ControlWindow::AveRow);
        for (const char *slot : {"myShow", "myShow_mode", "myShow_offset", "myShow_sm", "myShow_freqDiff",
                                 "myShow_1PPS", "myShow_dateTime", "myShow_journal", "myShow_PID"}) {
            QVERIFY(QMetaObject::invokeMethod(m_window, slot));
            QVERIFY2(!ave->isVisible(), slot);
        }
        m_window->on_menu_tabWidget_cellClicked(ControlWindow::AveRow);
        QVERIFY(!ave->isVisible());
    }

    // setConfiguredPlacement only stores the position and the folder. The first myShow() moves the
    // window there and creates the folder. After the operator moves the window, later openings
    // keep the new position, and storedPosition() follows it.
    void firstOpeningPlacesTheWindow()
    {
        QTemporaryDir root;
        const QString journal = root.filePath("journals/device");
        make(options(false, false, false));
        m_window->setConfiguredPlacement(QPoint(130, 70), journal);
        // Before the first opening the configured values are kept as they are.
        QCOMPARE(m_window->storedPosition(), QPoint(130, 70));
        QCOMPARE(m_window->journalFolder(), journal);
        QVERIFY(!QDir(journal).exists());

        m_window->myShow();
        QCOMPARE(m_window->pos(), QPoint(130, 70));
        QVERIFY(QDir(journal).exists());
        QCOMPARE(m_window->journalFolder(), journal);

        // The operator moves it; later openings leave it there.
        m_window->move(220, 160);
        m_window->close();
        m_window->myShow();
        QCOMPARE(m_window->pos(), QPoint(220, 160));
        QCOMPARE(m_window->storedPosition(), QPoint(220, 160));
    }

    void journalFolderThatCannotBeMade()
    {
        QTemporaryDir root;
        // A plain file named "file" means "file/journal" cannot be created.
        QFile blocker(root.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        make(options(false, false, false));
        m_window->setConfiguredPlacement(QPoint(0, 0), root.filePath("file/journal"));
        m_window->myShow();
        // The window falls back to the station's journal folder, while the configured position is
        // still applied.
        QCOMPARE(m_window->journalFolder(), m_area->journal);
        QCOMPARE(m_window->pos(), QPoint(0, 0));
    }

    // Without a configured folder the journal goes into the device link's
    // folder (the log folder), never into the working directory; a folder
    // the operator types and downloads into is the one written back.
    void journalFolderDefaultAndTyped()
    {
        // The station's folder stands for the device link's log folder. An empty configured folder
        // makes the journal page use it. After an upload, a folder the operator typed becomes the
        // window's journal folder.
        QTemporaryDir root;
        m_area->journal = root.filePath("log");
        make(options(false, false, false));
        m_window->setConfiguredPlacement(QPoint(0, 0), QString());
        m_window->myShow();
        auto *journal = page<JournalPage>();
        QCOMPARE(journal->folder(), root.filePath("log"));
        QCOMPARE(journal->findChild<QLineEdit *>("jour_location_lineEdit")->text(), root.filePath("log"));

        const QString typed = root.filePath("typed");
        QVERIFY(QDir().mkpath(typed));
        journal->findChild<QLineEdit *>("jour_location_lineEdit")->setText(typed);
        journal->findChild<QPushButton *>("jour_upload_pBtn")->click();
        QCOMPARE(m_window->journalFolder(), typed);
    }

    // The notifications reach the pages that show them.
    void relays()
    {
        make(options(false, false, false));
        m_window->myShow();

        ADJ_STATE record;
        record.Offset = 2.5e-12f;
        record.Trend = -1e-16f;
        m_area->bench.state.takeAdjState(record);
        QCOMPARE(page<OffsetPage>()->findChild<QLineEdit *>("freq_curOffset_line")->text(),
                 QString::number(2.5e-12f, 'g', 6));

        PpsReading pps;
        pps.delay = 999999000;
        pps.status[1] = 1;
        m_area->bench.state.takePps(pps);
        QCOMPARE(page<PpsSyncPage>()->findChild<QLabel *>("pps_currentOffset_lbl")->text(),
                 QStringLiteral("-1000"));

        RegulatorReading regulator;
        regulator.limit = 3e-11f;
        m_area->bench.state.takeRegulator(regulator);
        QCOMPARE(page<FreqDiffLimitPage>()->findChild<QLineEdit *>("fDiffLim_curValue_line")->text(),
                 QString::number(3e-11f, 'g', 6));

        ClockReading clock;
        clock.when = QDateTime(QDate(2026, 12, 13), QTime(9, 59, 0));
        m_area->bench.state.takeClock(clock);
        QCOMPARE(page<DateTimePage>()->findChild<QLabel *>("timeOfLastUpdate_label")->text(),
                 QStringLiteral("Last update: \n13.12.2026 09:59:00"));

        ADJ_CMD_STATE estimating;
        estimating.syncState = 1;
        estimating.initEstimation = 6000;
        // The link is reported as up before the command state. A nonzero initEstimation in sync
        // state 1 then disables the mode page's controls, and 0 enables them again.
        m_area->bench.state.takeLinkState(true);
        m_area->bench.state.takeCmdState(estimating);
        QVERIFY(!page<ModePage>()->findChild<QWidget *>("widget")->isEnabled());
        estimating.initEstimation = 0;
        m_area->bench.state.takeCmdState(estimating);
        QVERIFY(page<ModePage>()->findChild<QWidget *>("widget")->isEnabled());

        // The device report naming '2' must check channel 2's master button.
        reportDevice(m_area->bench.state, '2', 1, {0, 1, 0, 0}, {0, 3, 0, 0});
        QVERIFY(page<ModePage>()->findChild<QRadioButton *>("chan2_master_rBtn")->isChecked());

        // Every page gives the device its commands itself, the clock read of
        // the date/time page too.
        m_area->bench.sent.clear();
        page<PpsSyncPage>()->findChild<QPushButton *>("pps_sync_pBtn")->click();
        page<DateTimePage>()->findChild<QPushButton *>("updateCurDateTime_pBtn")->click();
        QCOMPARE(sent(), (QList<int>{COMMAND_1PPS_SYNC, COMMAND_GET_DATETIME}));
    }

    // The journal page follows the link's download reports, takes the
    // configured folder at the first opening, and hands a chosen folder back
    // for the write-back; the PID page shows the link's factors.
    void journalAndPidRelays()
    {
        QTemporaryDir root;
        const QString configured = root.filePath("journals");
        make(options(false, false, true));
        m_window->setConfiguredPlacement(QPoint(0, 0), configured);
        m_window->myShow_journal();
        auto *journal = page<JournalPage>();
        QVERIFY(journal->isVisible());
        QCOMPARE(journal->findChild<QLineEdit *>("jour_location_lineEdit")->text(), configured);

        m_area->bench.sent.clear();
        journal->findChild<QPushButton *>("jour_upload_pBtn")->click();
        QCOMPARE(sent(), QList<int>{COMMAND_GET_HISTORY});
        QCOMPARE(m_area->journal, configured);
        QCOMPARE(m_window->journalPage(), journal);
        journal->setNumberOfJournalRec(4);
        journal->setNumberOfReadyRec(4);
        QCOMPARE(journal->findChild<QLabel *>("jour_label")->text(), QStringLiteral("Successfully loaded!"));
        journal->historyDownloadFailed();
        QCOMPARE(journal->findChild<QLabel *>("jour_label")->text(), QStringLiteral("Loading failed!"));

        m_window->setPidRowVisible(true);
        m_window->myShow_PID();
        RegulatorReading regulator;
        regulator.p = 0.25f;
        regulator.i = 1.5f;
        m_area->bench.state.takeRegulator(regulator);
        QCOMPARE(page<PidPage>()->findChild<QLineEdit *>("integral_current_line")->text(),
                 QStringLiteral("1.5"));
    }

    // The smooth correction page: the device's offset in, the run's reports
    // in, the stop request out, and the new offset on to the offset page.
    void smoothCorrectionRelays()
    {
        make(options(false, false, false));
        m_window->myShow_sm();
        auto *smooth = page<SmoothPage>();
        QVERIFY(smooth->isVisible());
        ADJ_STATE record;
        record.Offset = 2e-12f;
        m_area->bench.state.takeAdjState(record);
        QCOMPARE(smooth->findChild<QLineEdit *>("sm_freqCurOffset_line")->text(), QString::number(2e-12f, 'g', 6));

        m_area->bench.sent.clear();
        smooth->findChild<QLineEdit *>("sm_freqNewOffset_line")->setText("5e-12");
        smooth->findChild<QPushButton *>("sm_apply_pBtn")->click();
        smooth->findChild<QPushButton *>("ok_pBtn")->click();
        QCOMPARE(sent(), QList<int>{COMMAND_SMART_CONTROL});
        QCOMPARE(m_area->bench.sent[0].get<request::Steering>().targetOffset, 5e-12);
        QCOMPARE(m_window->smoothPage(), smooth);
        QCOMPARE(page<OffsetPage>()->findChild<QLineEdit *>("freq_curOffset_line")->text(),
                 QStringLiteral("5e-12"));

        smooth->updateSmartControlIteration(1);
        QCOMPARE(smooth->findChild<QLabel *>("currentIter_lbl")->text(), QStringLiteral("Iteration: 1"));
        smooth->findChild<QPushButton *>("cancel_pBtn")->click();
        QCOMPARE(m_area->bench.steeringStops, 1);
        smooth->smartControlIsFinished();
        QVERIFY(!smooth->isRunning());
    }

    // Choosing the AVE row starts the AVE page's refresh, and closing the window stops it.
    void closingStopsTheAveRefresh()
    {
        make(options(false, true, false));
        m_window->myShow();
        m_window->on_menu_tabWidget_cellClicked(ControlWindow::AveRow);
        QVERIFY(page<AvePage>()->isRefreshing());
        m_window->close();
        QVERIFY(!page<AvePage>()->isRefreshing());
    }

    // translate() emits translateWidgets exactly once. A warning already shown keeps its text, and
    // the title and menu texts stay as set.
    void translateReachesThePages()
    {
        make(options(false, false, false));
        auto *warning = page<OffsetPage>()->findChild<QLabel *>("freq_warning_lbl");
        auto *entry = page<OffsetPage>()->findChild<QLineEdit *>("freq_newOffset_line");
        entry->setText("bad");
        emit entry->editingFinished();
        QSignalSpy spread(m_window, &ControlWindow::translateWidgets);
        m_window->translate();
        QCOMPARE(spread.size(), 1);
        QCOMPARE(warning->text(), QStringLiteral("Incorrect value!"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("RurodovTarvo. Control"));
        QCOMPARE(menu()->item(9, 0)->text(), QStringLiteral("IRIG & NTP"));
    }

    // A second createPages deletes the earlier pages (the QPointer becomes null) and leaves one
    // mode page. Opening then sends the same three reads, so the new pages are the ones wired to
    // the window.
    void createPagesAgainReplacesThePages()
    {
        make(options(false, false, false));
        QPointer<ModePage> first = page<ModePage>();
        m_window->createPages(m_area->context(), m_area->journal, options(false, false, false));
        QVERIFY(first.isNull());
        QCOMPARE(m_window->findChildren<ModePage *>().size(), 1);
        m_area->bench.sent.clear();
        m_window->myShow();
        QCOMPARE(sent(), (QList<int>{COMMAND_GET_1PPS_OFFSET, COMMAND_GET_REGULATOR, COMMAND_GET_DATETIME}));
    }
};

// Generates main() for this test class. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestSettings)
#include "tst_controlwindow.moc"
