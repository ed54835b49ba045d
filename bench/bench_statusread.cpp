// Round trip of one status read ('P' 'A' '0', 8-byte request, 100-byte reply)
// against the simulator paced at 115200 baud, compared with the wire time of
// the 108 bytes. Prints the median, the ratio and the cost a fixed 50 ms
// polling step would have.
//
//   bench_statusread [READS]

#include "comthread.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int reads = argc > 1 ? std::max(10, atoi(argv[1])) : 300;

    SimProcess sim;
    if (!sim.start({QStringLiteral("--pace")})) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    COMThread link;
    link.setPortName(sim.linkPath());
    link.createPort();
    if (!link.openPort()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sim.linkPath()));
        return 1;
    }

    std::vector<double> ms;
    for (int i = 0; i < reads + 10; ++i) {
        QElapsedTimer clock;
        clock.start();
        const int result = link.readStatusRecord(COMThread::StatusRecord::AdjState);
        const double elapsed = clock.nsecsElapsed() / 1e6;
        if (result != 1) {
            std::fprintf(stderr, "read %d failed with %d\n", i, result);
            return 1;
        }
        if (i >= 10) // the first reads warm up the port and the simulator
            ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double wire = 108 * 10 / 115200.0 * 1000.0;
    std::printf("status read P A 0, %d reads at 115200 baud (paced simulator)\n", reads);
    std::printf("  min %.2f ms, median %.2f ms, p90 %.2f ms, max %.2f ms\n", ms.front(), median,
                ms[ms.size() * 9 / 10], ms.back());
    std::printf("  wire time of request + reply (108 bytes): %.2f ms\n", wire);
    std::printf("  ratio median / wire time: %.2f (target <= 1.5)\n", median / wire);
    std::printf("  a fixed 50 ms polling step would cost >= 50 ms: %.1f x the wire time\n", 50.0 / wire);
    return median / wire <= 1.5 ? 0 : 2;
}
