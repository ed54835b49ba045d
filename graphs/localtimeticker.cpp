#include "localtimeticker.h"

#include <QDateTime>
#include <cmath>

namespace {

// The local clock's offset from UTC at `key` (seconds since the epoch).
qint64 offsetMsAt(double key)
{
    return qint64(QDateTime::fromMSecsSinceEpoch(qint64(std::floor(key * 1000.0)), Qt::LocalTime).offsetFromUtc())
        * 1000;
}

} // namespace

QVector<double> LocalTimeTicker::createTickVector(double tickStep, const QCPRange &range)
{
    m_oneOffset = false;
    if (dateTimeSpec() == Qt::LocalTime && std::isfinite(range.lower) && std::isfinite(range.upper)
        && range.size() <= OneOffsetSpan) {
        const qint64 first = offsetMsAt(range.lower);
        m_oneOffset = first == offsetMsAt(range.upper);
        m_offsetMs = first;
    }
    return QCPAxisTickerDateTime::createTickVector(tickStep, range);
}

QString LocalTimeTicker::getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision)
{
    if (!m_oneOffset)
        return QCPAxisTickerDateTime::getTickLabel(tick, locale, formatChar, precision);
    // The local clock's reading, as a UTC time: the same fields without a
    // time-zone lookup.
    const QDateTime shifted = QDateTime::fromMSecsSinceEpoch(qint64(tick * 1000.0) + m_offsetMs, Qt::UTC);
    return locale.toString(shifted, dateTimeFormat());
}
