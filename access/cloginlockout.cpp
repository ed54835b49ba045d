#include "cloginlockout.h"

int CLoginLockout::elapsedSeconds(const QDateTime &nowUtc) const
{
    if (m_lastFailure.isNull())
        return 0;
    return static_cast<int>(m_lastFailure.secsTo(nowUtc));
}

void CLoginLockout::expire(const QDateTime &nowUtc)
{
    if (elapsedSeconds(nowUtc) > lockoutSeconds)
        m_failedAttempts = 0;
}

void CLoginLockout::recordFailure(const QDateTime &nowUtc)
{
    m_lastFailure = nowUtc;
    ++m_failedAttempts;
}
