#pragma once

// The samples of a range of daily data files, as the history window shows
// them: one time column (seconds since 1970-01-01 UTC, ascending) and nine
// value columns in the file's order (temperature, RFD1..4, RFDEG1..4). A
// value missing from its line, or written as "nan", is NaN.
//
// The file keeps six significant digits, which a float holds exactly (any
// decimal of six digits survives the round trip), at half the memory of a
// double: a month of one-second samples is 2.6 million rows.
//
// The rows fall into segments of regular sampling. A segment ends where the
// interval to the next sample is not its sample period (the console was not
// running, the period was changed, the clock stepped); the segments are
// never joined.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace History {

enum Column { Temperature = 0, Rfd1 = 1, Rfdeg1 = 5, ColumnCount = 9 };

// The column of RFD channel `channel` (0..3) and of RFDEG channel `channel`.
constexpr int rfdColumn(int channel) { return Rfd1 + channel; }
constexpr int rfdegColumn(int channel) { return Rfdeg1 + channel; }
// The column shown by graph `index` (0..7: RFD1..4, RFDEG1..4) of the RFD plot.
constexpr int graphColumn(int index) { return Rfd1 + index; }

// Rows [begin, end) sampled every `period` seconds; a segment of a single
// row has period 0.
struct Segment {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::int64_t period = 0;

    std::size_t size() const { return end - begin; }
    bool operator==(const Segment &o) const { return begin == o.begin && end == o.end && period == o.period; }
};

struct Data {
    std::vector<double> time;
    std::array<std::vector<float>, ColumnCount> columns;
    std::vector<Segment> segments;

    std::size_t size() const { return time.size(); }
    bool empty() const { return time.empty(); }
    // Gaps between segments.
    std::size_t gapCount() const { return segments.empty() ? 0 : segments.size() - 1; }
};

// What reading a range met, for the status line and the error message.
struct ReadReport {
    int filesRead = 0;
    QList<QDate> missingDays;    // no file for that local date
    QStringList failures;        // "path: the system's reason", one per file that could not be read
    qint64 headerLines = 0;      // header lines, also repeated ones
    qint64 skippedLines = 0;     // lines that are neither a sample nor a header
    qint64 truncatedLines = 0;   // a last line without its line end
    qint64 unsortedSamples = 0;  // samples found earlier in time than the one before them
    bool limitReached = false;   // the range held more samples than are kept
    bool cancelled = false;
};

} // namespace History
