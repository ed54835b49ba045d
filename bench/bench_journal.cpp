// A full journal download against the simulator paced at 115200 baud, the
// way the console does it: one 'G' '0' '0' exchange (14-byte reply), then one
// 'G' '-' '0' exchange (56-byte reply) per record. Each exchange drops stale
// input, writes the 8-byte request, waits with waitForReadyRead until the
// whole reply is there (waking as soon as it is), reads it and checks it.
// Prints the total time against the wire time of the bytes and against what
// a fixed 50 ms polling step would cost.
//
//   bench_journal [RECORDS]      (default 810, the console's table)

#include "protocol.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSerialPort>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRequestSize = 8;
constexpr int kAnnouncePayload = 2;
constexpr int kRecordPayload = 44;
constexpr int kTimeoutMs = 1000;  // the console's limit for a command
constexpr double kPollStepMs = 50.0;
constexpr double kByteMs = 10.0 / 115200.0 * 1000.0;

bool openPort(QSerialPort &port, const QString &path)
{
    // A pseudo-terminal: no modem lines to ask for.
    port.setPortName(path);
    return port.open(QIODevice::ReadWrite) && port.setBaudRate(QSerialPort::Baud115200)
        && port.setDataBits(QSerialPort::Data8) && port.setParity(QSerialPort::NoParity)
        && port.setStopBits(QSerialPort::OneStop) && port.setFlowControl(QSerialPort::NoFlowControl);
}

// One exchange; the reply, or an empty array when it did not come in time.
QByteArray exchange(QSerialPort &port, char c1, char c2, char c3, int payloadSize)
{
    port.readAll();
    port.write(protocol::buildRequest(c1, c2, c3));
    port.waitForBytesWritten(kTimeoutMs);
    const int expected = protocol::replySize(payloadSize);
    const QDeadlineTimer deadline(kTimeoutMs, Qt::PreciseTimer);
    while (port.bytesAvailable() < expected && !deadline.hasExpired())
        port.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    if (port.bytesAvailable() < expected)
        return QByteArray();
    const QByteArray reply = port.readAll();
    const char echo[] = {c1, c2, c3};
    return protocol::checkReply(reply, payloadSize, QByteArray(echo, 3)) == protocol::ReplyStatus::Valid ? reply : QByteArray();
}

int fail(const char *what, int index = -1)
{
    if (index >= 0)
        std::fprintf(stderr, "%s (record request %d)\n", what, index + 1);
    else
        std::fprintf(stderr, "%s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::max(1, atoi(argv[1])) : 810;

    SimProcess sim;
    sim.setStateJson(QStringLiteral(R"({"journal": {"count": %1}})").arg(records).toUtf8());
    if (!sim.start({QStringLiteral("--pace")})) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QSerialPort port;
    if (!openPort(port, sim.linkPath())) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(sim.linkPath()), qPrintable(port.errorString()));
        return 1;
    }
    // Warm up the port and the simulator outside the measurement.
    if (exchange(port, 'F', 'N', '0', 16).isEmpty())
        return fail("no identification reply");

    QElapsedTimer total;
    total.start();
    const QByteArray announce = exchange(port, 'G', '0', '0', kAnnouncePayload);
    if (announce.isEmpty())
        return fail("no announce reply");
    const int announced = protocol::readLE<quint16>(announce, 8);
    if (announced != records)
        return fail("announced count differs from the journal");

    std::vector<double> perRecordMs;
    std::vector<bool> seen(std::size_t(records) + 1, false);
    for (int i = 0; i < announced; ++i) {
        QElapsedTimer one;
        one.start();
        const QByteArray reply = exchange(port, 'G', '-', '0', kRecordPayload);
        perRecordMs.push_back(one.nsecsElapsed() / 1e6);
        if (reply.isEmpty())
            return fail("record reply missing or wrong", i);
        const int number = protocol::readLE<quint16>(reply, 8 + 2);
        if (number < 1 || number > records || seen[std::size_t(number)])
            return fail("record number out of place", i);
        seen[std::size_t(number)] = true;
    }
    const double totalS = total.nsecsElapsed() / 1e9;

    const double announceBytes = kRequestSize + protocol::replySize(kAnnouncePayload);
    const double recordBytes = kRequestSize + protocol::replySize(kRecordPayload);
    const double wireS = (announceBytes + records * recordBytes) * kByteMs / 1000.0;
    const double pollingS = (records + 1) * kPollStepMs / 1000.0;
    std::sort(perRecordMs.begin(), perRecordMs.end());

    std::printf("journal download, 1 announce + %d records at 115200 baud (paced simulator)\n", records);
    std::printf("  total %.3f s; per record: min %.2f ms, median %.2f ms, max %.2f ms\n", totalS,
                perRecordMs.front(), perRecordMs[perRecordMs.size() / 2], perRecordMs.back());
    std::printf("  wire time: (%d + %d x %d bytes) x 10 bits / 115200 = %.3f s\n", int(announceBytes), records,
                int(recordBytes), wireS);
    std::printf("  ratio total / wire time: %.2f (target <= 1.5)\n", totalS / wireS);
    std::printf("  a fixed 50 ms polling step: >= %d x 50 ms = %.1f s (%.1f x the wire time)\n", records + 1,
                pollingS, pollingS / wireS);
    return totalS / wireS <= 1.5 ? 0 : 2;
}
