// The console against the simulator as an operator meets it: a phase
// correction queued behind a journal download on a line at 115200 baud, a
// device that falls silent (the cable pulled), and a link that is down while
// the operator gives commands.

#include "../control/controltesthelpers.h"
#include "apppaths.h"
#include "avepage.h"
#include "devicelink.h"
#include "devicestate.h"
#include "connectdialog.h"
#include "journalpage.h"
#include "mainwindow.h"
#include "messagerouter.h"
#include "station.h"
#include "offsetpage.h"
#include "controlwindow.h"
#include "simprocess.h"
#include "statuspalettes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestMainWindowDevice : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MainWindow> m_window;
    // The link's message lines as they reach the GUI thread, with the time
    // they arrived.
    QStringList m_lines;
    QList<qint64> m_lineTimes;
    QElapsedTimer m_clock;

    ControlWindow *control() const { return m_window->findChild<ControlWindow *>(); }
    template <typename T>
    T *find(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    QString pane() const { return find<QPlainTextEdit>("plainTextEdit")->toPlainText(); }
    // The day's message log (the only file of the log folder).
    QByteArray messageLog() const
    {
        const QDir folder(m_root->filePath("log"));
        const QStringList files = folder.entryList({"*.log"}, QDir::Files);
        QFile file(folder.filePath(files.value(0)));
        return files.size() == 1 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int lineIndex(const QString &text) const { return m_lines.indexOf(text); }

    void startConsole(const QStringList &simArgs, const QByteArray &state = QByteArray())
    {
        m_sim = std::make_unique<SimProcess>();
        if (!state.isEmpty())
            m_sim->setStateJson(state);
        QVERIFY2(m_sim->start(simArgs), qPrintable(m_sim->errorString()));
        m_root = std::make_unique<QTemporaryDir>();
        AppPaths::setAppDirForTesting(m_root->filePath("bin"));
        QDir().mkpath(m_root->filePath("config"));
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", m_sim->linkPath());
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Settings/AVE", 1);
        ini.sync();
        m_window = std::make_unique<MainWindow>();
        m_clock.start();
        // The lines of the message pane, as they come.
        connect(&m_window->station()->messages(), &MessageRouter::line, this, [this](const QString &text) {
            m_lines << text;
            m_lineTimes << m_clock.elapsed();
        });
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Connected to"), 10000);
    }

    void pressPhaseCorrection(int nanoseconds)
    {
        auto *page = control()->findChild<OffsetPage *>();
        auto *change = page->findChild<QPushButton *>("phase_pBtn");
        change->click(); // edit
        page->findChild<QSpinBox *>("phase_newOffset_sBox")->setValue(nanoseconds);
        page->findChild<QComboBox *>("phase_cBox")->setCurrentIndex(0); // ns
        change->click(); // explain
        page->findChild<QDialogButtonBox *>("phase_btnBox")->button(QDialogButtonBox::Ok)->click();
    }

    void pressFrequencyOffset(const QString &value)
    {
        auto *page = control()->findChild<OffsetPage *>();
        page->findChild<QLineEdit *>("freq_newOffset_line")->setText(value);
        page->findChild<QDialogButtonBox *>("freq_btnBox")->button(QDialogButtonBox::Ok)->click();
    }

    bool looksStale() const
    {
        const StatusPalettes palettes;
        const QColor grey = palettes.idle.color(QPalette::Base);
        for (const char *name : {"lineEdit_stat", "lineEdit_stat1", "lineEdit_chan1"}) {
            if (find<QLineEdit>(name)->palette().color(QPalette::Base) != grey)
                return false;
        }
        return true;
    }

private slots:
    void cleanup()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        AppPaths::setAppDirForTesting(QString());
        m_root.reset();
        m_sim.reset();
        m_lines.clear();
        m_lineTimes.clear();
    }

    // Command 2 waits behind an 810-record journal (about 5 s at 115200
    // baud) longer than the 2 s correction lasts: its end is announced 2 s
    // after it started, never before.
    void phaseCorrectionQueuedBehindAJournal()
    {
        startConsole({"--pace"}, R"({"journal": {"count": 810, "newest": 400}})");
        QTemporaryDir journals;
        auto *journal = control()->findChild<JournalPage *>();
        journal->findChild<QLineEdit *>("jour_location_lineEdit")->setText(journals.path());
        journal->findChild<QPushButton *>("jour_upload_pBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->loggedCommands().contains("G-0"), 10000);

        pressPhaseCorrection(2);
        QTRY_VERIFY_WITH_TIMEOUT(m_lines.contains("History has been downloaded"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_lines.contains("Phase correction is started"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_lines.contains("Phase correction is finished"), 10000);
        const int started = lineIndex("Phase correction is started");
        const int finished = lineIndex("Phase correction is finished");
        QVERIFY2(finished > started, qPrintable(m_lines.join('\n')));
        const qint64 lasted = m_lineTimes[finished] - m_lineTimes[started];
        qInfo("the correction was announced finished %lld ms after its start", lasted);
        QVERIFY2(lasted >= 1900, qPrintable(QString::number(lasted)));
        QVERIFY(find<QLabel>("label_control")->text().isEmpty());
    }

    // The parameter log's row comes from the device state, not from the
    // window: with the window hidden and its status texts wiped, the row is
    // the one written while it was shown (the time column aside).
    void parameterRowWithoutTheWindow()
    {
        startConsole({});
        QTRY_VERIFY_WITH_TIMEOUT(!find<QLabel>("label_mode")->text().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!find<QLineEdit>("lineEdit_stat1")->text().isEmpty(), 10000);
        Station *station = m_window->station();
        station->writeParameters();
        m_window->hide();
        find<QLabel>("label_mode")->clear();
        for (const char *name : {"lineEdit_stat1", "lineEdit_stat2", "lineEdit_stat3", "lineEdit_stat4"})
            find<QLineEdit>(name)->clear();
        station->writeParameters();

        QDir parameters(m_root->filePath("log/Parameters"));
        const QStringList files = parameters.entryList(QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        QFile file(parameters.filePath(files.last()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = file.readAll().split('\n');
        QVERIFY(rows.size() >= 3);  // ..., shown, hidden, nothing after the last line end
        const QByteArray shown = rows.at(rows.size() - 3);
        const QByteArray hidden = rows.at(rows.size() - 2);
        QCOMPARE(hidden.mid(10), shown.mid(10));
        QVERIFY2(shown.mid(10, 30).trimmed() == m_window->deviceState().modeLabel().toUtf8(), shown.constData());
    }

    // A silent device: from the first unanswered status read the cells turn
    // grey, the title says the device does not answer and one red line says
    // so, within 11 s of pulling the cable; when it answers again, one green
    // line says after how long, and the day's message log keeps both.
    void pulledCableShowsStaleCells()
    {
        startConsole({});
        QTRY_COMPARE_WITH_TIMEOUT(find<QLineEdit>("lineEdit_stat")->text(), QStringLiteral("Synchronization OK"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(find<QLineEdit>("lineEdit_stat1")->text(), QStringLiteral("+"), 10000);
        const QString paneBefore = pane();
        const QString title = m_window->windowTitle();
        QVERIFY(title.contains("Connected to "));

        QVERIFY(m_sim->control("silence 40"));
        QElapsedTimer pulled;
        pulled.start();
        QTRY_VERIFY_WITH_TIMEOUT(looksStale(), 15000);
        const qint64 seconds = pulled.elapsed();
        qInfo("stale cells %lld ms after the cable was pulled", seconds);
        QVERIFY2(seconds <= 11500, qPrintable(QString::number(seconds)));
        QVERIFY(find<QLineEdit>("lineEdit_stat")->text() != QStringLiteral("Synchronization OK"));
        QString noReply = title;
        noReply.replace("Connected to ", "No reply from ");
        QCOMPARE(m_window->windowTitle(), noReply);
        const QString added = pane().mid(paneBefore.size());
        QCOMPARE(added.count("The device does not answer"), 1);
        // The red line is there whatever the debug level (0 here).
        QCOMPARE(m_window->config().DEBUG_LEVEL, 0);

        // The next missed reads add no further line.
        QTest::qWait(11500);
        QCOMPARE(pane().mid(paneBefore.size()).count("The device does not answer"), 1);
        QCOMPARE(m_window->windowTitle(), noReply);

        // Plugged back: the cells are current again.
        QVERIFY(m_sim->control("clear"));
        QTRY_COMPARE_WITH_TIMEOUT(find<QLineEdit>("lineEdit_stat")->text(), QStringLiteral("Synchronization OK"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!looksStale(), 10000);
        QCOMPARE(m_window->windowTitle(), title);
        const QStringList again = m_lines.filter(QRegularExpression("^The device answers again after \\d+ s\\.$"));
        QCOMPARE(again.size(), 1);
        const QByteArray logged = messageLog();
        QCOMPARE(logged.count("The device does not answer: the values shown are out of date."), 1);
        QVERIFY2(logged.contains(" " + again.first().toUtf8() + "\n"), logged.constData());
    }

    // "Update and connect" while the device is silent: the title and the
    // status field show the search at once, Pause stays usable to stop it,
    // and the pane gets one line when it starts and one when its first
    // attempt finds nothing, however many attempts follow; then one line
    // when it finds the device.
    void searchWhileTheDeviceIsSilent()
    {
        startConsole({});
        QTRY_COMPARE_WITH_TIMEOUT(find<QLineEdit>("lineEdit_stat1")->text(), QStringLiteral("+"), 10000);
        QVERIFY(m_sim->control("silence 60"));
        const int linesBefore = m_lines.size();
        const int probesBefore = m_sim->loggedCommands().count("FN0");
        auto *dialog = m_window->connectDialog();
        dialog->findChild<QPushButton *>("upd_Btn")->click();

        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Looking for the device"), 3000);
        QCOMPARE(find<QLineEdit>("lineEdit_stat")->text(), QStringLiteral("Looking for the device..."));
        QCOMPARE(find<QLineEdit>("lineEdit_stat1")->text(), QStringLiteral("-"));
        QVERIFY(looksStale());
        QVERIFY(dialog->findChild<QPushButton *>("pause_Btn")->isEnabled());
        // Three attempts on the simulator's port at least.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->loggedCommands().count("FN0") >= probesBefore + 3, 20000);
        const QStringList during = m_lines.mid(linesBefore);
        QCOMPARE(during.count("Looking for devices..."), 1);
        QCOMPARE(during.filter(QRegularExpression("^No device answered \\(ports tried: \\d+\\); the search goes on\\.$"))
                     .size(),
                 1);
        QCOMPARE(during.filter("Connected to").size(), 0);

        QVERIFY(m_sim->control("clear"));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Connected to"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(find<QLineEdit>("lineEdit_stat")->text(), QStringLiteral("Synchronization OK"), 10000);
        const QStringList after = m_lines.mid(linesBefore);
        QCOMPARE(after.filter("Connected to").size(), 1);
        QCOMPARE(after.count("Looking for devices..."), 1);
    }

    // With the link paused, OK on a page sends nothing and says so, and a
    // command another sender queues meanwhile never reaches the device, not
    // even after the link is up again.
    void nothingQueuedWhileDisconnectedReachesTheDevice()
    {
        startConsole({});
        QTRY_COMPARE_WITH_TIMEOUT(find<QLineEdit>("lineEdit_stat")->text(), QStringLiteral("Synchronization OK"), 10000);
        auto *dialog = m_window->connectDialog();
        dialog->findChild<QPushButton *>("pause_Btn")->click();
        QVERIFY(!m_window->windowTitle().contains("Connected to"));
        QTest::qWait(1500);

        const QString current = control()->findChild<QLineEdit *>("freq_curOffset_line")->text();
        {
            MessageBoxCatcher boxes;
            pressFrequencyOffset("7e-12");
            QTRY_COMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.texts().first(), QStringLiteral("No connection to the device: nothing was sent."));
        }
        QCOMPARE(control()->findChild<QLineEdit *>("freq_curOffset_line")->text(), current);
        m_window->deviceLink()->submit(COMMAND_DRIFT_OFFSET); // another sender
        QTRY_VERIFY_WITH_TIMEOUT(pane().contains("commands not sent: new frequency drift"), 5000);

        dialog->findChild<QPushButton *>("pause_Btn")->click(); // "Connect"
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Connected to"), 10000);
        QTest::qWait(3000);
        const QStringList sent = m_sim->loggedCommands();
        QVERIFY2(!sent.contains("m10") && !sent.contains("m20"), qPrintable(sent.join(' ')));
    }

    // The Control button reads the device clock once, not twice.
    void controlButtonReadsTheClockOnce()
    {
        startConsole({});
        QTest::qWait(1500);
        const int before = m_sim->loggedCommands().count("T00");
        find<QPushButton>("pushButtonControl")->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->loggedCommands().count("T00") > before, 5000);
        QTest::qWait(2000);
        QCOMPARE(m_sim->loggedCommands().count("T00"), before + 1);
    }

    // The AVE page shows the device's values once the link has read them,
    // not the values of the read before.
    void aveValuesShownWhenRead()
    {
        startConsole({}, R"({"ave": [1e-10, 0, 0, 0]})");
        auto *page = control()->findChild<AvePage *>();
        auto *actual = page->findChild<QLineEdit *>("actualAVE_chan1_line");
        page->update_AVE_curValues();
        QTRY_COMPARE_WITH_TIMEOUT(actual->text(), QStringLiteral("1e-10"), 3000);
        QVERIFY(m_sim->control(R"(set {"ave": [-4e-11, 0, 0, 0]})"));
        page->update_AVE_curValues();
        QTRY_COMPARE_WITH_TIMEOUT(actual->text(), QStringLiteral("-4e-11"), 3000);
    }
};

QTEST_MAIN(TestMainWindowDevice)
#include "tst_mainwindow_device.moc"
