#include "datetimeshift.h"

QDateTime wallClock(const QDateTime &local)
{
    const QTime time = local.time();
    return QDateTime(local.date(), QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

QDateTime shifted(const QDateTime &from, const DateTimeShift &shift)
{
    const qint64 seconds = qint64(shift.hours) * 3600 + qint64(shift.minutes) * 60 + shift.seconds;
    return from.addYears(shift.years).addMonths(shift.months).addDays(shift.days).addSecs(seconds);
}

DateTimeShift shiftBetween(const QDateTime &from, const QDateTime &to)
{
    const QDate a = from.date();
    const QDate b = to.date();
    DateTimeShift shift;
    shift.years = b.year() - a.year();
    shift.months = b.month() - a.month();
    shift.days = int(a.addYears(shift.years).addMonths(shift.months).daysTo(b));
    shift.hours = to.time().hour() - from.time().hour();
    shift.minutes = to.time().minute() - from.time().minute();
    shift.seconds = to.time().second() - from.time().second();
    return shift;
}

ClockDifference clockDifference(const QDateTime &computer, const QDateTime &device)
{
    return {qint32(computer.date().daysTo(device.date())), qint32(computer.time().secsTo(device.time()))};
}

QDateTime deviceReading(const QDateTime &computer, qint32 days, qint32 seconds)
{
    return computer.addDays(days).addSecs(seconds);
}
