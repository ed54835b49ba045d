#include "clock.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

bool Clock::waitFor(QWaitCondition &condition, QMutex &mutex, int ms, const std::function<bool()> &done) const
{
    // A monotonic deadline: setting the PC's clock does not stretch a wait.
    const QDeadlineTimer deadline(qMax(0, ms));
    while (!done()) {
        if (!condition.wait(&mutex, deadline))
            return done();
    }
    return true;
}
