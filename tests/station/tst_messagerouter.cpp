// The message router's limit on fault lines the link meets over and over:
// the first is written, the same line within a minute is counted, and one
// line a minute tells the count; the operator's own commands are answered
// every time. Fed from a device link on the simulator whose replies lack
// their start byte, on a clock the test moves.

#include "linkbench.h"
#include "messagelog.h"
#include "messagerouter.h"
#include "repeatlimiter.h"
#include "steppingclock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMessageRouter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    SteppingClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(8, 13, 0), Qt::UTC)};

private slots:
    // The message log's lines and file name carry the local time.
    void initTestCase() { qputenv("TZ", "UTC"); }

    void faultLinesAreCountedNotRepeated()
    {
        LinkBench bench;
        QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
        MessageLog log(m_folder.path(), m_clock);
        MessageRouter router(&log, m_clock);
        QStringList lines;
        connect(&router, &MessageRouter::line, this, [&lines](const QString &text) { lines << text; });
        connect(&bench.link(), &DeviceLink::outcome, &router, &MessageRouter::takeOutcome);
        const auto read = [&bench] { return bench.link().readStatusRecord(DeviceLink::StatusRecord::Detect); };
        const auto step = [this](int seconds) { m_clock.utc = m_clock.utc.addSecs(seconds); };

        QVERIFY(bench.fault("P10", "badstart"));
        QCOMPARE(read(), 3);
        QCOMPARE(lines, QStringList{"no 0x01 at start"});
        for (int i = 0; i < 5; ++i) {
            step(9);
            QCOMPARE(read(), 3);
        }
        // An operator's command that fails is answered every time.
        QVERIFY(bench.fault("m10", "silent"));
        bench.run(COMMAND_FREQ_OFFSET);
        bench.run(COMMAND_FREQ_OFFSET);
        QCOMPARE(lines, (QStringList{"no 0x01 at start", "New frequency offset command failed!",
                                     "New frequency offset command failed!"}));

        // The minute ends: one line with the count.
        step(15);
        router.writeRepeatCounts();
        QCOMPARE(lines.mid(3), QStringList{"no 0x01 at start (5 more in the last minute)"});
        // The next minute is counted the same way.
        QCOMPARE(read(), 3);
        step(60);
        router.writeRepeatCounts();
        QCOMPARE(lines.mid(4), QStringList{"no 0x01 at start (1 more in the last minute)"});
        // A minute without the fault ends the count: the next one is written at once.
        step(60);
        router.writeRepeatCounts();
        QCOMPARE(lines.size(), 5);
        QCOMPARE(read(), 3);
        QCOMPARE(lines.mid(5), QStringList{"no 0x01 at start"});

        // The message log holds what the pane got.
        QFile file(log.currentFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("no 0x01 at start"), 4);
    }

    // A count whose minute ended while no line came is written before the
    // next line, in the order the minutes ended.
    void countsComeBeforeTheNextLine()
    {
        RepeatLimiter limiter(m_clock);
        const MessageLine a{"a", "red", true, true};
        const MessageLine b{"b", "red", true, true};
        QVERIFY(limiter.admit(b));
        m_clock.utc = m_clock.utc.addSecs(1);
        QVERIFY(limiter.admit(a));
        QVERIFY(!limiter.admit(a));
        QVERIFY(!limiter.admit(b));
        QVERIFY(!limiter.admit(b));
        QCOMPARE(limiter.msToNextDue(), qint64(59000));
        m_clock.utc = m_clock.utc.addSecs(70);
        QVERIFY(!limiter.admit(a)); // in the next minute of "a", which began at 61 s
        const QList<MessageLine> due = limiter.takeDue();
        QCOMPARE(due.size(), 2);
        QCOMPARE(due.at(0).text, QStringLiteral("b (2 more in the last minute)"));
        QCOMPARE(due.at(1).text, QStringLiteral("a (1 more in the last minute)"));
        QCOMPARE(due.at(0).colour, QStringLiteral("red"));
        QVERIFY(limiter.takeDue().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessageRouter)
#include "tst_messagerouter.moc"
