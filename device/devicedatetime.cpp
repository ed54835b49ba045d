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
    reading.date = QDate::fromString(reading.dateText, QStringLiteral("dd.MM.yyyy"));
    reading.time = QTime::fromString(reading.timeText, QStringLiteral("hh:mm:ss"));
    return reading;
}

} // namespace devicedatetime
