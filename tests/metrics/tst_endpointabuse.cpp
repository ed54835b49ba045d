// Bad input against the endpoint of `quelmar --headless` on the simulator:
// garbage bytes, a request line of 1 MB, 500 idle connections held open and
// a client that sends one byte a second. The console keeps polling the device
// every second, answers the other clients, and its descriptors and memory
// stay bounded.

#include "headlessprocess.h"
#include "simprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

int openDescriptors(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sends `bytes` and collects what comes back until the server closes or the
// time is up.
QByteArray exchange(quint16 port, const QByteArray &bytes, int timeoutMs, bool *closed = nullptr)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(bytes);
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(100);
        answer += socket.readAll();
    }
    answer += socket.readAll();
    if (closed)
        *closed = socket.state() != QAbstractSocket::ConnectedState;
    return answer;
}

QByteArray get(quint16 port, int timeoutMs = 5000)
{
    return exchange(port, "GET /metrics HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n", timeoutMs);
}

// Status reads the simulator logged at or after `since`.
int statusReadsSince(const SimProcess &sim, const QDateTime &since)
{
    int reads = 0;
    for (const SimProcess::LoggedFrame &frame : sim.loggedFrames()) {
        if (frame.time >= since && QStringList({"P10", "PC0", "PA0", "PV0"}).contains(frame.key))
            ++reads;
    }
    return reads;
}

} // namespace

class TestEndpointAbuse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELMAR_ASAN_BUILD
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define QUELMAR_ASAN_BUILD
#endif
#ifdef QUELMAR_ASAN_BUILD
        // AddressSanitizer holds freed blocks back (256 MiB by default) before
        // reusing them, so the service's resident memory would grow with every
        // connection it closes; a small quarantine lets it show what is held.
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=4");
#endif
    }

    void badClientsDoNotStopTheConsole()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        HeadlessProcess service;
        const quint16 port = service.serveMetrics(sim.linkPath());
        QVERIFY2(port != 0, qPrintable(service.errorText()));
        QVERIFY(get(port).startsWith("HTTP/1.1 200 OK"));
        const qint64 pid = service.processId();
        const int descriptorsBefore = openDescriptors(pid);
        const qint64 memoryBefore = residentKiB(pid);
        const QDateTime attackStart = QDateTime::currentDateTime();
        QElapsedTimer attack;
        attack.start();

        // A client that sends one byte a second, all through the rest.
        const QByteArray slowRequest = "GET /metrics HTTP/1.1\r\nHost: slow\r\n\r\n";
        QTcpSocket slow;
        slow.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(slow.waitForConnected(5000));
        int slowSent = 0;
        const auto dripOne = [&] {
            if (slowSent < slowRequest.size() && slow.state() == QAbstractSocket::ConnectedState)
                slow.write(slowRequest.mid(slowSent++, 1));
        };
        QTimer drip;
        connect(&drip, &QTimer::timeout, this, dripOne);
        drip.start(1000);
        // Its first byte at once: from then on it is a request under way.
        dripOne();
        QVERIFY(slow.waitForBytesWritten(5000));

        // Garbage: refused as a bad request, and the connection closed.
        QByteArray garbage(4096, '\0');
        QRandomGenerator generator(29);
        for (char &c : garbage)
            c = char(generator.bounded(256));
        garbage[0] = '\x16';  // not a method's first letter
        bool closed = false;
        QVERIFY(exchange(port, garbage, 5000, &closed).startsWith("HTTP/1.1 400 "));
        QVERIFY(closed);

        // A request line of 1 MB: refused, closed, and the other clients
        // answered.
        const QByteArray huge = "GET /" + QByteArray(1 << 20, 'a') + " HTTP/1.1\r\n\r\n";
        QVERIFY(exchange(port, huge, 5000, &closed).startsWith("HTTP/1.1 431 "));
        QVERIFY(closed);
        QVERIFY(get(port).startsWith("HTTP/1.1 200 OK"));

        // 500 idle connections held open.
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 500; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, port);
        }
        QTest::qWait(2000);
        const int descriptorsHeld = openDescriptors(pid);
        QVERIFY2(get(port).startsWith("HTTP/1.1 200 OK"), "a client is not answered beside 500 idle ones");
        QVERIFY2(descriptorsHeld <= descriptorsBefore + 40,
                 qPrintable(QStringLiteral("%1 descriptors, %2 before").arg(descriptorsHeld).arg(descriptorsBefore)));

        // The slow client is told its time is up.
        QTRY_VERIFY_WITH_TIMEOUT(slow.state() != QAbstractSocket::ConnectedState, 20000);
        QVERIFY2(slow.readAll().startsWith("HTTP/1.1 408 "), "the slow client got no time-out");
        QVERIFY(slowSent < slowRequest.size());

        // The device was polled at its rhythm all along: a status read a
        // second, give or take the first and the last.
        const int seconds = int(attack.elapsed() / 1000);
        QVERIFY2(statusReadsSince(sim, attackStart) >= seconds - 2,
                 qPrintable(QStringLiteral("%1 reads in %2 s").arg(statusReadsSince(sim, attackStart)).arg(seconds)));

        idle.clear();
        QTest::qWait(1000);
        QVERIFY(get(port).startsWith("HTTP/1.1 200 OK"));
        QVERIFY(openDescriptors(pid) <= descriptorsBefore + 2);
        const qint64 memoryAfter = residentKiB(pid);
        QVERIFY2(memoryAfter - memoryBefore < 16 * 1024,
                 qPrintable(QStringLiteral("%1 KiB, %2 KiB before").arg(memoryAfter).arg(memoryBefore)));
        QCOMPARE(service.terminate(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEndpointAbuse)
#include "tst_endpointabuse.moc"
