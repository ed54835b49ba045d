#pragma once

// Writes daily data files as the graph window does (its line layout and
// file names), with samples that look like a device's: each RFD channel has
// its own offset, white frequency noise and a slow random walk of its
// frequency, RFDEG likewise, the temperature swings slowly. Stretches
// without samples are left out, as when the console was not running.

#include <QDateTime>
#include <QString>
#include <QVector>

struct SampleFilesPlan {
    QDateTime start;        // first sample (UTC)
    qint64 seconds = 0;     // length of the run
    int period = 5;         // seconds between samples
    struct Gap {
        qint64 from;        // seconds after start
        qint64 length;
    };
    QVector<Gap> gaps;
    unsigned seed = 1;
};

// Returns the number of samples written, or -1 with the reason in `error`.
qint64 writeSampleFiles(const QString &folder, const SampleFilesPlan &plan, QString *error);
