// The message pane line, the control-activity label, the daily message log
// and the fixed-width parameter log, byte for byte.

#include "clock.h"
#include "messagelog.h"
#include "messagepane.h"
#include "messagerouter.h"
#include "parameterlog.h"
#include "columns.h"
#include "russiancatalogue.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

class FixedClock : public Clock
{
public:
    QDateTime local;
    QDateTime currentLocal() const override { return local; }
    QDateTime currentUtc() const override { return local.toUTC(); }
};

// The pane's protected geometry, for the test.
class VisiblePane : public QPlainTextEdit
{
public:
    // Whether the last line stands whole inside the visible area.
    bool lastLineVisible() const
    {
        const QTextBlock last = document()->lastBlock();
        const QRectF place = blockBoundingGeometry(last).translated(contentOffset());
        return place.top() >= 0 && place.bottom() <= viewport()->height() + 0.5;
    }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char *const kHeaderFormat =
    "%-9s %-29s %-9s %-9s %-9s %-9s %-14s %-14s %-10s %-10s %-10s %-10s %-9s %-9s %-9s %-9s";
const QStringList kTitles = {"Time",    "Mode",    "Chan1",   "Chan2",   "Chan3", "Chan4", "Offset", "Trend",
                             "Offset1", "Offset2", "Offset3", "Offset4", "ADEV1", "ADEV2", "ADEV3", "ADEV4"};

ParameterSnapshot demoSnapshot()
{
    ParameterSnapshot s;
    s.modeLabel = "SWITCHING mode";
    s.deviceMode = '2';
    s.modeSwitching = "SWITCHING mode";
    s.modeAveraging = "AVERAGING mode";
    const QString cells[4] = {"+", "BACKUP 1", "345 s", "-"};
    for (int i = 0; i < 4; ++i)
        s.channelStatus[i] = cells[i];
    s.adjState.Offset = 1.2e-13f;
    s.adjState.Trend = -3e-17f;
    const float rfd[4] = {2.3e-13f, -4.1e-13f, 7.6e-13f, 0};
    const float adev[4] = {2.1e-12f, 3.4e-12f, 8.9e-12f, 0};
    for (int i = 0; i < 4; ++i) {
        s.adjState.rfd[i] = rfd[i];
        s.varStruct.adev[i] = adev[i];
    }
    return s;
}

} // namespace

class TestLogs : public QObject
{
    Q_OBJECT

