#pragma once

// The end of a phase correction as the device link follows it. The device
// shifts its frequency for the correction's duration once command 2 has been
// answered; the link announces the end when that time has passed. Only the
// link's thread uses it: the page's request (phase and duration) is never
// taken for a running correction, so a command 2 still waiting in the queue
// has no end to announce.

#include <QDateTime>

class PhaseCorrectionTimer
{
public:
    // Command 2 was answered at `nowUtc`: the correction lasts `seconds`.
    void start(const QDateTime &nowUtc, qint32 seconds);
    // True once, on the first call at or after the end of a running
    // correction; the correction is then over.
    bool endReached(const QDateTime &nowUtc);
    void reset();

    bool running() const { return m_running; }
    QDateTime endTime() const { return m_endTime; }

private:
    bool m_running = false;
    QDateTime m_endTime;  // UTC
};
