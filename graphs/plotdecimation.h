#pragma once

// What a time plot draws of a long series. A month of one-second samples is
// 2.6 million values per graph, far more than a plot has pixels; handing
// them all to the plot would cost hundreds of megabytes. The time axis is
// cut into buckets, and of each bucket's samples only the first, the
// lowest, the highest and the last are drawn, so every peak stays visible
// and the plot's own fit to its data (the follow rule) is exact.
//
// The whole range is cut coarsely once; the shown time range is cut finely
// again whenever it changes, and spliced into the coarse points, so the
// points outside the view are still there to drag into it. Gaps (between
// segments, and NaN values) get a NaN point, which breaks the plot's line.
// A series of at most four points per bucket is drawn whole.

#include "historydata.h"

#include <QVector>
#include <vector>

class DecimatedSeries
{
public:
    // One column of `data` (which must outlive this); the full range and a
    // shown range are each cut into `buckets` pieces.
    DecimatedSeries(const History::Data &data, int column, int buckets);

    // The points to draw when the time axis shows [lower, upper]: keys
    // ascending, a NaN value at each gap.
    void pointsFor(double lower, double upper, QVector<double> *keys, QVector<double> *values) const;

    // The points of the whole range at the coarse cut.
    void coarsePoints(QVector<double> *keys, QVector<double> *values) const;

private:
    struct Point {
        double key;
        double value;
        std::size_t row;  // the row drawn; for a gap point, the first row after the gap
    };

    // The bucket of a time: the coarse cut below `lower` and above `upper`,
    // the fine one in between, kept apart.
    struct Cut {
        double lower;
        double upper;
        double fineWidth;
    };

    // The bucket of a time, and in `next` the time at which another begins.
    std::int64_t bucketOf(double time, const Cut &cut, double *next) const;
    std::int64_t coarseBucketOf(double time) const;
    // Appends the points of rows [begin, end), bucketed by `cut`.
    void decimate(std::size_t begin, std::size_t end, const Cut &cut, std::vector<Point> *out) const;
    void flush(std::size_t begin, std::size_t end, std::vector<Point> *out) const;
    std::size_t segmentOf(std::size_t row) const;

    const History::Data &m_data;
    const std::vector<float> &m_values;
    double m_origin = 0;
    double m_coarseWidth = 1;
    int m_buckets;
    std::vector<Point> m_coarse;
};
