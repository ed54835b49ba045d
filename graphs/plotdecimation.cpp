#include "plotdecimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kGap = std::numeric_limits<double>::quiet_NaN();
// A bucket narrower than the whole seconds of the files.
constexpr double kEverySample = 1e-3;

} // namespace

DecimatedSeries::DecimatedSeries(const History::Data &data, int column, int buckets)
    : m_data(data), m_values(data.columns[std::size_t(column)]), m_buckets(std::max(1, buckets))
{
    if (data.empty())
        return;
    m_origin = data.time.front();
    const double span = data.time.back() - data.time.front();
    // A series of a few buckets' worth is drawn whole: every sample a bucket.
    const bool whole = data.size() <= std::size_t(4 * m_buckets) || !(span > 0);
    m_coarseWidth = whole ? kEverySample : span / m_buckets;
    // Everything coarse: the fine range is empty.
    const Cut cut{m_origin - 1, m_origin - 2, m_coarseWidth};
    decimate(0, data.size(), cut, &m_coarse);
}

std::int64_t DecimatedSeries::coarseBucketOf(double time) const
{
    return std::int64_t(std::floor((time - m_origin) / m_coarseWidth));
}

std::int64_t DecimatedSeries::bucketOf(double time, const Cut &cut, double *next) const
{
    // Three separate ranges of bucket numbers: before, inside, after.
    constexpr std::int64_t kRegion = std::int64_t(1) << 40;
    const bool fineCut = cut.lower <= cut.upper;
    if (!fineCut || time < cut.lower || time > cut.upper) {
        const std::int64_t k = coarseBucketOf(time);
        *next = m_origin + double(k + 1) * m_coarseWidth;
        if (fineCut && time < cut.lower)
            *next = std::min(*next, cut.lower);
        return fineCut && time > cut.upper ? 2 * kRegion + k : k;
    }
    const std::int64_t k = std::int64_t(std::floor((time - cut.lower) / cut.fineWidth));
    *next = std::min(cut.lower + double(k + 1) * cut.fineWidth,
                     std::nextafter(cut.upper, std::numeric_limits<double>::infinity()));
    return kRegion + k;
}

std::size_t DecimatedSeries::segmentOf(std::size_t row) const
{
    const auto &segments = m_data.segments;
    const auto after = std::upper_bound(segments.cbegin(), segments.cend(), row,
                                        [](std::size_t r, const History::Segment &s) { return r < s.begin; });
    return std::size_t(after - segments.cbegin()) - 1;
}

void DecimatedSeries::flush(std::size_t begin, std::size_t end, std::vector<Point> *out) const
{
    if (begin >= end)
        return;
    std::size_t low = begin, high = begin;
    for (std::size_t r = begin + 1; r < end; ++r) {
        if (m_values[r] < m_values[low])
            low = r;
        if (m_values[r] > m_values[high])
            high = r;
    }
    std::size_t rows[4] = {begin, low, high, end - 1};
    std::sort(rows, rows + 4);
    const std::size_t *last = std::unique(rows, rows + 4);
    for (const std::size_t *r = rows; r != last; ++r)
        out->push_back(Point{m_data.time[*r], double(m_values[*r]), *r});
}

void DecimatedSeries::decimate(std::size_t begin, std::size_t end, const Cut &cut, std::vector<Point> *out) const
{
    if (begin >= end)
        return;
    const auto &time = m_data.time;
    // The bucket is worked out again only once a time reaches the next one's
    // start: one comparison per sample.
    double next = 0;
    std::size_t runBegin = begin;
    std::int64_t runBucket = bucketOf(time[begin], cut, &next);
    std::size_t segment = segmentOf(begin);
    std::size_t segmentEnd = m_data.segments[segment].end;
    if (m_data.segments[segment].begin == begin && begin > 0)
        out->push_back(Point{(time[begin - 1] + time[begin]) / 2, kGap, begin});
    for (std::size_t r = begin; r < end; ++r) {
        if (r == segmentEnd) {
            // A gap: the line stops between the two segments.
            flush(runBegin, r, out);
            out->push_back(Point{(time[r - 1] + time[r]) / 2, kGap, r});
            segmentEnd = m_data.segments[++segment].end;
            runBegin = r;
            runBucket = bucketOf(time[r], cut, &next);
        }
        if (std::isnan(m_values[r])) {
            flush(runBegin, r, out);
            out->push_back(Point{time[r], kGap, r});
            runBegin = r + 1;
            if (r + 1 < end)
                runBucket = bucketOf(time[r + 1], cut, &next);
            continue;
        }
        if (time[r] >= next) {
            const std::int64_t bucket = bucketOf(time[r], cut, &next);
            if (bucket != runBucket) {
                flush(runBegin, r, out);
                runBegin = r;
                runBucket = bucket;
            }
        }
    }
    flush(runBegin, end, out);
}

void DecimatedSeries::coarsePoints(QVector<double> *keys, QVector<double> *values) const
{
    keys->clear();
    values->clear();
    keys->reserve(int(m_coarse.size()));
    values->reserve(int(m_coarse.size()));
    for (const Point &p : m_coarse) {
        keys->append(p.key);
        values->append(p.value);
    }
}

void DecimatedSeries::pointsFor(double lower, double upper, QVector<double> *keys, QVector<double> *values) const
{
    const auto &time = m_data.time;
    const double fineWidth = (upper - lower) / m_buckets;
    if (m_data.empty() || !(fineWidth > 0) || fineWidth >= m_coarseWidth) {
        coarsePoints(keys, values);
        return;
    }
    // The rows shown, widened to whole coarse buckets at both ends so that
    // the coarse points kept outside belong to buckets entirely outside.
    const std::size_t first = std::size_t(std::lower_bound(time.cbegin(), time.cend(), lower) - time.cbegin());
    const std::size_t end = std::size_t(std::upper_bound(time.cbegin(), time.cend(), upper) - time.cbegin());
    if (first >= end) {
        coarsePoints(keys, values);
        return;
    }
    const History::Segment &firstSegment = m_data.segments[segmentOf(first)];
    const std::int64_t firstBucket = coarseBucketOf(time[first]);
    const std::size_t from = std::size_t(
        std::partition_point(time.cbegin() + std::ptrdiff_t(firstSegment.begin), time.cbegin() + std::ptrdiff_t(first),
                             [&](double t) { return coarseBucketOf(t) < firstBucket; })
        - time.cbegin());
    const History::Segment &lastSegment = m_data.segments[segmentOf(end - 1)];
    const std::int64_t lastBucket = coarseBucketOf(time[end - 1]);
    const std::size_t to = std::size_t(
        std::partition_point(time.cbegin() + std::ptrdiff_t(end), time.cbegin() + std::ptrdiff_t(lastSegment.end),
                             [&](double t) { return coarseBucketOf(t) <= lastBucket; })
        - time.cbegin());

    std::vector<Point> points;
    const auto coarseBefore = std::partition_point(m_coarse.cbegin(), m_coarse.cend(),
                                                   [from](const Point &p) { return p.row < from; });
    const auto coarseAfter = std::partition_point(coarseBefore, m_coarse.cend(),
                                                  [to](const Point &p) { return p.row < to; });
    points.insert(points.end(), m_coarse.cbegin(), coarseBefore);
    decimate(from, to, Cut{lower, upper, fineWidth}, &points);
    points.insert(points.end(), coarseAfter, m_coarse.cend());

    keys->resize(int(points.size()));
    values->resize(int(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        (*keys)[int(i)] = points[i].key;
        (*values)[int(i)] = points[i].value;
    }
}
