// A full journal download by the device link (command 12) against the
// simulator paced at 115200 baud: one 'G' '0' '0' exchange, one 'G' '-' '0'
// exchange per record, and the journal file. Prints the total time against
// the wire time of the bytes and against what a fixed 50 ms polling step
// would cost.
//
//   bench_journal [RECORDS]      (default 810, the console's table)

#include "comthread.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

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
    QTemporaryDir folder;
    COMThread link;
    link.setPortName(sim.linkPath());
    link.journalFolder = folder.path();
    link.createPort();
    if (!link.openPort() || link.readStatusRecord(COMThread::StatusRecord::Detect) != 1) {
        std::fprintf(stderr, "no device on %s\n", qPrintable(sim.linkPath()));
        return 1;
    }
    int loaded = 0;
    QObject::connect(&link, &COMThread::setNumberOfReadyRec, [&loaded](int n) { loaded = n; });

    QElapsedTimer total;
    total.start();
    link.executeCommand(COMMAND_GET_HISTORY);
    const double totalS = total.nsecsElapsed() / 1e9;
    if (loaded != records || link.journalTable.size() != records) {
        std::fprintf(stderr, "downloaded %d of %d records\n", int(link.journalTable.size()), records);
        return 1;
    }

    const double byteS = 10.0 / 115200.0;
    const double wireS = ((8 + 14) + records * (8 + 56)) * byteS;
    const double pollingS = (records + 1) * 0.050;
    std::printf("journal download by the device link, 1 announce + %d records at 115200 baud (paced simulator)\n",
                records);
    std::printf("  total %.3f s (file written)\n", totalS);
    std::printf("  wire time: (22 + %d x 64 bytes) x 10 bits / 115200 = %.3f s\n", records, wireS);
    std::printf("  ratio total / wire time: %.2f (target <= 1.5)\n", totalS / wireS);
    std::printf("  a fixed 50 ms polling step: >= %d x 50 ms = %.1f s (%.1f x the wire time)\n", records + 1,
                pollingS, pollingS / wireS);
    return totalS / wireS <= 1.5 ? 0 : 2;
}
