#pragma once

// The plan of a smooth correction: the output offset after each of N equally
// spaced corrections, moving from the current offset to the new one while a
// phase change is accumulated over the run, and the staircase the preview
// draws from it.

#include <QVector>

struct SmoothPlanInput {
    double currentOffset = 0;  // F_cur
    double newOffset = 0;      // F_new
    double phase = 0;          // P, seconds to remove over the run
    double interval = 0;       // T, seconds between corrections (> 0)
    int count = 0;             // N, number of corrections (>= 1)
};

// The offset planned after correction k, for k = 0 .. N - 1. The frequency
// terms add up to F_new - F_cur, so the last value is F_new; the phase terms
// add up to zero in frequency and shift the phase by P over the run. A single
// correction is one step to F_new (it holds no offset long enough to move
// the phase).
QVector<double> plannedOffsets(const SmoothPlanInput &plan);

// The preview's 2N points: times 0, T, T, 2T, 2T, ..., (N - 1)T, (N - 1)T,
// N T; each planned offset twice, in order.
struct Staircase {
    QVector<double> times;
    QVector<double> offsets;
};
Staircase offsetStaircase(const QVector<double> &planned, double interval);