    FixedClock m_clock;

private slots:
    void init() { m_clock.local = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 58), Qt::OffsetFromUTC, 3 * 3600); }

    void messagePaneLine()
    {
        const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::LocalTime);
        QCOMPARE(MessagePane::lineHtml(t, "New offset applied: 1e-13", "black"),
                 QStringLiteral("<html><body><p style=\"color:black;\">02.01.26 03:04:05 New offset applied: 1e-13</p></body></html>"));
        // A device text that looks like markup is shown as it is.
        QCOMPARE(MessagePane::lineHtml(t, "Connected to COM3 <A&B>", "red"),
                 QStringLiteral("<html><body><p style=\"color:red;\">02.01.26 03:04:05 Connected to COM3 &lt;A&amp;B&gt;</p></body></html>"));
    }

    // Lines, long ones wrapped, arrive while the operator reads the newest:
    // the newest stays in sight. When they have scrolled back, the pane
    // stays where they are.
    void messagePaneKeepsTheNewestLineInSight()
    {
        VisiblePane pane;
        pane.resize(588, 110);
        QLabel control;
        MessagePane messages(&pane, &control, m_clock);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const QString longLine = QStringLiteral("No desktop notification service answers (The name "
                                                "org.freedesktop.Notifications was not provided by any .service "
                                                "files): alarms are shown in the console only.");
        for (int i = 0; i < 12; ++i) {
            messages.showLine(i % 3 == 1 ? longLine : QStringLiteral("Line %1").arg(i), QStringLiteral("black"));
            QVERIFY2(pane.lastLineVisible(), qPrintable(QStringLiteral("after line %1").arg(i)));
        }
        // Two lines at once, the first wrapped, then the window repainted.
        for (int i = 0; i < 4; ++i) {
            messages.showLine(longLine, QStringLiteral("red"));
            messages.showLine(QStringLiteral("Burst %1").arg(i), QStringLiteral("red"));
            QCoreApplication::processEvents();
            QVERIFY2(pane.lastLineVisible(), qPrintable(QStringLiteral("after burst %1").arg(i)));
        }
        // The window's layout takes a few pixels from the pane (a wider menu
        // bar): the newest lines still come into sight.
        pane.resize(588, 104);
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            messages.showLine(i == 0 ? longLine : QStringLiteral("After the resize %1").arg(i), QStringLiteral("green"));
            QCoreApplication::processEvents();
            QVERIFY2(pane.lastLineVisible(), qPrintable(QStringLiteral("after the resize, line %1").arg(i)));
        }
        pane.verticalScrollBar()->setValue(0);
        messages.showLine(QStringLiteral("While reading back"), QStringLiteral("black"));
        QCOMPARE(pane.verticalScrollBar()->value(), 0);
    }

    void controlLabelFollowsTheFourMessages_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("kind");
        QTest::newRow("steering started") << "" << "Smooth steering is started" << "Smooth Correction is in progress..." << 0
                                          << int(LinkOutcome::SteeringStarted);
        QTest::newRow("steering finished") << "Smooth Correction is in progress..." << "Smooth steering is finished" << ""
                                           << 1 << int(LinkOutcome::SteeringFinished);
        QTest::newRow("phase started") << "" << "Phase correction is started" << "Phase Offset Correction is in progress..."
                                       << 0 << int(LinkOutcome::PhaseCorrectionStarted);
        QTest::newRow("phase finished") << "Phase Offset Correction is in progress..." << "Phase correction is finished"
                                        << "" << 0 << int(LinkOutcome::PhaseCorrectionFinished);
        QTest::newRow("other text") << "Smooth Correction is in progress..." << "New offset applied: 0"
                                    << "Smooth Correction is in progress..." << 0 << int(LinkOutcome::OffsetApplied);
    }

    // The device link's outcome reaches the pane as the console wires it:
    // through the message router, its line shown and the activity followed.
    void controlLabelFollowsTheFourMessages()
    {
        QFETCH(QString, before);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QPlainTextEdit pane;
        QLabel control(before);
        MessagePane messages(&pane, &control, m_clock);
        MessageRouter router(nullptr, m_clock);
        connect(&router, &MessageRouter::line, &messages, &MessagePane::showLine);
        connect(&router, &MessageRouter::outcomeShown, &messages, &MessagePane::followActivity);
        QSignalSpy finished(&messages, &MessagePane::smartControlIsFinished);
        router.takeOutcome(LinkOutcome(LinkOutcome::Kind(kind)));
        QTEST(control.text(), "after");
        QTEST(finished.count(), "finished");
        QVERIFY(pane.toPlainText().endsWith("13.12.26 23:59:58 " + message));
    }

    void paneKeepsAThousandLines()
    {
        QPlainTextEdit pane;
        QLabel control;
        MessagePane messages(&pane, &control, m_clock);
        for (int i = 0; i < 1005; ++i)
            messages.showLine(QString::number(i), "black");
        QCOMPARE(pane.document()->blockCount(), 1000);
        QVERIFY(pane.toPlainText().startsWith("13.12.26 23:59:58 5\n"));
    }

    void messageLogLinesAndDailyFiles()
    {
        QTemporaryDir dir;
        MessageLog log(dir.path(), m_clock);
        log.append("Program started.");
        log.append("Reply text with its own end\r");
        m_clock.local = m_clock.local.addSecs(3); // local midnight passes
        log.append("Программа закрыта.");
        QCOMPARE(readAll(dir.filePath("20261213.log")),
                 QByteArray("23:59:58 Program started.\n23:59:58 Reply text with its own end\r"));
        QCOMPARE(readAll(dir.filePath("20261214.log")), QStringLiteral("00:00:01 Программа закрыта.\n").toUtf8());
        QCOMPARE(log.currentFileName(), dir.filePath("20261214.log"));
    }

    // A log that cannot be written is reported once per run of failures,
    // with its path and the system's reason; a write that works again makes
    // the next failure news. The folder's place is taken by a regular file,
    // which stops root as well as anyone.
    void unwritableLogsAreReportedOncePerRunOfFailures()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath("blocked");
        QFile plain(blocked);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        QStringList reports;
        MessageLog messages(blocked + "/log", m_clock);
        messages.setFailureReport([&reports](const QString &line) { reports << line; });
        ParameterLog parameters(blocked, m_clock);
        parameters.setFailureReport([&reports](const QString &line) { reports << line; });
        const QByteArray header = parameterHeader(kHeaderFormat, kTitles);
        for (int i = 0; i < 3; ++i) {
            messages.append("lost");
            parameters.write(header, demoSnapshot());
        }
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports[0], "Cannot write the message log " + QDir::toNativeSeparators(blocked + "/log/20261213.log")
                                 + ": Not a directory");
        QCOMPARE(reports[1], "Cannot write the parameter log "
                                 + QDir::toNativeSeparators(blocked + "/Parameters/20261213.log") + ": Not a directory");

        // Writable again, then not: one more report each.
        QVERIFY(QFile::remove(blocked));
        QVERIFY(QDir().mkpath(blocked + "/log"));
        messages.append("kept");
        parameters.write(header, demoSnapshot());
        QCOMPARE(reports.size(), 2);
        QVERIFY(readAll(blocked + "/log/20261213.log").endsWith("kept\n"));
        QVERIFY(QDir(blocked).removeRecursively());
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        messages.append("lost again");
        parameters.write(header, demoSnapshot());
        QCOMPARE(reports.size(), 4);
    }

    void parameterHeaderAndRow()
    {
        QCOMPARE(parameterHeader(kHeaderFormat, kTitles),
                 QByteArray("Time      Mode                          Chan1     Chan2     Chan3     Chan4     Offset         "
                            "Trend          Offset1    Offset2    Offset3    Offset4    ADEV1     ADEV2     ADEV3     ADEV4    \n"));
        QCOMPARE(parameterRow("12:34:56", demoSnapshot()),
                 QByteArray("12:34:56  SWITCHING mode                +         BACKUP 1  345 s     -         1.2e-13        "
                            "-3e-17         2.3e-13    -4.1e-13   7.6e-13    0          2.1e-12   3.4e-12   8.9e-12   0         \n"));
    }

    // The header and the rows line up on screen in both languages: every
    // field starts at the same character column, although Cyrillic letters
    // take two bytes each. Russian texts from the console's catalogue.
    void parameterColumnsAlignedInBothLanguages_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void parameterColumnsAlignedInBothLanguages()
    {
        QFETCH(bool, russian);
        std::unique_ptr<RussianCatalogue> catalogue;
        if (russian) {
            catalogue = std::make_unique<RussianCatalogue>();
            QVERIFY(catalogue->loaded());
        }
        // The status cells as the main window shows them in that language.
        const auto tr = [](const char *context, const char *text) { return QCoreApplication::translate(context, text); };
        ParameterSnapshot s = demoSnapshot();
        s.english = !russian;
        s.modeSwitching = tr("DeviceState", "SWITCHING mode");
        s.modeAveraging = tr("DeviceState", "AVERAGING mode");
        s.modeLabel = s.modeSwitching;
        const QString backup = russian ? QStringLiteral("РЕЗЕРВ 1") : QStringLiteral("BACKUP 1");
        const QString counting = russian ? QStringLiteral("345 с") : QStringLiteral("345 s");
        const QStringList cells = {"+", backup, counting, "E"};
        for (int i = 0; i < 4; ++i)
            s.channelStatus[i] = cells[i];
        ParameterSnapshot averaging = s;
        averaging.deviceMode = '1';
        averaging.modeLabel = s.modeAveraging;

        const QByteArray header = parameterHeader();
        QVERIFY(header.endsWith('\n'));
        QCOMPARE(QString::fromUtf8(header).contains(QStringLiteral("Время")), russian);
        const QByteArray switching = parameterRow("12:34:56", s);
        const QByteArray averaged = parameterRow("12:34:56", averaging);

        // Field starts in characters: time 10, mode 30, channels 4 x 10,
        // offset and trend 15, offsets 4 x 11, deviations 4 x 10.
        const QVector<int> starts = columnStarts({10, 30, 10, 10, 10, 10, 15, 15, 11, 11, 11, 11, 10, 10, 10, 10});
        for (const QByteArray &line : {header, switching, averaged}) {
            const QString text = QString::fromUtf8(line);
            const QString why = misalignedColumn(text, starts);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        QCOMPARE(QString::fromUtf8(switching).mid(10, 30).trimmed(), s.modeSwitching);
        QCOMPARE(QString::fromUtf8(averaged).mid(10, 30).trimmed(), s.modeAveraging);
        QCOMPARE(QString::fromUtf8(switching).mid(50, 10).trimmed(), backup);

        // The written byte widths: a back-up cell in Russian takes 16 bytes,
        // the mode field 30 bytes plus one per Cyrillic letter.
        const int modeBytes = 30 + s.modeSwitching.toUtf8().size() - s.modeSwitching.size();
        QCOMPARE(switching.mid(10, modeBytes), padText(s.modeSwitching, 30));
        QCOMPARE(switching.mid(10 + modeBytes + 10, russian ? 16 : 10).trimmed(), backup.toUtf8());
        if (russian) {
            QCOMPARE(padText(backup, 10).size(), 16);
            QVERIFY(modeBytes > 30);
        }
    }

    void parameterFileHeaderOnceAndNoRowBeforeTheFirstRecord()
    {
        QTemporaryDir dir;
        ParameterLog log(dir.path(), m_clock); // 23:59:58 at +03:00 is 20:59:58 UTC
        const QByteArray header = parameterHeader(kHeaderFormat, kTitles);
        ParameterSnapshot none = demoSnapshot();
        none.modeLabel.clear();
        log.write(header, none);
        const QString file = dir.path() + "//Parameters//20261213.log";
        QCOMPARE(log.currentFileName(), file);
        QCOMPARE(readAll(file), header);

        // A second start on the same UTC day appends rows, no second header.
        ParameterLog again(dir.path(), m_clock);
        again.write(header, demoSnapshot());
        again.write(header, demoSnapshot());
        const QByteArray text = readAll(file);
        QCOMPARE(text.count("Time "), 1);
        QCOMPARE(text.count("\n"), 3);
        QVERIFY(text.endsWith(parameterRow("20:59:58", demoSnapshot())));
    }

    // The rows follow the interface language: after a switch the next row
    // comes under a new header in the new language, so no header stands over
    // rows of the other language. A restart in the language of the file's
    // last header adds none; a restart in the other one does.
    void newHeaderAfterALanguageSwitch()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + "//Parameters//20261213.log";
        ParameterSnapshot english = demoSnapshot();
        ParameterSnapshot russian = demoSnapshot();
        russian.english = false;
        const QByteArray englishHeader = parameterHeader();
        QByteArray russianHeader;
        {
            ParameterLog log(dir.path(), m_clock);
            log.write(englishHeader, english);
            log.write(englishHeader, english);
            RussianCatalogue catalogue;
            QVERIFY(catalogue.loaded());
            russianHeader = parameterHeader();
            russian.modeSwitching = QCoreApplication::translate("DeviceState", "SWITCHING mode");
            log.write(russianHeader, russian);
            log.write(russianHeader, russian);
        }
        QVERIFY(QString::fromUtf8(russianHeader).startsWith(QStringLiteral("Время")));
        ParameterLog sameLanguage(dir.path(), m_clock);
        sameLanguage.write(russianHeader, russian);
        ParameterLog otherLanguage(dir.path(), m_clock);
        otherLanguage.write(englishHeader, english);

        const QByteArray englishRow = parameterRow("20:59:58", english);
        const QByteArray russianRow = parameterRow("20:59:58", russian);
        QVERIFY(englishRow != russianRow);
        QCOMPARE(readAll(file), englishHeader + englishRow + englishRow + russianHeader + russianRow + russianRow
                                    + russianRow + englishHeader + englishRow);
    }
};

QTEST_MAIN(TestLogs)
#include "tst_logs.moc"
