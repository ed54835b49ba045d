#pragma once

// The rule by which a plot follows its data: the axes fit the visible graphs,
// the time axis gets 10 s of empty space at the right, and the value axis gets
// room around the data, either a tenth of the span on each side (frequency
// differences) or twice the span, centred (temperature).
//
// Data without spread (one sample, or a constant value) get a fixed span
// first: 10 s before the time, and 1 % of the value (1 for a zero value) on
// either side of it. Fitting such data to the axis's current width instead
// would widen the axis on every sample, without end.

#include <qcustomplot.h>

enum class ValueMargin {
    Tenth,    // span/10 on each side; a bound that comes out exactly 0 is moved out to centre -/+ span
    Doubled,  // [centre - span, centre + span]
    LogLog    // both axes logarithmic: the positive data, with a factor of 1.5 of room on each side
              // of the keys and of 2 on each side of the values (no 10 s added to the keys), each
              // axis spanning at least two decades
};

// The time range shown for data spanning `data`.
QCPRange followTimeRange(const QCPRange &data);
// The value range shown for data spanning `data`.
QCPRange followValueRange(const QCPRange &data, ValueMargin margin);

// Applies the rule to the plot's xAxis and yAxis, fitting the data of its
// visible graphs. Returns false, leaving the ranges alone, when no visible
// graph has a value to show.
bool applyFollowRule(QCustomPlot *plot, ValueMargin margin);
