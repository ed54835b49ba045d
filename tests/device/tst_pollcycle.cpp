// The device link's loop against the simulator, on a clock the test drives:
// the poll rotation and interval, commands between reads, losing the device
// and finding it again.

#include "devicelink.h"
#include "linkmessages.h"
#include "simprocess.h"

#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Time moves only when the loop waits, so seconds pass in a few
// milliseconds; exchanges still take their real time on the line. A wait
// that has nothing to wake it lasts its whole time.
class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime &start) : m_now(start) {}
    QDateTime currentLocal() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_now;
    }
    QDateTime currentUtc() const override { return currentLocal().toUTC(); }
    bool waitFor(QWaitCondition &, QMutex &mutex, int ms, const std::function<bool()> &done) const override
    {
        if (done())
            return true;
        {
            QMutexLocker lock(&m_mutex);
            m_now = m_now.addMSecs(ms);
        }
        // Let the other threads in, as a real wait would.
        mutex.unlock();
        QThread::usleep(200);
        mutex.lock();
        return done();
    }

private:
    mutable QMutex m_mutex;
    mutable QDateTime m_now;
};

class InstrumentedLink : public DeviceLink
{
public:
    void setHandler(int number, std::function<void()> handler)
    {
        m_commands[std::size_t(number)] = [handler](const DeviceRequest &) { handler(); };
    }
};

// What the link did, in order, with the clock's time; filled from the link's thread.
class Events
{
public:
    void add(const QString &what, const QDateTime &when)
    {
        QMutexLocker lock(&m_mutex);
        m_list.append({what, when});
    }
    QList<QPair<QString, QDateTime>> list() const
    {
        QMutexLocker lock(&m_mutex);
        return m_list;
    }
    int count(const QString &what) const
    {
        QMutexLocker lock(&m_mutex);
        return int(std::count_if(m_list.begin(), m_list.end(), [&](const auto &e) { return e.first == what; }));
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_list.clear();
    }
    QStringList names() const
    {
        QStringList out;
        for (const auto &e : list())
            out.append(e.first);
        return out;
    }

private:
    mutable QMutex m_mutex;
    QList<QPair<QString, QDateTime>> m_list;
};

DeviceRequest steering(double target, double phase, int interval, int steps)
{
    return DeviceRequest::with(COMMAND_SMART_CONTROL, request::Steering{target, phase, interval, steps});
}

} // namespace

class TestPollCycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<InstrumentedLink> m_link;
    std::unique_ptr<QThread> m_thread;
    Clock *m_clock = nullptr;
    // Set before startLink() by tests that need the waits to take real time.
    bool m_realTime = false;
    Events m_events;

    // Everything the link's thread reads is set before it starts.
    void startLink(int pollInterval, int statusSleeps = 4, const QStringList &simArgs = {},
                   const std::function<void()> &beforeStart = {}, int commandSleeps = 4)
    {
        m_sim = std::make_unique<SimProcess>();
        QVERIFY2(m_sim->start(simArgs), qPrintable(m_sim->errorString()));
        m_link = std::make_unique<InstrumentedLink>();
        if (m_realTime)
            m_clock = new Clock;
        else
            m_clock = new FakeClock(QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0, 500), Qt::UTC));
        m_link->setClock(m_clock);
        m_link->setPortName(m_sim->linkPath());
        m_link->setPortEnumerator([this] { return QStringList{m_sim->linkPath()}; });
        m_link->setAnalyseAllPorts(false);
        m_link->setPollInterval(pollInterval);
        m_link->setDebugLevel(1);
        m_link->setReplyWaits(statusSleeps, commandSleeps);
        auto record = [this](const QString &what) {
            return [this, what] { m_events.add(what, m_clock->currentLocal()); };
        };
        DeviceLink *link = m_link.get();
        connect(link, &DeviceLink::detectReceived, link, record("D"), Qt::DirectConnection);
        connect(link, &DeviceLink::cmdStateReceived, link, record("C"), Qt::DirectConnection);
        connect(link, &DeviceLink::adjStateReceived, link, record("A"), Qt::DirectConnection);
        connect(link, &DeviceLink::varStructReceived, link, record("V"), Qt::DirectConnection);
        connect(link, &DeviceLink::dacCodesRead, link, record("DAC"), Qt::DirectConnection);
        connect(link, &DeviceLink::connected, link, record("connected"), Qt::DirectConnection);
        connect(link, &DeviceLink::noConnection, link, record("noConnection"), Qt::DirectConnection);
        connect(link, &DeviceLink::linkStateChanged, link, [this](bool up) {
            m_events.add(up ? "link up" : "link down", m_clock->currentLocal());
        }, Qt::DirectConnection);
        connect(link, &DeviceLink::statusReadFailed, link, record("no reply"), Qt::DirectConnection);
        connect(link, &DeviceLink::steeringIteration, link, record("step"), Qt::DirectConnection);
        // The outcomes as the operator reads them: "window:" for the pane
        // alone, "debug:" for the pane and the message log.
        connect(link, &DeviceLink::outcome, link, [this](const LinkOutcome &outcome) {
            const std::optional<MessageLine> line = LinkMessages::line(outcome);
            if (!line || line->text.startsWith("DAC"))
                return;
            m_events.add((line->logged ? "debug: " : "window: ") + line->text, m_clock->currentLocal());
        }, Qt::DirectConnection);
        if (beforeStart)
            beforeStart();
        m_thread = std::make_unique<QThread>();
        m_link->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::started, link, &DeviceLink::process);
        connect(link, &DeviceLink::finished, m_thread.get(), &QThread::quit, Qt::DirectConnection);
        m_thread->start();
    }

    int probes() const { return m_sim->loggedCommands().count("FN0"); }

    // The position among the logged DETECT requests of the first one the
    // simulator holds back with a late reply; -1 while there is none.
    int slowDetectRequest() const
    {
        int detects = 0;
        for (const SimProcess::LoggedFrame &frame : m_sim->loggedFrames()) {
            if (frame.key != QLatin1String("P10"))
                continue;
            if (frame.note.contains(QLatin1String("late")))
                return detects;
            ++detects;
        }
        return -1;
    }

