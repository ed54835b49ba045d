#include "phasecorrectiontimer.h"

void PhaseCorrectionTimer::start(const QDateTime &nowUtc, qint32 seconds)
{
    m_endTime = nowUtc.addSecs(seconds);
    m_running = seconds > 0;
}

bool PhaseCorrectionTimer::endReached(const QDateTime &nowUtc)
{
    // To the millisecond: whole seconds would end a correction up to a
    // second before the device does.
    if (!m_running || nowUtc.msecsTo(m_endTime) > 0)
        return false;
    m_running = false;
    return true;
}

void PhaseCorrectionTimer::reset()
{
    m_running = false;
    m_endTime = QDateTime();
}
