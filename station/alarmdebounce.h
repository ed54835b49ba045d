#pragma once

// The hold-off and the clear delay of one alarm: a condition raises the
// alarm only once it has held for the hold-off, and a raised alarm clears
// only once the condition has been false for the clear delay. A condition
// that flaps faster than the hold-off never raises; one that flaps around a
// threshold while raised never clears early. An unknown condition (the
// device's state is not current) changes nothing and starts no delay.

#include <QtGlobal>

enum class AlarmCondition { False, True, Unknown };

class AlarmDebounce
{
public:
    enum class Step { None, Raise, Clear };

    void setDelays(qint64 holdOffMs, qint64 clearDelayMs)
    {
        m_holdOffMs = holdOffMs;
        m_clearDelayMs = clearDelayMs;
    }

    // The condition at `nowMs`; what the alarm does.
    Step update(AlarmCondition condition, qint64 nowMs);
    // The moment a change waits for (the end of the hold-off or the clear
    // delay), or -1 when none waits.
    qint64 deadline() const;

    bool isRaised() const { return m_state == State::Raised || m_state == State::Clearing; }
    // An alarm raised before (restored at start-up).
    void setRaised() { m_state = State::Raised; }

private:
    enum class State { Idle, Pending, Raised, Clearing };

    State m_state = State::Idle;
    qint64 m_since = 0;
    qint64 m_holdOffMs = 0;
    qint64 m_clearDelayMs = 0;
};
