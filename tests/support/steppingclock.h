#pragma once

// A clock a test sets and moves by hand (UTC; the local time follows the
// time zone the test sets).

#include "clock.h"

#include <QDateTime>

class SteppingClock : public Clock
{
public:
    explicit SteppingClock(const QDateTime &start) : utc(start) {}

    QDateTime utc;

    QDateTime currentLocal() const override { return utc.toLocalTime(); }
    QDateTime currentUtc() const override { return utc; }
};
