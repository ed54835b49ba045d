#include "smoothplan.h"

QVector<double> plannedOffsets(const SmoothPlanInput &plan)
{
    QVector<double> planned;
    const int n = plan.count;
    if (n < 1)
        return planned;
    if (n == 1) {
        planned << plan.newOffset;
        return planned;
    }
    const double difference = plan.currentOffset - plan.newOffset;
    const double scale = 6.0 / (double(n) * (n + 1));
    const double phaseRate = -plan.phase / plan.interval;
    double offset = plan.currentOffset;
    for (int k = 0; k < n; ++k) {
        const double frequencyTerm = ((2.0 * n - 1.0) / 3.0 - k) * difference;
        const double phaseTerm = (1.0 - 2.0 * k / (n - 1)) * phaseRate;
        offset -= (frequencyTerm + phaseTerm) * scale;
        planned << offset;
    }
    return planned;
}

Staircase offsetStaircase(const QVector<double> &planned, double interval)
{
    Staircase steps;
    for (int k = 0; k < planned.size(); ++k) {
        steps.times << k * interval << (k + 1) * interval;
        steps.offsets << planned[k] << planned[k];
    }
    return steps;
}
