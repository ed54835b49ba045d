// The graph window's sample requests: asked only while the link is up, and
// never piled up while one still waits.

#include "commands.h"
#include "queuelink.h"
#include "samplerequests.h"

#include <QtTest>

class TestSampleRequests : public QObject
{
    Q_OBJECT

private slots:
    void onlyWhileTheLinkIsUp()
    {
        QueueLink link;
        const SampleRequests samples(link.commands());
        link.up = false;
        QVERIFY(!samples.request());
        QCOMPARE(link.queue, QList<int>());
        link.up = true;
        QVERIFY(samples.request());
        QCOMPARE(link.queue, QList<int>{COMMAND_GET_TEMPERATURE});
    }

    // While the device is slow to answer, the ticks do not pile requests up:
    // one waits at a time, behind whatever else is queued.
    void oneWaitsAtATime()
    {
        QueueLink link;
        const SampleRequests samples(link.commands());
        samples.request();
        link.commands().submit(DeviceRequest::plain(COMMAND_GET_DATETIME));
        QVERIFY(!samples.request());
        QVERIFY(!samples.request());
        QCOMPARE(link.queue, (QList<int>{COMMAND_GET_TEMPERATURE, COMMAND_GET_DATETIME}));
        link.queue.removeFirst(); // the link took the first
        QVERIFY(samples.request());
        QCOMPARE(link.queue, (QList<int>{COMMAND_GET_DATETIME, COMMAND_GET_TEMPERATURE}));
    }
};

QTEST_GUILESS_MAIN(TestSampleRequests)
#include "tst_samplerequests.moc"
