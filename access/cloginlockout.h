#pragma once

// The failed-attempt counter of the login and its lock-out. After
// `maxAttempts` failures in a row the login stays closed until
// `lockoutSeconds` have passed since the last failure. The counter lives in
// memory only; times are UTC and come from the caller.

#include <QDateTime>

class CLoginLockout
{
public:
    static constexpr int maxAttempts = 3;
    static constexpr int lockoutSeconds = 1800;

    // Whole seconds from the last failure to `nowUtc`; 0 before any failure.
    int elapsedSeconds(const QDateTime &nowUtc) const;

    // Starts a fresh count once more than `lockoutSeconds` have passed since
    // the last failure. Call before asking lockedOut().
    void expire(const QDateTime &nowUtc);

    bool lockedOut() const { return m_failedAttempts >= maxAttempts; }
    // The number of seconds the lock-out message announces.
    int secondsLeft(const QDateTime &nowUtc) const { return lockoutSeconds - elapsedSeconds(nowUtc); }

    void recordFailure(const QDateTime &nowUtc);
    void recordSuccess() { m_failedAttempts = 0; }

    int failedAttempts() const { return m_failedAttempts; }
    int remainingAttempts() const { return maxAttempts - m_failedAttempts; }
    const QDateTime &lastFailure() const { return m_lastFailure; }

private:
    int m_failedAttempts = 0;
    QDateTime m_lastFailure;  // UTC; null until the first failure
};
