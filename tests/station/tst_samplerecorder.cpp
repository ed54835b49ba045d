// The live samples keep their period whatever the link does: a sample bears
// the time it was asked for, a request takes one reply at most, and what it
// holds of the channels was read since the sample before. A device link on
// the simulator answers; the test decides when a queued request runs (a
// link busy with a slow status read runs it late) and moves the clock.

#include "linkbench.h"
#include "samplerecorder.h"
#include "steppingclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestSampleRecorder : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkBench> m_bench;
    QTemporaryDir m_folder;
    SteppingClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(8, 13, 35), Qt::UTC)};
    QList<DeviceRequest> m_queue;   // what the recorder asked for, not yet run
    std::unique_ptr<SampleRecorder> m_samples;

    DeviceCommands commands()
    {
        DeviceCommands c;
        c.linkUp = [] { return true; };
        c.submitOnce = [this](const DeviceRequest &request) {
            for (const DeviceRequest &queued : qAsConst(m_queue)) {
                if (queued.command == request.command)
                    return false;
            }
            m_queue.append(request);
            return true;
        };
        return c;
    }

    void at(const char *time) { m_clock.utc.setTime(QTime::fromString(QLatin1String(time), "hh:mm:ss.zzz")); }
    // The link runs what is queued now.
    void runQueue()
    {
        while (!m_queue.isEmpty())
            m_bench->run(m_queue.takeFirst());
    }
    QStringList fileTimes() const
    {
        QFile file(m_samples->dataFile().pathFor(m_clock.utc.toLocalTime().date()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList times;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (int i = 1; i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                times << QString::fromLatin1(lines[i].left(8));
        }
        return times;
    }

private slots:
    void init()
    {
        m_bench = std::make_unique<LinkBench>();
        QVERIFY2(m_bench->ok(), qPrintable(m_bench->errorString()));
        QVERIFY(m_bench->setChannelCodes({3, 11, 12, 13}));
        m_queue.clear();
        QDir(m_folder.path()).removeRecursively();
        m_samples = std::make_unique<SampleRecorder>(m_clock, m_folder.filePath("data"), commands());
        m_samples->setPeriod(5);
        m_samples->setCapacity(100);
        connect(&m_bench->link(), &DeviceLink::graphSample, m_samples.get(), &SampleRecorder::takeReply);
    }

    void cleanup()
    {
        m_samples.reset();
        m_bench.reset();
    }

    // A request that waits behind a slow status read is answered 4 s late:
    // the sample still bears its period's time, and the next period's comes
    // 5 s after it, not 1 s.
    void aLateReplyKeepsItsPeriod()
    {
        at("08:13:35.200");
        m_samples->request();
        at("08:13:39.100");
        runQueue();
        at("08:13:40.200");
        m_samples->request();
        runQueue();
        QCOMPARE(fileTimes(), (QStringList{"08:13:35", "08:13:40"}));
    }

    // A reply no request waits for any more (the request of the period was
    // answered already) is left out; a period whose reply never comes is a
    // gap.
    void oneReplyARequest()
    {
        at("08:13:35.200");
        m_samples->request();
        runQueue();
        m_bench->run(COMMAND_GET_TEMPERATURE); // a second reply, asked by no one
        at("08:13:40.200");
        m_samples->request();
        m_queue.clear(); // the link dropped it
        at("08:13:45.200");
        m_samples->request();
        runQueue();
        QCOMPARE(fileTimes(), (QStringList{"08:13:35", "08:13:45"}));
    }

    // The timer asks at the beginning of each period counted on the clock,
    // and the sample bears that beginning.
    void timerAsksAtThePeriodsBeginning()
    {
        at("08:13:37.300");
        m_samples->start();
        auto *timer = m_samples->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 2700 + SampleRecorder::TickDelayMs);
        at("08:13:40.200");
        timer->start(0);
        QTRY_COMPARE(m_queue.size(), 1);
        at("08:13:43.900");
        runQueue();
        QCOMPARE(fileTimes(), QStringList{"08:13:40"});
        QCOMPARE(timer->interval(), 5000); // set at the tick for the next period
    }

    // After a silence the first sample's frequency differences are not the
    // ones from before it: the field says nan (the history reader takes it
    // for a missing value), the temperature is the reply's.
    void firstSampleAfterASilence()
    {
        QCOMPARE(m_bench->link().readStatusRecord(DeviceLink::StatusRecord::AdjState), 1);
        at("08:13:35.200");
        m_samples->request();
        runQueue();
        QVERIFY(m_bench->fault("*", "silent"));
        QCOMPARE(m_bench->link().readStatusRecord(DeviceLink::StatusRecord::Detect), 0);
        QVERIFY(m_bench->fault("*", "none"));
        at("08:14:40.200");
        m_samples->request();
        runQueue();
        const SampleColumns columns = m_samples->history().snapshot();
        QCOMPARE(columns.time.size(), 2);
        QVERIFY(!qIsNaN(columns.rfd[0].at(0)));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(qIsNaN(columns.rfd[std::size_t(i)].at(1)));
            QVERIFY(qIsNaN(columns.rfdeg[std::size_t(i)].at(1)));
        }
        QVERIFY(qAbs(columns.temperature.at(1) - 41.5) < 0.5);
        QFile file(m_samples->dataFile().pathFor(m_clock.utc.toLocalTime().date()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.at(2).mid(40, 20).trimmed(), QByteArray("nan"));
    }
};

int main(int argc, char **argv)
{
    // The data file's lines carry the local time.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    TestSampleRecorder test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_samplerecorder.moc"
