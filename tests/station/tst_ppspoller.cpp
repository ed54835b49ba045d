// The 1PPS offset reads that keep the main window's label current: at once
// when the link comes up, then every period while it stays up, never piled up
// behind a read that still waits, nothing while the link is down.

#include "commands.h"
#include "ppspoller.h"
#include "queuelink.h"

#include <QtTest>

class TestPpsPoller : public QObject
{
    Q_OBJECT

private slots:
    void readsWhileTheLinkIsUp()
    {
        QueueLink link;
        link.up = false;
        PpsPoller poller(link.commands());
        poller.start(40);
        QVERIFY(poller.isActive());
        QCOMPARE(PpsPoller::kPeriodMs, 10000);
        // Down: the ticks ask nothing.
        QTest::qWait(150);
        QCOMPARE(link.queue, QList<int>());
        // Up: read at once, without waiting for the tick.
        link.up = true;
        poller.takeLinkState(true);
        QCOMPARE(link.queue, QList<int>{COMMAND_GET_1PPS_OFFSET});
        // The device answers; the next tick reads again.
        link.queue.clear();
        QTRY_COMPARE_WITH_TIMEOUT(link.queue, QList<int>{COMMAND_GET_1PPS_OFFSET}, 1000);
        // A read that waits is not asked again, however many ticks pass.
        const int asked = link.asked;
        QTRY_VERIFY_WITH_TIMEOUT(link.asked >= asked + 3, 1000);
        QCOMPARE(link.queue, QList<int>{COMMAND_GET_1PPS_OFFSET});
        // Down again: nothing more.
        link.up = false;
        link.queue.clear();
        poller.takeLinkState(false);
        QTest::qWait(150);
        QCOMPARE(link.queue, QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestPpsPoller)
#include "tst_ppspoller.moc"
