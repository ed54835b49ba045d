#pragma once

// The device clock on the serial line. A date/time request carries six
// payload bytes: six '0' characters to read the clock, or year - 2000, month,
// day, hour, minute, second as binary values to set it. The reply (19 payload
// bytes) shows the device's date as text "dd.MM.yyyy" at bytes 8..17 and its
// time as "hh:mm:ss" at bytes 19..26.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace devicedatetime {

constexpr int ReplyPayloadSize = 19;

// The dates a setting can carry: the year travels as year - 2000 in one byte.
constexpr int FirstYear = 2000;
constexpr int LastYear = 2000 + 255;
inline bool settable(const QDate &date)
{
    return date.isValid() && date.year() >= FirstYear && date.year() <= LastYear;
}

QByteArray readPayload();
QByteArray setPayload(const QDate &date, const QTime &time);

// The setting for a computer moment and the wanted shifts: the computer's
// date and time read as on a wall clock, moved by whole days and then by
// seconds, carrying into the date, the month and the year (23:59:50 plus 20 s
// is 00:00:10 of the next day).
struct Setting {
    QDate date;
    QTime time;
};
Setting shifted(const QDateTime &computer, qint32 dateDifference, qint32 timeDifference);

// The device's clock as a reply shows it; invalid when the texts do not read
// as a date and a time.
struct Reading {
    QString dateText;
    QString timeText;
    QDate date;
    QTime time;
    bool isValid() const { return date.isValid() && time.isValid(); }
};
Reading parseReply(const QByteArray &reply);

} // namespace devicedatetime
