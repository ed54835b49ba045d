#include "followrule.h"

#include <cmath>

QCPRange followTimeRange(const QCPRange &data)
{
    const double lower = data.size() > 0 ? data.lower : data.lower - 10;
    return QCPRange(lower, data.upper + 10);
}

QCPRange followValueRange(const QCPRange &data, ValueMargin margin)
{
    QCPRange fitted = data;
    if (fitted.size() <= 0) {
        const double half = fitted.lower != 0 ? std::abs(fitted.lower) / 100 : 1;
        fitted = QCPRange(fitted.lower - half, fitted.lower + half);
    }
    const double span = fitted.upper - fitted.lower;
    const double centre = (fitted.upper + fitted.lower) / 2;
    if (margin == ValueMargin::Doubled)
        return QCPRange(centre - span, centre + span);
    double lower = fitted.lower - span / 10;
    double upper = fitted.upper + span / 10;
    if (lower == 0)
        lower = centre - span;
    if (upper == 0)
        upper = centre + span;
    return QCPRange(lower, upper);
}

namespace {

// A logarithmic axis gets decade ticks only when it spans two decades: a
// narrower range is widened about its geometric centre.
QCPRange atLeastTwoDecades(const QCPRange &range)
{
    const double ratio = range.upper / range.lower;
    if (!(ratio < 100))
        return range;
    const double widen = std::sqrt(100 / ratio);
    return QCPRange(range.lower / widen, range.upper * widen);
}

} // namespace

bool applyFollowRule(QCustomPlot *plot, ValueMargin margin)
{
    const QCP::SignDomain domain = margin == ValueMargin::LogLog ? QCP::sdPositive : QCP::sdBoth;
    // The union of the visible graphs' key and value ranges, as
    // QCustomPlot::rescaleAxes(true) takes it, but kept when it has no width.
    bool haveRange = false;
    QCPRange keys;
    QCPRange values;
    for (int i = 0; i < plot->graphCount(); ++i) {
        const QCPGraph *graph = plot->graph(i);
        if (!graph->visible())
            continue;
        bool foundKeys = false;
        bool foundValues = false;
        const QCPRange graphKeys = graph->getKeyRange(foundKeys, domain);
        const QCPRange graphValues = graph->getValueRange(foundValues, domain);
        if (!foundKeys || !foundValues)
            continue;
        if (haveRange) {
            keys.expand(graphKeys);
            values.expand(graphValues);
        } else {
            keys = graphKeys;
            values = graphValues;
            haveRange = true;
        }
    }
    if (!haveRange)
        return false;
    if (margin == ValueMargin::LogLog) {
        plot->xAxis->setRange(atLeastTwoDecades(QCPRange(keys.lower / 1.5, keys.upper * 1.5)));
        plot->yAxis->setRange(atLeastTwoDecades(QCPRange(values.lower / 2, values.upper * 2)));
        return true;
    }
    plot->xAxis->setRange(followTimeRange(keys));
    plot->yAxis->setRange(followValueRange(values, margin));
    return true;
}
