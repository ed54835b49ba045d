// The history window's work on a month of one-second samples: 30 daily data
// files (2.6 million lines, as the graph window writes them) are read back,
// then the Allan deviation and the modified Allan deviation of four channels
// are computed at every octave tau. Prints both times (targets: reading
// below 2 s, the stability below 1 s) and the process's peak memory (target
// below 300 MiB); also the time to prepare the plots' coarse points.
//
//   bench_history [--folder DIR] [--runs N]
//     --folder  where the files are (written there first when missing;
//               default a temporary folder, written each time)
//     --runs    repetitions of each step (default 3; the median is shown)
//
// The files are read from the page cache (they were just written, or read
// by the first run): the times are those of the parsing, not of a disk.
// Wall-clock times depend on what else the machine runs; the CPU times
// (all threads) are printed beside them.

#include "graphdatafile.h"
#include "graphdatareader.h"
#include "plotdecimation.h"
#include "samplefiles.h"
#include "stabilityanalysis.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

constexpr int kDays = 30;
constexpr double kReadTargetS = 2.0;
constexpr double kStabilityTargetS = 1.0;
constexpr double kMemoryTargetMiB = 300.0;

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

// CPU time of the whole process (all threads), seconds.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Whole days of 86400 samples, whatever the machine's zone.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int folderAt = args.indexOf(QStringLiteral("--folder"));
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 && runsAt + 1 < args.size() ? std::max(1, args.at(runsAt + 1).toInt()) : 3;
    QTemporaryDir temporary;
    const QString folder = folderAt > 0 && folderAt + 1 < args.size() ? args.at(folderAt + 1) : temporary.path();

    const QDateTime start(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end = start.addDays(kDays).addSecs(-1);
    if (!QFile::exists(GraphDataFile(folder).pathFor(end.date()))) {
        std::printf("Writing %d days of one-second samples to %s ...\n", kDays, qPrintable(folder));
        std::fflush(stdout);
        SampleFilesPlan plan;
        plan.start = start;
        plan.seconds = qint64(kDays) * 86400;
        plan.period = 1;
        QString error;
        if (writeSampleFiles(folder, plan, &error) < 0) {
            std::fprintf(stderr, "bench_history: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("peak memory before reading: %.0f MiB\n", peakMiB());

    std::vector<double> readTimes, seriesTimes, redrawTimes, stabilityTimes, readCpu, stabilityCpu;
    std::size_t rows = 0, factors = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        double cpu = cpuSeconds();
        History::ReadReport report;
        const History::Data data = GraphDataReader(folder).read(start, end, &report);
        readTimes.push_back(clock.nsecsElapsed() / 1e9);
        readCpu.push_back(cpuSeconds() - cpu);
        rows = data.size();
        if (report.filesRead != kDays || !report.failures.isEmpty() || report.skippedLines != 0) {
            std::fprintf(stderr, "bench_history: read %d files, %d failures, %lld lines skipped\n", report.filesRead,
                         int(report.failures.size()), report.skippedLines);
            return 1;
        }

        clock.restart();
        std::vector<std::unique_ptr<DecimatedSeries>> series;
        for (int c = 0; c < History::ColumnCount; ++c)
            series.push_back(std::make_unique<DecimatedSeries>(data, c, 1500));
        seriesTimes.push_back(clock.nsecsElapsed() / 1e9);
        // What a drag or zoom costs the user-interface thread: the points of
        // all nine series for a view of half the month.
        clock.restart();
        QVector<double> keys, values;
        const double middle = (data.time.front() + data.time.back()) / 2;
        for (const auto &one : series)
            one->pointsFor(middle - 7.5 * 86400, middle + 7.5 * 86400, &keys, &values);
        redrawTimes.push_back(clock.nsecsElapsed() / 1e9);

        clock.restart();
        cpu = cpuSeconds();
        const Stability::Table table = Stability::analyse(data, {0, 1, 2, 3});
        stabilityTimes.push_back(clock.nsecsElapsed() / 1e9);
        stabilityCpu.push_back(cpuSeconds() - cpu);
        factors = table.plan.factors.size();
        if (run == 0) {
            const Stability::Point &first = table.channels.front().points.front();
            std::printf("RFD1: ADEV(%g s) = %.3g, MDEV = %.3g, %lld terms\n", first.tau, first.adev.deviation,
                        first.mdev.deviation, (long long)first.adev.terms);
        }
    }

    const double read = median(readTimes);
    const double stability = median(stabilityTimes);
    const double memory = peakMiB();
    std::printf("%zu samples from %d files; %zu octave taus, 4 channels, ADEV and MDEV\n", rows, kDays, factors);
    std::printf("read:      median %.3f s of %d runs, CPU %.3f s (target < %.0f s) %s\n", read, runs,
                median(readCpu), kReadTargetS, read < kReadTargetS ? "ok" : "MISSED");
    std::printf("stability: median %.3f s of %d runs, CPU %.3f s on %d threads (target < %.0f s) %s\n", stability,
                runs, median(stabilityCpu), QThreadPool::globalInstance()->maxThreadCount(), kStabilityTargetS,
                stability < kStabilityTargetS ? "ok" : "MISSED");
    std::printf("plot points of the nine series: median %.3f s (read job); a view of 15 days: %.0f ms\n",
                median(seriesTimes), 1000 * median(redrawTimes));
    std::printf("peak memory: %.0f MiB (target < %.0f MiB) %s\n", memory, kMemoryTargetMiB,
                memory < kMemoryTargetMiB ? "ok" : "MISSED");
    return 0;
}
