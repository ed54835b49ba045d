#pragma once

// The time axes' ticker: seconds since the epoch labelled in local time.
// QCustomPlot's date-time ticker converts every label through the C
// library's local time (a time-zone lookup each); this one looks the local
// offset up at the two ends of the axis range and, when they agree on a
// range of at most a day, labels every tick in UTC shifted by that one
// offset. A range over a change of the clock is labelled tick by tick, as
// before.

#include <qcustomplot.h>

class LocalTimeTicker : public QCPAxisTickerDateTime
{
public:
    // The longest range labelled with one offset (no zone sets its clock
    // twice within it).
    static constexpr double OneOffsetSpan = 86400;

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange &range) override;
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override;

private:
    bool m_oneOffset = false;
    qint64 m_offsetMs = 0;
};
