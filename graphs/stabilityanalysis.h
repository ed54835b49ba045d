#pragma once

// The stability of the RFD channels of a range read from the data files:
// the sample period of most rows is tau0; the segments sampled at it are
// analysed (stability.h), the others are left out and counted. Channels are
// computed side by side on the thread pool.

#include "historydata.h"
#include "stability.h"

struct JobControl;

namespace Stability {

struct Plan {
    std::int64_t tau0 = 0;               // seconds; 0 when nothing can be analysed
    std::vector<std::int64_t> factors;   // octaves up to a quarter of the span
    std::size_t analysedRows = 0;        // rows in segments sampled every tau0
    std::size_t leftOutRows = 0;         // rows at another period, or alone between gaps
};

Plan planFor(const History::Data &data);

struct ChannelTable {
    int channel = 0;  // 0..3: RFD1..RFD4
    std::vector<Point> points;
};

struct Table {
    Plan plan;
    std::vector<ChannelTable> channels;
    bool cancelled = false;
};

// ADEV and MDEV of the RFD of each of `channels` at the plan's factors.
// `control`, when given, counts one step per channel and factor and is asked
// between them whether to stop; a cancelled table has no channels.
Table analyse(const History::Data &data, const std::vector<int> &channels, JobControl *control = nullptr);

} // namespace Stability
