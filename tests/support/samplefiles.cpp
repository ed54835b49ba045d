#include "samplefiles.h"

#include "graphdatafile.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <memory>
#include <random>

qint64 writeSampleFiles(const QString &folder, const SampleFilesPlan &plan, QString *error)
{
    QDir().mkpath(folder);
    const GraphDataFile files(folder);
    std::mt19937_64 random(plan.seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    const double offsets[8] = {2.3e-13, -4.1e-13, 7.6e-13, 1.1e-13, 1.8e-13, -3.5e-13, 1.2e-12, 0.6e-13};
    const double white[8] = {4e-13, 9e-13, 2.5e-12, 1.5e-12, 2e-13, 5e-13, 1.2e-12, 8e-13};
    const double walk[8] = {4e-15, 2e-15, 1e-14, 6e-15, 2e-15, 1e-15, 5e-15, 3e-15};
    double wander[8] = {};

    std::unique_ptr<QFile> file;
    QDate fileDate;
    QByteArray buffer;
    const auto flush = [&]() -> bool {
        if (file && file->write(buffer) != buffer.size()) {
            *error = file->errorString();
            return false;
        }
        buffer.clear();
        return true;
    };
    qint64 written = 0;
    for (qint64 t = 0; t < plan.seconds; t += plan.period) {
        bool inGap = false;
        for (const SampleFilesPlan::Gap &gap : plan.gaps)
            inGap = inGap || (t >= gap.from && t < gap.from + gap.length);
        for (int c = 0; c < 8; ++c)
            wander[c] += walk[c] * std::sqrt(double(plan.period)) * normal(random);
        if (inGap)
            continue;
        Sample s;
        const QDateTime at = plan.start.addSecs(t);
        s.time = double(at.toSecsSinceEpoch());
        s.temperature = 41.5 + 0.3 * std::sin(double(t) / 1800.0 * 3.14159265) + 0.01 * normal(random);
        for (int c = 0; c < 8; ++c) {
            const double value = offsets[c] + wander[c] + white[c] * normal(random);
            (c < 4 ? s.rfd[std::size_t(c)] : s.rfdeg[std::size_t(c - 4)]) = value;
        }
        const QDate date = at.toLocalTime().date();
        if (date != fileDate) {
            if (!flush())
                return -1;
            fileDate = date;
            file = std::make_unique<QFile>(files.pathFor(date));
            if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                *error = file->errorString();
                return -1;
            }
            buffer = GraphDataFile::headerLine();
        }
        buffer += GraphDataFile::sampleLine(s);
        if (buffer.size() > (1 << 20) && !flush())
            return -1;
        ++written;
    }
    return flush() ? written : -1;
}
