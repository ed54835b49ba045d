#pragma once

// Date and time arithmetic of the date/time page. The page works on wall-clock
// readings (the date and time the computer shows, as the device keeps them),
// held as QDateTime values in UTC so that no daylight-saving jump of the
// computer's zone enters the sums.

#include <QDateTime>
#include <QtGlobal>

// The computer's local reading as a wall-clock value.
QDateTime wallClock(const QDateTime &local);

// A shift entered in the six spin boxes.
struct DateTimeShift {
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const DateTimeShift &o) const
    {
        return years == o.years && months == o.months && days == o.days && hours == o.hours
            && minutes == o.minutes && seconds == o.seconds;
    }
};

// `from` moved by the shift: years, then months, then days (each by the
// calendar rules: 31 January plus one month is the last day of February),
// then hours, minutes and seconds together as one number of seconds.
QDateTime shifted(const QDateTime &from, const DateTimeShift &shift);

// The shift from `from` to `to`, one component at a time (not normalised:
// 10:59:30 to 11:00:10 is 1 h -59 min -20 s). The days count from the day the
// years and months lead to, so that shifted(from, shiftBetween(from, to)) is
// `to` also where the calendar clamps a month's end.
DateTimeShift shiftBetween(const QDateTime &from, const QDateTime &to);

// The device clock against the computer clock: whole days between the dates
// and seconds between the times of day, as the device link stores them.
struct ClockDifference {
    qint32 days = 0;
    qint32 seconds = 0;
};
ClockDifference clockDifference(const QDateTime &computer, const QDateTime &device);

// The device's reading for a computer reading and the stored differences.
QDateTime deviceReading(const QDateTime &computer, qint32 days, qint32 seconds);