private slots:
    void cleanup()
    {
        if (m_link)
            m_link->stop();
        if (m_thread)
            QVERIFY(m_thread->wait(3000));
        m_thread.reset();
        m_link.reset();
        m_sim.reset();
        m_events.clear();
        m_realTime = false;
    }

    void rotationFollowsThePollInterval()
    {
        startLink(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 2, 10000);
        QStringList reads;
        QList<QDateTime> times;
        for (const auto &e : m_events.list()) {
            if (QStringList{"D", "C", "A", "V"}.contains(e.first)) {
                reads.append(e.first);
                times.append(e.second);
            }
        }
        QCOMPARE(reads.mid(0, 5), QStringList({"D", "C", "A", "V", "D"}));
        for (int i = 1; i < 5; ++i)
            QCOMPARE(times[i].toSecsSinceEpoch() - times[i - 1].toSecsSinceEpoch(), qint64(3));
        // The DAC codes follow every DETECT.
        const QStringList names = m_events.names();
        QCOMPARE(names.at(names.indexOf("D") + 1), QStringLiteral("DAC"));
    }

    // Commands queued while a status read waits for its reply run after that
    // very read (and its DAC read), one a pass, in queue order, before the
    // next record. Only the order of events is checked: the commands are
    // queued once the simulator has logged the slow request, whatever the
    // machine's load.
    void commandsRunBetweenReadsInQueueOrder()
    {
        startLink(1, 200, {}, [this] {
            for (int n : {3, 4})
                m_link->setHandler(n, [this, n] { m_events.add(QStringLiteral("cmd%1").arg(n), m_clock->currentLocal()); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("V") >= 1, 10000);

        QVERIFY(m_sim->control("fault P10 late:3000"));
        int slowRead = -1; // among the DETECT requests, the first one held back
        QTRY_VERIFY_WITH_TIMEOUT((slowRead = slowDetectRequest()) >= 0, 15000);
        m_link->submit(DeviceCommand(3));
        m_link->submit(DeviceCommand(4));
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("cmd4") == 1, 15000);
        QVERIFY(m_sim->control("clear"));
        QTRY_VERIFY_WITH_TIMEOUT(m_events.names().mid(m_events.names().indexOf("cmd4")).contains("C"), 10000);

        const QStringList names = m_events.names();
        const int cmd3 = names.indexOf("cmd3");
        QCOMPARE(names.mid(cmd3 - 2, 5), QStringList({"D", "DAC", "cmd3", "cmd4", "C"}));
        // The read just before the commands is the slow one.
        QCOMPARE(names.mid(0, cmd3).count("D"), slowRead + 1);
    }

    void fourMissedReadsKeepTheLink()
    {
        startLink(1);
        // Static: the link's thread may still touch them while this test unwinds.
        static QSemaphore gate;
        static std::atomic<int> failures;
        failures = 0;
        const auto watch = connect(m_link.get(), &DeviceLink::outcome, m_link.get(), [&](const LinkOutcome &outcome) {
            if (outcome.kind == LinkOutcome::StatusReadFailed && ++failures == 4)
                gate.acquire(); // hold the link until the device answers again
        }, Qt::DirectConnection);
        const auto unwatch = qScopeGuard([&] {
            disconnect(watch);
            gate.release(4);
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("V") >= 1, 10000);

        for (const char *key : {"P10", "PC0", "PA0", "PV0"})
            QVERIFY(m_sim->control(QStringLiteral("fault %1 silent").arg(key)));
        QTRY_VERIFY_WITH_TIMEOUT(failures.load() == 4, 20000);
        QVERIFY(m_sim->control("clear"));
        const int readsBefore = m_events.list().size();
        gate.release();

        QTRY_VERIFY_WITH_TIMEOUT(m_events.list().size() > readsBefore + 2, 10000);
        QCOMPARE(failures.load(), 4);
        QCOMPARE(m_events.count("noConnection"), 0);
        QCOMPARE(m_events.count("connected"), 1);
        QCOMPARE(probes(), 1);
    }

    void fiveMissedReadsSearchAgainAndReportTheLossOnce()
    {
        startLink(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 1, 10000);
        QVERIFY(m_sim->control("fault * silent")); // the cable is pulled
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("noConnection") == 1, 30000);
        QVERIFY(m_link->isSearching());
        // Every unanswered read is told; the link is down from the search on,
        // before the failed attempt reports the loss.
        const QStringList names = m_events.names();
        QCOMPARE(names.count("no reply"), 5);
        QCOMPARE(names.count("link up"), 1);
        QCOMPARE(names.count("link down"), 1);
        QVERIFY(names.indexOf("link up") < names.indexOf("no reply"));
        QVERIFY(names.lastIndexOf("no reply") < names.indexOf("link down"));
        QVERIFY(names.indexOf("link down") < names.indexOf("noConnection"));
        const int probesAtLoss = probes();
        QTRY_VERIFY_WITH_TIMEOUT(probes() >= probesAtLoss + 3, 10000);
        QCOMPARE(m_events.count("noConnection"), 1);

        QVERIFY(m_sim->control("clear")); // plugged back
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("connected") == 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_events.count("link up"), 2, 5000);
        const int detects = m_events.count("D");
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") > detects, 10000);

        // The loss and each connection are message-log lines (debugInfo),
        // one each, in this order, whatever the debug level.
        const QStringList logged = m_events.names().filter(QRegularExpression("^debug: (The device did not|Connected)"));
        QCOMPARE(logged.size(), 3);
        QVERIFY(logged[0].startsWith("debug: Connected to " + m_sim->linkPath()));
        QCOMPARE(logged[1], QStringLiteral("debug: The device did not answer five status reads in a row: the link to "
                                           "it is lost, searching again."));
        QVERIFY(logged[2].startsWith("debug: Connected to "));
        QVERIFY(m_events.names().indexOf(logged[1]) < m_events.names().indexOf("link down"));
    }

    void noDeviceAtStartReportsOnce()
    {
        startLink(1, 4, {"--fault", "FN0=silent"});
        QTRY_VERIFY_WITH_TIMEOUT(probes() >= 4, 10000);
        QCOMPARE(m_events.count("noConnection"), 1);
        QCOMPARE(m_events.count("connected"), 0);
    }

    void stoppedByTheUserStaysIdle()
    {
        startLink(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 1, 10000);
        m_link->stopConnecting();
        // From the moment the loop tells the link is down it sends nothing.
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("link down") == 1, 10000);
        const int frames = m_sim->loggedCommands().size();
        QTest::qWait(300);
        QCOMPARE(m_sim->loggedCommands().size(), frames);
        m_link->startPortScan();
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("connected") == 2, 10000);
    }

    // A smooth correction: steps T seconds apart on the link's clock, each
    // written and checked against the device's echo.
    void smoothSteering_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("phase");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("steps");
        QTest::newRow("three steps 10 s apart") << 4.2e-13 << 0.0 << 10 << 3;
        QTest::newRow("one step, phase ignored") << -3.0e-13 << 2e-9 << 5 << 1;
        QTest::newRow("nothing to move: rewritten N times") << 1.2e-13 << 0.0 << 2 << 4;
        QTest::newRow("phase and offset") << 2.0e-13 << 1e-10 << 3 << 5;
    }

    void smoothSteering()
    {
        QFETCH(double, target);
        QFETCH(double, phase);
        QFETCH(int, interval);
        QFETCH(int, steps);
        startLink(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("A") >= 1, 10000); // the present offset is known
        m_link->submit(steering(target, phase, interval, steps));
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("window: Smooth steering is finished") == 1, 20000);

        QList<QDateTime> stepTimes;
        for (const auto &e : m_events.list()) {
            if (e.first == "step")
                stepTimes.append(e.second);
        }
        QCOMPARE(stepTimes.size(), steps);
        for (int i = 1; i < steps; ++i)
            QCOMPARE(stepTimes[i].toSecsSinceEpoch() - stepTimes[0].toSecsSinceEpoch(), qint64(i) * interval);
        const QStringList names = m_events.names();
        QCOMPARE(names.indexOf("window: Smooth steering is finished"), names.lastIndexOf("step") + 2); // after "offset is"
        QCOMPARE(m_sim->loggedCommands().count("m10"), steps);
        // The last step reaches the target, to the rounding of single
        // precision on the way (a phase term makes the steps ~1e-11 large).
        const double reached = m_sim->dumpState().value("offset").toDouble();
        QVERIFY2(qAbs(reached - target) < 1e-17, qPrintable(QString::number(reached - target)));
        QCOMPARE(double(m_link->adjStateRecord().Offset), reached);
    }

    void steeringBeyondTheRangeIsNeverSentAndCanBeAborted()
    {
        startLink(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("A") >= 1, 10000);
        m_link->submit(steering(-2e-8, 0, 1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("debug: Wrong fdaq") >= 3, 10000);
        m_link->submit(steering(-2e-8, 0, 1, 1)); // a second start is refused
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("debug: Can't apply steering. Steering is in progress already") == 1, 10000);
        m_link->stopSmartControl();
        // The abort line comes after the last refusal the link sent, so the
        // count taken once it is here includes every refusal on its way.
        QTRY_COMPARE_WITH_TIMEOUT(m_events.count("window: Smooth steering is aborted by the user"), 1, 10000);
        const int refusals = m_events.count("debug: Wrong fdaq");
        const int polls = m_events.count("D");
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= polls + 2, 10000); // seconds go by
        QCOMPARE(m_events.count("debug: Wrong fdaq"), refusals);
        QCOMPARE(m_events.count("window: Smooth steering is aborted by the user"), 1);
        QCOMPARE(m_sim->loggedCommands().count("m10"), 0);
        QCOMPARE(m_events.count("step"), 0);
    }

    // Cancel while a step's offset is on the line: the step the device
    // answers is the last; the abort is reported after it and nothing, not
    // "finished" either, follows.
    void abortDuringAStepWrite_data()
    {
        QTest::addColumn<QString>("fault");   // of the step's offset write
        QTest::addColumn<int>("steps");
        QTest::newRow("late reply to the last step") << "late:700" << 1;
        QTest::newRow("no reply: the attempts stop") << "silent" << 2;
    }

    void abortDuringAStepWrite()
    {
        QFETCH(QString, fault);
        QFETCH(int, steps);
        startLink(1, 4, {}, {}, 20);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("A") >= 1, 10000);
        QVERIFY(m_sim->control("fault m10 " + fault));
        m_link->submit(steering(3.0e-13, 0, 1, steps));
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->loggedCommands().count("m10") > 0, 10000);
        m_link->stopSmartControl(); // the operator's Cancel, from this thread
        const int atAbort = m_sim->loggedCommands().count("m10");

        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("window: Smooth steering is aborted by the user") == 1, 10000);
        const int polls = m_events.count("D");
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= polls + 2, 10000); // seconds go by
        const QStringList names = m_events.names();
        QCOMPARE(m_events.count("window: Smooth steering is finished"), 0);
        QVERIFY2(m_sim->loggedCommands().count("m10") <= atAbort + 1, qPrintable(m_sim->loggedCommands().join(' ')));
        // Whatever the device answered came before the abort message.
        const int aborted = names.indexOf("window: Smooth steering is aborted by the user");
        QVERIFY2(names.lastIndexOf("step") < aborted, qPrintable(names.join('\n')));
        QVERIFY2(names.lastIndexOf(QRegularExpression("^debug: (offset is|Failed in attemp).*")) < aborted,
                 qPrintable(names.join('\n')));
    }

    // Commands queued while the link is down, paused by the user or lost,
    // are dropped with one red line and never sent once it is up again. The
    // line names them as the operator knows them, each once with a count;
    // the console's own periodic reads are not named at all.
    void commandsQueuedWhileDownNeverReachTheDevice()
    {
        startLink(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 1, 10000);
        m_link->stopConnecting();
        QTest::qWait(100);
        const auto notSent = [this] { return m_events.names().filter("commands not sent"); };
        for (DeviceCommand command : {COMMAND_FREQ_OFFSET, COMMAND_GET_1PPS_OFFSET, COMMAND_GET_TEMPERATURE,
                                      COMMAND_SET_MODE, COMMAND_FREQ_OFFSET, COMMAND_GET_AVE, COMMAND_GET_DATETIME})
            m_link->submit(command);
        QTRY_VERIFY_WITH_TIMEOUT(notSent().size() == 1, 5000);
        QCOMPARE(notSent().first(), QStringLiteral("debug: No connection to the device, commands not sent: new "
                                                   "frequency offset (×2), new mode"));
        // Periodic reads alone give no line at all.
        m_link->submit(COMMAND_GET_TEMPERATURE);
        m_link->submit(COMMAND_GET_AVE_ENABLED);
        QTRY_VERIFY_WITH_TIMEOUT(m_link->queuedCount() == 0, 5000);
        m_link->submit(COMMAND_GET_VOLTAGE);
        QTRY_VERIFY_WITH_TIMEOUT(notSent().size() == 2, 5000);
        QCOMPARE(notSent().last(),
                 QStringLiteral("debug: No connection to the device, commands not sent: reading of the voltage"));
        m_link->startPortScan();
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("connected") == 2, 10000);

        QVERIFY(m_sim->control("fault * silent")); // the cable is pulled
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("noConnection") == 1, 30000);
        m_link->submit(COMMAND_DRIFT_OFFSET);
        QTRY_VERIFY_WITH_TIMEOUT(notSent().size() == 3, 5000);
        QCOMPARE(notSent().last(),
                 QStringLiteral("debug: No connection to the device, commands not sent: new frequency drift"));
        QVERIFY(m_sim->control("clear")); // plugged back
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("connected") == 3, 10000);
        const int detects = m_events.count("D");
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") > detects + 1, 10000);
        const QStringList sent = m_sim->loggedCommands();
        QVERIFY2(!sent.contains("m10") && !sent.contains("m20") && !sent.contains("M10") && !sent.contains("M20"),
                 qPrintable(sent.join(' ')));
        QCOMPARE(notSent().size(), 3);
    }

    // stop() ends whatever the loop waits for: shut-down within 200 ms, on
    // the real clock.
    void stopEndsEveryWaitPromptly_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("a 10 s status read") << "read";
        QTest::newRow("the 1 s pause after a read without reply") << "failed read";
        QTest::newRow("the 1 s pause after the mode command") << "mode";
        QTest::newRow("idle until the next second") << "idle";
        QTest::newRow("stopped by the user") << "stopped";
        QTest::newRow("between connection attempts") << "no device";
    }

    void stopEndsEveryWaitPromptly()
    {
        QFETCH(QString, wait);
        m_realTime = true;
        if (wait == "no device") {
            startLink(1, 200, {"--fault", "FN0=silent"});
            QTRY_VERIFY_WITH_TIMEOUT(m_events.count("noConnection") == 1, 10000);
        } else {
            startLink(1, wait == "read" ? 200 : 2, {}, [this] {
                m_link->setHandler(COMMAND_SET_MODE, [this] { m_events.add("mode", m_clock->currentLocal()); });
            });
            QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 1, 10000);
        }
        if (wait == "read" || wait == "failed read") {
            QVERIFY(m_sim->control("fault * silent"));
            const int reads = m_sim->loggedCommands().size();
            if (wait == "failed read")
                QTRY_VERIFY_WITH_TIMEOUT(m_events.count("no reply") == 1, 10000);
            else
                QTRY_VERIFY_WITH_TIMEOUT(m_sim->loggedCommands().size() > reads, 10000);
        } else if (wait == "mode") {
            m_link->submit(COMMAND_SET_MODE);
            QTRY_VERIFY_WITH_TIMEOUT(m_events.count("mode") == 1, 10000);
        } else if (wait == "stopped") {
            m_link->stopConnecting();
            QTRY_VERIFY_WITH_TIMEOUT(m_events.count("link down") == 1, 10000);
        }
        QTest::qWait(100); // well inside the wait
        QElapsedTimer clock;
        clock.start();
        m_link->stop();
        QVERIFY(m_thread->wait(1000));
        const qint64 ms = clock.elapsed();
        qInfo("loop ended %lld ms after stop()", ms);
        QVERIFY2(ms < 200, qPrintable(QString::number(ms)));
    }

    // The idle loop waits for the next second (stopped: for a second), but
    // the queue, the connection controls and the steering abort wake it: what
    // they ask for starts within a few milliseconds, on the real clock.
    void idleLoopWakesAtOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("event");  // what shows the loop acted
        QTest::newRow("a queued command") << "queue" << "voltage";
        QTest::newRow("a command queued once") << "queue once" << "voltage";
        QTest::newRow("the user stops connecting") << "stop connecting" << "link down";
        QTest::newRow("a port scan while stopped") << "scan" << "window: Looking for devices...";
        QTest::newRow("a port chosen while stopped") << "select" << "window: Connecting to *";
        QTest::newRow("the smooth correction cancelled") << "cancel" << "window: Smooth steering is aborted by the user";
    }

    void idleLoopWakesAtOnce()
    {
        QFETCH(QString, action);
        QFETCH(QString, event);
        m_realTime = true;
        startLink(1, 200, {}, [this] {
            m_link->setHandler(COMMAND_GET_VOLTAGE, [this] { m_events.add("voltage", m_clock->currentLocal()); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 1, 10000);
        if (action == "scan" || action == "select") {
            m_link->stopConnecting();
            QTRY_VERIFY_WITH_TIMEOUT(m_events.count("link down") == 1, 10000);
        } else if (action == "cancel") {
            m_link->submit(steering(-2e-8, 0, 1, 1)); // refused every second until cancelled
            QTRY_VERIFY_WITH_TIMEOUT(m_events.count("debug: Wrong fdaq") >= 1, 10000);
        }
        if (m_link->isLinkUp()) { // (stopped, the loop's wait began with "link down")
            const int passes = m_events.list().size();
            QTRY_VERIFY_WITH_TIMEOUT(m_events.list().size() > passes, 5000); // the loop has just done its work
        }
        QTest::qWait(150);

        const QDateTime before = m_clock->currentLocal();
        if (action == "queue")
            m_link->submit(COMMAND_GET_VOLTAGE);
        else if (action == "queue once")
            QVERIFY(m_link->submitOnce(DeviceRequest::plain(COMMAND_GET_VOLTAGE)));
        else if (action == "stop connecting")
            m_link->stopConnecting();
        else if (action == "scan")
            m_link->startPortScan();
        else if (action == "select")
            m_link->selectPort(0);
        else
            m_link->stopSmartControl();
        // An event ending in '*' is a beginning.
        const auto matches = [&](const QString &name) {
            return event.endsWith('*') ? name.startsWith(event.chopped(1)) : name == event;
        };
        QDateTime acted;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto &e : m_events.list()) {
                    if (e.second >= before && matches(e.first)) {
                        acted = e.second;
                        return true;
                    }
                }
                return false;
            }(),
            5000);
        const qint64 ms = before.msecsTo(acted);
        qInfo("acted on %lld ms after", ms);
        // Generous: left for the loop's next round it would take 300 ms and more.
        QVERIFY2(ms < 100, qPrintable(QString::number(ms)));
    }

    // The end of a phase correction is told when it comes, not at the
    // loop's next second (on the real clock; the correction starts in the
    // middle of a second).
    void phaseCorrectionEndIsToldOnTime()
    {
        m_realTime = true;
        startLink(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("D") >= 1, 10000);
        const int reads = m_events.list().size();
        QTRY_VERIFY_WITH_TIMEOUT(m_events.list().size() > reads, 5000); // a read has just been made
        QTest::qWait(400);
        m_link->submit(DeviceRequest::with(COMMAND_PHASE_OFFSET, request::PhaseStep{1500, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(m_events.count("window: Phase correction is finished") == 1, 10000);
        QDateTime started, finished;
        for (const auto &e : m_events.list()) {
            if (e.first == "window: Phase correction is started")
                started = e.second;
            else if (e.first == "window: Phase correction is finished")
                finished = e.second;
        }
        const qint64 lasted = started.msecsTo(finished);
        qInfo("started at %s, told finished %lld ms later", qPrintable(started.toString("ss.zzz")), lasted);
        // Generous: told at the next second it would come 300 ms and more late.
        QVERIFY2(lasted >= 2000 && lasted < 2100, qPrintable(QString::number(lasted)));
    }
};

QTEST_GUILESS_MAIN(TestPollCycle)
#include "tst_pollcycle.moc"
