#pragma once

// The console's clock: the device link's loop and the daily files read the
// time (and the loop sleeps) through this one interface, so tests can drive
// seconds and dates without waiting for them. The real clock is the default.

#include <QDateTime>
#include <atomic>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime currentLocal() const { return QDateTime::currentDateTime(); }
    virtual QDateTime currentUtc() const { return QDateTime::currentDateTimeUtc(); }
    // Sleeps `ms` milliseconds; returns early (in slices of at most 10 ms)
    // once `keepGoing` turns false.
    virtual void sleep(int ms, const std::atomic<bool> &keepGoing) const;
};
