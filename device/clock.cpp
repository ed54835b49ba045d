#include "clock.h"

#include <QThread>

void Clock::sleep(int ms, const std::atomic<bool> &keepGoing) const
{
    for (int slept = 0; slept < ms && keepGoing.load(); slept += 10)
        QThread::msleep(quint64(qMin(10, ms - slept)));
}
