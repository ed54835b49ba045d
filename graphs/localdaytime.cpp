#include "localdaytime.h"

#include <QDateTime>
#include <algorithm>

namespace {

std::int64_t offsetAt(std::int64_t utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::LocalTime).offsetFromUtc();
}

// The first instant of (low, high] whose offset is not the one at `low`.
std::int64_t firstChange(std::int64_t low, std::int64_t high)
{
    const std::int64_t before = offsetAt(low);
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (offsetAt(middle) == before)
            low = middle;
        else
            high = middle;
    }
    return high;
}

} // namespace

LocalDayTime::LocalDayTime(const QDate &localDate) : m_date(localDate)
{
    m_midnightAsUtc = QDateTime(localDate, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // Local offsets lie within -14 h .. +14 h, so every instant of the day is
    // within 15 h of its 24 hours read as UTC. Offsets are sampled every half
    // hour (no zone changes its clock twice within one), and each change is
    // then found to the second.
    constexpr std::int64_t kMargin = 15 * 3600;
    constexpr std::int64_t kStep = 1800;
    const std::int64_t first = m_midnightAsUtc - kMargin;
    const std::int64_t last = m_midnightAsUtc + 86400 + kMargin;
    Span span{first, first, offsetAt(first)};
    for (std::int64_t t = first + kStep; t <= last; t += kStep) {
        const std::int64_t offset = offsetAt(t);
        if (offset == span.offset)
            continue;
        const std::int64_t change = firstChange(t - kStep, t);
        span.end = change;
        m_spans.push_back(span);
        span = Span{change, change, offset};
    }
    span.end = last + 1;
    m_spans.push_back(span);
}

std::vector<std::int64_t> LocalDayTime::instants(int secondsOfDay) const
{
    std::vector<std::int64_t> found;
    const std::int64_t asUtc = m_midnightAsUtc + secondsOfDay;
    for (const Span &span : m_spans) {
        const std::int64_t utc = asUtc - span.offset;
        if (utc >= span.begin && utc < span.end)
            found.push_back(utc);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool LocalDayTime::toUtc(int secondsOfDay, std::int64_t previous, std::int64_t *utc) const
{
    // The common day has one span: no list is built for it.
    if (m_spans.size() == 1) {
        *utc = m_midnightAsUtc + secondsOfDay - m_spans.front().offset;
        return true;
    }
    const std::vector<std::int64_t> found = instants(secondsOfDay);
    if (found.empty())
        return false;
    const auto notBefore = std::lower_bound(found.cbegin(), found.cend(), previous);
    *utc = notBefore != found.cend() ? *notBefore : found.front();
    return true;
}
