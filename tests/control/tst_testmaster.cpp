// The test-master run and its window: the checks before a run, the
// switches it asks for, the offsets it takes, its result file and its
// timers, the question before the window closes on a run, with the device's
// answers given by hand.

#include "channelnames.h"
#include "commands.h"
#include "controltesthelpers.h"
#include "testmaster.h"
#include "testmasterrun.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestTestMaster : public QObject
{
    Q_OBJECT

    struct Tool {
        PageBench bench;
        // The device: its mode and the channels' state codes.
        char mode = '2';
        QVector<int> codes = {3, 11, 5, 0};
        bool &linkUp = bench.linkUp;
        FixedClock clock;
        QTemporaryDir root;
        ChannelNames names;
        std::unique_ptr<TestMasterRun> run;
        std::unique_ptr<testMaster> window;
        std::unique_ptr<QSignalSpy> state;
        std::unique_ptr<QSignalSpy> messages;

        // Channel 1 the reference, 2 back-up 1, 3 qualifying, 4 no signal;
        // switching mode.
        Tool()
        {
            report();
            clock.local = QDateTime(QDate(2024, 2, 29), QTime(7, 5, 9));
            names.setNames({"Channel 1", "Channel 2", "Channel 3", "Channel 4"});
            run = std::make_unique<TestMasterRun>(bench.state, names, &clock);
            run->setCommands(bench.context().commands);
            window = std::make_unique<testMaster>(*run, bench.state, names);
            window->setFolder(root.filePath("results"));
            QDir().mkpath(root.filePath("results"));
            state = std::make_unique<QSignalSpy>(run.get(), &TestMasterRun::runningChanged);
            messages = std::make_unique<QSignalSpy>(run.get(), &TestMasterRun::messageLine);
        }
        // The lines for the pane in `colour`.
        QStringList lines(const QString &colour) const
        {
            QStringList texts;
            for (const QList<QVariant> &line : *messages) {
                if (line.at(1).toString() == colour)
                    texts << line.at(0).toString();
            }
            return texts;
        }
        // The status records tell the device's mode and channels.
        void report()
        {
            QVector<int> detect;
            for (int code : codes)
                detect << (code != 0 ? 1 : 0);
            reportDevice(bench.state, mode, 1, detect, codes);
        }
        int sentCount() const { return bench.sent.size(); }
        // The channel of the last switch asked for (1 before any).
        int master() const { return bench.last(COMMAND_SET_MASTER_CHAN).get<request::Channel>().channel; }
        template <typename T>
        T *find(const char *name) const
        {
            return window->findChild<T *>(name);
        }
        QComboBox *box(int n) const { return find<QComboBox>(n == 1 ? "signal1_cBox" : "signal2_cBox"); }
        QStringList items(int n) const
        {
            QStringList names;
            for (int i = 0; i < box(n)->count(); ++i)
                names << box(n)->itemText(i);
            return names;
        }
        void choose(int n, const QString &name)
        {
            box(n)->setCurrentIndex(box(n)->findText(name));
            emit box(n)->activated(box(n)->currentIndex());
        }
        void startStop() { find<QPushButton>("startStop_pBtn")->click(); }
        // Shows the window and starts a run whose second lasts `secondMs`.
        void startRun(int secondMs)
        {
            run->setSecondDuration(secondMs);
            window->myShow();
            startStop();
        }
        QString text(const char *name) const { return find<QLineEdit>(name)->text(); }
        QList<int> commands() const { return bench.commands(); }
        QByteArray resultFile() const
        {
            QFile file(run->resultFileName());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        // The device now has `channel` (1..4) as its reference.
        void referenceIs(int channel)
        {
            for (int &code : codes)
                if (code == 3)
                    code = 11;
            codes[channel - 1] = 3;
            report();
        }
    };

private slots:
    void initTestCase() { useTestTimeZone(); }

    void boxesOfferTheChannelsWithSignal()
    {
        Tool t;
        QCOMPARE(t.items(1), (QStringList{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
        QCOMPARE(t.items(2), (QStringList{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
        t.window->myShow();
        QCOMPARE(t.items(1), (QStringList{"Channel 1", "Channel 2", "Channel 3"}));
        QCOMPARE(t.box(1)->currentText(), QStringLiteral("Channel 1"));
        QCOMPARE(t.items(2), (QStringList{"Channel 2", "Channel 3"}));
        QCOMPARE(t.text("filePath_line"), t.root.filePath("results"));
        // Choosing in one box refills the other without the chosen one,
        // keeping its choice when it is still offered.
        t.choose(2, "Channel 3");
        t.choose(1, "Channel 2");
        QCOMPARE(t.items(2), (QStringList{"Channel 1", "Channel 3"}));
        QCOMPARE(t.box(2)->currentText(), QStringLiteral("Channel 3"));
        t.choose(2, "Channel 1");
        QCOMPARE(t.items(1), (QStringList{"Channel 2", "Channel 3"}));
        QCOMPARE(t.box(1)->currentText(), QStringLiteral("Channel 2"));
        // The reference becomes signal 1 at the next showing.
        t.referenceIs(3);
        t.window->hide();
        t.window->myShow();
        QCOMPARE(t.box(1)->currentText(), QStringLiteral("Channel 3"));
        QCOMPARE(t.items(2), (QStringList{"Channel 1", "Channel 2"}));
        // Renamed channels keep their place.
        t.names.setNames({"GPS", "ГЛОНАСС", "Cs", "H"});
        QCOMPARE(t.box(1)->currentText(), QStringLiteral("Cs"));
        QCOMPARE(t.items(2), (QStringList{"GPS", "ГЛОНАСС"}));
        // An unnamed channel is "Channel n"; a long name shows its beginning.
        t.names.setNames({"  ", "Rubidium standard, hall B", "Cs", "H"});
        QCOMPARE(t.items(2), (QStringList{"Channel 1", "Rubidium stan…"}));
    }

    void startIsRefused_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QVector<int>>("codes");
        const QVector<int> three = {3, 11, 5, 0};
        QTest::newRow("averaging mode") << '1' << 600 << "Switch to reservation mode first!" << true << "results"
                                        << three;
        QTest::newRow("49 s") << '2' << 49 << "Period should be more than 50 seconds!" << true << "results" << three;
        QTest::newRow("0 s") << '2' << 0 << "Period should be more than 50 seconds!" << true << "results" << three;
        QTest::newRow("no link") << '2' << 600 << "No connection to the device: nothing was sent." << false
                                 << "results" << three;
        QTest::newRow("no folder") << '2' << 600 << "Choose the folder of the result files first." << true << ""
                                   << three;
        QTest::newRow("one signal") << '2' << 600
                                    << "Two signals are needed: the device sees fewer than two channels." << true
                                    << "results" << QVector<int>{3, 0, 0, 0};
    }
    void startIsRefused()
    {
        QFETCH(char, mode);
        QFETCH(int, period);
        QFETCH(QString, message);
        QFETCH(bool, linkUp);
        QFETCH(QString, folder);
        QFETCH(QVector<int>, codes);
        Tool t;
        t.linkUp = linkUp;
        t.mode = mode;
        t.codes = codes;
        t.report();
        t.window->myShow();
        t.find<QSpinBox>("period_sBox")->setValue(period);
        t.find<QLineEdit>("filePath_line")->setText(folder.isEmpty() ? QString() : t.root.filePath(folder));
        MessageBoxCatcher boxes;
        t.startStop();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("RurodovTarvo"));
        QCOMPARE(boxes.boxes[0].text, message);
        QCOMPARE(boxes.boxes[0].buttonCount, 1);
        QVERIFY(!t.run->isRunning());
        QCOMPARE(t.sentCount(), 0);
        QCOMPARE(t.state->size(), 0);
        QCOMPARE(t.master(), 1);
    }

    // Signal 1 is the reference, so the first switch goes to signal 2; a
    // signal 1 that is not the reference is switched to itself.
    void startSwitchesAwayFromTheReference_data()
    {
        QTest::addColumn<QString>("signal1");
        QTest::addColumn<QString>("signal2");
        QTest::addColumn<int>("master");
        QTest::newRow("signal 1 is the reference") << "Channel 1" << "Channel 3" << 3;
        QTest::newRow("signal 2 is the reference") << "Channel 2" << "Channel 1" << 2;
    }
    void startSwitchesAwayFromTheReference()
    {
        QFETCH(QString, signal1);
        QFETCH(QString, signal2);
        QFETCH(int, master);
        Tool t;
        t.window->myShow();
        t.choose(1, signal1);
        t.choose(2, signal2);
        t.find<QSpinBox>("period_sBox")->setValue(50);
        t.startStop();
        QVERIFY(t.run->isRunning());
        QCOMPARE(t.commands(), QList<int>{COMMAND_SET_MASTER_CHAN});
        QCOMPARE(t.master(), master);
        QCOMPARE(t.state->size(), 1);
        QCOMPARE(t.state->at(0).at(0).toBool(), true);
        QCOMPARE(t.find<QPushButton>("startStop_pBtn")->text(), QStringLiteral("Stop"));
        QVERIFY(t.find<QGroupBox>("curInfo_groupBox")->isEnabled());
        for (const char *name : {"period_sBox", "signal1_cBox", "signal2_cBox", "filePath_line", "browse_pButton"})
            QVERIFY2(!t.find<QWidget>(name)->isEnabled(), name);
        QCOMPARE(t.run->resultFileName(), t.root.filePath("results/20240229_07_05.txt"));
        QCOMPARE(t.find<QLabel>("curfileName_label")->text(),
                 "File name: " + QDir::toNativeSeparators(t.run->resultFileName()));
        QCOMPARE(t.resultFile(), TestMasterHeader());
        // The switch sent at Start arms no backup check.
        QVERIFY(!t.run->backupTimerActive());
    }

    // A run: the Start switch, two timed switches; one offset taken after each.
    void offsetsAndSigmaPerSwitch()
    {
        Tool t;
        t.startRun(20);
        QCOMPARE(t.master(), 2);
        const float offsets[3] = {1e-12f, 3e-12f, 2e-12f};
        for (int i = 0; i < 3; ++i) {
            const int master = t.master();
            t.referenceIs(master);
            t.clock.local = t.clock.local.addSecs(50);
            t.run->takeMasterResult(true);
            QCOMPARE(t.run->iteration(), i + 1);
            QCOMPARE(t.text("curMaster_line"), QStringLiteral("Channel %1").arg(master));
            QCOMPARE(t.text("curIterNum_line"), QStringLiteral("%1 (50)").arg(i + 1));
            t.run->takeOffset(offsets[i]);
            // A second adjustment record in the same iteration is not taken.
            t.run->takeOffset(9e-12f);
            QCOMPARE(t.text("curOffset_line"), QString::number(offsets[i], 'g', 6));
            if (i < 2) {
                // The period runs out: the next switch goes to the other signal.
                QTRY_COMPARE_WITH_TIMEOUT(t.sentCount(), i + 2, 2000);
                QCOMPARE(t.master(), master == 1 ? 2 : 1);
                QVERIFY(t.run->backupTimerActive());
            }
        }
        QCOMPARE(t.text("curDelta_line"), QString::number(std::sqrt(1.25e-24), 'g', 6));
        const QList<QByteArray> lines = t.resultFile().split('\n');
        QCOMPARE(lines.size(), 5);  // header, three lines, nothing after the last "\n"
        QCOMPARE(lines[0] + '\n', TestMasterHeader());
        QVERIFY2(lines[1].startsWith("1         29.02.24 07:05:59   Channel 2           1e-12               0"),
                 lines[1].constData());
        QVERIFY2(lines[3].startsWith("3         29.02.24 07:07:39   Channel 2           2e-12               1.11803e-12"),
                 lines[3].constData());
        QCOMPARE(t.lines("red"), QStringList());
    }

    // The window shows a long name's beginning; the result file keeps the
    // whole name, and an unnamed channel is "Channel n" in both.
    void resultFileNamesTheChannelInFull()
    {
        Tool t;
        t.names.setNames({"", "Rubidium standard, hall B", "Cs", "H"});
        t.startRun(200);
        QCOMPARE(t.master(), 2);
        t.referenceIs(2);
        t.run->takeMasterResult(true);
        t.run->takeOffset(1e-12f);
        QCOMPARE(t.text("curMaster_line"), QStringLiteral("Rubidium stan…"));
        QVERIFY(t.lines("black").at(0).contains("between Channel 1 and Rubidium standard, hall B every 50 s"));
        const QList<QByteArray> lines = t.resultFile().split('\n');
        QVERIFY2(lines[1].startsWith("1         29.02.24 07:05:09   Rubidium standard, hall B1e-12"), lines[1].constData());
        t.startStop();
    }

    void countdownRunsEverySecond()
    {
        Tool t;
        t.startRun(200);
        t.run->takeMasterResult(true);
        QCOMPARE(t.text("curIterNum_line"), QStringLiteral("1 (50)"));
        QTRY_COMPARE(t.text("curIterNum_line"), QStringLiteral("1 (49)"));
        QTRY_COMPARE(t.text("curIterNum_line"), QStringLiteral("1 (48)"));
    }

    // The Start switch without any result: the run waits until Stop.
    void startWithoutResultWaits()
    {
        Tool t;
        t.startRun(1);
        QTest::qWait(150);
        QCOMPARE(t.commands(), QList<int>{COMMAND_SET_MASTER_CHAN});
        QCOMPARE(t.run->iteration(), 0);
        QVERIFY(t.run->isRunning());
    }

    // 20 s without a result: the device's reference decides.
    void backupCheck_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("the device switched") << true;
        QTest::newRow("the device did not switch") << false;
    }
    void backupCheck()
    {
        QFETCH(bool, switched);
        Tool t;
        t.startRun(20);
        t.referenceIs(2);
        t.run->takeMasterResult(true);
        QTRY_COMPARE_WITH_TIMEOUT(t.sentCount(), 2, 2000); // the timed switch, back to channel 1
        QCOMPARE(t.master(), 1);
        QVERIFY(t.run->backupTimerActive());
        if (switched) {
            // The result was lost, but the device has channel 1 now.
            t.referenceIs(1);
            QTRY_COMPARE(t.run->iteration(), 2);
            QCOMPARE(t.sentCount(), 2);
            QVERIFY(!t.run->backupTimerActive());
        } else {
            // Asked again, and checked again 20 s later.
            QTRY_COMPARE_WITH_TIMEOUT(t.sentCount(), 3, 2000);
            QCOMPARE(t.master(), 1);
            QCOMPARE(t.run->iteration(), 1);
            QVERIFY(t.run->backupTimerActive());
        }
    }

    // A switch that falls due while the link is down is not sent and not
    // counted: the backup check tries it again until the link is back.
    void switchDueWhileTheLinkIsDownWaits()
    {
        Tool t;
        t.startRun(20);
        t.referenceIs(2);
        t.run->takeMasterResult(true);
        t.linkUp = false;
        QTest::qWait(1000 + 2 * 400 + 100);   // the period (50 s), then two backup checks (20 s each)
        QCOMPARE(t.sentCount(), 1);
        QCOMPARE(t.run->iteration(), 1);
        QVERIFY(t.run->backupTimerActive());
        t.linkUp = true;
        QTRY_COMPARE_WITH_TIMEOUT(t.sentCount(), 2, 2000);
        QCOMPARE(t.master(), 1);
        QCOMPARE(t.run->iteration(), 1);
    }

    void failedSwitchWaitsForStop()
    {
        Tool t;
        t.startRun(1);
        t.run->takeMasterResult(false);
        QTest::qWait(150);
        QCOMPARE(t.run->iteration(), 0);
        QCOMPARE(t.sentCount(), 1);
        QVERIFY(t.run->isRunning());
    }

    // The window's close button and Esc ask first while a run goes on:
    // "Cancel" keeps the window and the run, "Stop the test" ends both.
    void closingAsksFirst_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stops");
        QTest::newRow("close, Cancel") << false << "Cancel" << false;
        QTest::newRow("close, Stop the test") << false << "Stop the test" << true;
        QTest::newRow("Esc, Cancel") << true << "Cancel" << false;
        QTest::newRow("Esc, Stop the test") << true << "Stop the test" << true;
    }
    void closingAsksFirst()
    {
        QFETCH(bool, escape);
        QFETCH(QString, answer);
        QFETCH(bool, stops);
        Tool t;
        t.startRun(20);
        t.run->takeMasterResult(true);
        const QString asked = answering(answer, [&t, escape] {
            if (escape)
                QTest::keyClick(t.window.get(), Qt::Key_Escape);
            else
                t.window->close();
        });
        QCOMPARE(asked, QStringLiteral("A test-master run is going on (iteration 1). Closing this window stops it."));
        QCOMPARE(t.run->isRunning(), !stops);
        QCOMPARE(t.window->isVisible(), !stops);
        if (!stops) {
            // The run goes on: the next switch comes.
            QTRY_COMPARE_WITH_TIMEOUT(t.sentCount(), 2, 2000);
            t.startStop();
        }
        QVERIFY(!t.run->isRunning());
        QCOMPARE(t.state->size(), 2);
        QCOMPARE(t.state->at(1).at(0).toBool(), false);
        QCOMPARE(t.run->resultFileName(), QString());
        QCOMPARE(t.find<QPushButton>("startStop_pBtn")->text(), QStringLiteral("Start"));
        QVERIFY(!t.find<QGroupBox>("curInfo_groupBox")->isEnabled());
        QVERIFY(t.find<QWidget>("period_sBox")->isEnabled());
        // The pane hears where the results went.
        const QStringList said = t.lines("black");
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.at(1).startsWith("Test-master stopped after 1 switches; results in "), qPrintable(said.at(1)));
        // No timer of the ended run sends anything, and results after Stop
        // change nothing.
        const int sent = t.sentCount();
        QTest::qWait(500);
        QCOMPARE(t.sentCount(), sent);
        t.run->takeMasterResult(true);
        t.run->takeOffset(1e-12f);
        QCOMPARE(t.run->iteration(), 1);
        // A window without a run closes without a question.
        t.window->show();
        QCOMPARE(answering("Cancel", [&t] { t.window->close(); }), QString());
        QVERIFY(!t.window->isVisible());
    }

    void missingFolderIsCreatedOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("Cancel") << false;
    }
    void missingFolderIsCreatedOnYes()
    {
        QFETCH(bool, yes);
        Tool t;
        const QString folder = t.root.filePath("новая/папка");
        t.window->setFolder(folder);
        t.window->myShow();
        QString asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::Cancel)->click();
            }
        });
        answer.start(5);
        t.startStop();
        QCOMPARE(asked, "The folder " + QDir(folder).absolutePath() + " does not exist. \nWould you like to create it?");
        QCOMPARE(QDir(folder).exists(), yes);
        QCOMPARE(t.run->isRunning(), yes);
        if (yes)
            QCOMPARE(t.resultFile(), TestMasterHeader());
    }

    // The test goes on without its file, and says so once per lost write.
    void unwritableFileIsReported()
    {
        Tool t;
        QVERIFY(QDir().mkpath(t.root.filePath("results/20240229_07_05.txt")));
        t.window->myShow();
        t.startStop();
        QVERIFY(t.run->isRunning());
        QCOMPARE(t.commands(), QList<int>{COMMAND_SET_MASTER_CHAN});
        QCOMPARE(t.lines("red").size(), 1);
        QVERIFY(t.lines("red").at(0).contains("20240229_07_05.txt"));
        t.run->takeMasterResult(true);
        t.run->takeOffset(1e-12f);
        QCOMPARE(t.lines("red").size(), 2);
        QCOMPARE(t.text("curOffset_line"), QStringLiteral("1e-12"));
    }

    // The window's title names the tool, whatever the main window's says.
    void titleNamesTheTestMaster()
    {
        Tool t;
        QCOMPARE(t.window->windowTitle(), QStringLiteral("RurodovTarvo. Test-master"));
        t.window->translate();
        QCOMPARE(t.window->windowTitle(), QStringLiteral("RurodovTarvo. Test-master"));
        QCOMPARE(t.window->minimumSize(), t.window->maximumSize());
    }

private:
    static QByteArray TestMasterHeader()
    {
        return "Iteration Date and time       Master              Offset              Sigma               \n";
    }
};

QTEST_MAIN(TestTestMaster)
#include "tst_testmaster.moc"
