#include "devicedatetime.h"

namespace devicedatetime {

QByteArray readPayload()
{
    return QByteArray(6, '0');
}

QByteArray setPayload(const QDate &date, const QTime &time)
{
    const int fields[6] = {date.year() - 2000, date.month(), date.day(), time.hour(), time.minute(), time.second()};
    QByteArray payload;
    for (int field : fields)
        payload.append(char(quint8(field)));
    return payload;
}

Setting shifted(const QDateTime &computer, qint32 dateDifference, qint32 timeDifference)
{
    // In UTC no daylight-saving change comes between: a reading plus an hour
    // is that reading an hour on.
    const QDateTime wallClock(computer.date(), computer.time(), Qt::UTC);
    const QDateTime moved = wallClock.addDays(dateDifference).addSecs(timeDifference);
    return {moved.date(), moved.time()};
}

Reading parseReply(const QByteArray &reply)
{
    Reading reading;
    reading.dateText = QString::fromLatin1(reply.mid(8, 10));
    reading.timeText = QString::fromLatin1(reply.mid(19, 8));
    const QString dateFormat = QStringLiteral("dd.MM.yyyy");
    const QString timeFormat = QStringLiteral("hh:mm:ss");
    reading.date = QDate::fromString(reading.dateText, dateFormat);
    reading.time = QTime::fromString(reading.timeText, timeFormat);
    // Qt takes a sign or a blank for a digit ("03:+8:22"): a text that does
    // not show the moment read back digit for digit is not a clock.
    if (reading.date.toString(dateFormat) != reading.dateText)
        reading.date = QDate();
    if (reading.time.toString(timeFormat) != reading.timeText)
        reading.time = QTime();
    return reading;
}

} // namespace devicedatetime
