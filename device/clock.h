#pragma once

// The console's clock: the device link's loop and the daily files read the
// time (and the loop waits) through this one interface, so tests can drive
// seconds and dates without waiting for them. The real clock is the default.

#include <QDateTime>
#include <functional>

class QMutex;
class QWaitCondition;

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime currentLocal() const { return QDateTime::currentDateTime(); }
    virtual QDateTime currentUtc() const { return QDateTime::currentDateTimeUtc(); }
    // Waits on `condition` until `done()` holds or `ms` milliseconds have
    // passed on this clock; returns done(). The caller holds `mutex`, and
    // done() is asked with it held: whoever makes done() true does so and
    // wakes the condition under that mutex, so no wake is lost.
    virtual bool waitFor(QWaitCondition &condition, QMutex &mutex, int ms, const std::function<bool()> &done) const;
};
