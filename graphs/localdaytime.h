#pragma once

// The local clock of one calendar day, read backwards: at which UTC instant
// did the local clock show a given time of that day? The daily data files
// are named by local date and carry only the local time of each sample, so
// this is how a line becomes an instant.
//
// The conversions are the ones the files were written with (QDateTime's
// local time, i.e. the C library's time zone). On a day whose clock is set
// back the repeated times have two instants, and on a day whose clock is set
// forward the skipped times have none. The day's offsets from UTC are looked
// up once, so a line costs a few comparisons.

#include <QDate>
#include <cstdint>
#include <vector>

class LocalDayTime
{
public:
    explicit LocalDayTime(const QDate &localDate);

    const QDate &date() const { return m_date; }

    // The instants at which the local clock read `secondsOfDay` (0..86399)
    // on this date, earliest first: none, one, or two in a repeated hour.
    std::vector<std::int64_t> instants(int secondsOfDay) const;

    // The instant of a line that follows a line of instant `previous` in a
    // file written in time order: the earliest instant not before
    // `previous`, else the earliest (the PC clock was set back). Returns
    // false for a time the local clock skipped that day.
    bool toUtc(int secondsOfDay, std::int64_t previous, std::int64_t *utc) const;

    // A line read first (nothing before it).
    static constexpr std::int64_t NoPrevious = INT64_MIN;

private:
    // UTC instants [begin, end) with one offset from UTC.
    struct Span {
        std::int64_t begin;
        std::int64_t end;
        std::int64_t offset;
    };

    QDate m_date;
    std::int64_t m_midnightAsUtc = 0;  // this date's 00:00:00 read as if it were UTC
    std::vector<Span> m_spans;
};
