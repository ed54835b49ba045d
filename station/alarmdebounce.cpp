/*
 * Moves one alarm through Idle, Pending, Raised and Clearing as update() is fed the condition, and
 * returns Raise or Clear once a delay has run out; deadline() says when that can next happen.
 */
#include "alarmdebounce.h"

AlarmDebounce::Step AlarmDebounce::update(AlarmCondition condition, qint64 nowMs)
{
    if (condition == AlarmCondition::Unknown)
        return Step::None;
    const bool holds = condition == AlarmCondition::True;
    switch (m_state) {
    case State::Idle:
        if (!holds)
            return Step::None;
        // m_since is the moment the condition began to hold. Pending falls through to the check
        // below, so a hold-off of 0 raises on the first true reading.
        m_state = State::Pending;
        m_since = nowMs;
        break;
    case State::Pending:
        if (!holds) {
            m_state = State::Idle;
            return Step::None;
        }
        break;
    case State::Raised:
        if (holds)
            return Step::None;
        m_state = State::Clearing;
        m_since = nowMs;
        break;
    case State::Clearing:
        if (holds) {
            m_state = State::Raised;
            return Step::None;
        }
        break;
    }
    // With a hold-off of 5000 ms, a condition true at 1000 and again at 6000 raises, since 6000 −
    // 1000 ≥ 5000.
    if (m_state == State::Pending && nowMs - m_since >= m_holdOffMs) {
        m_state = State::Raised;
        return Step::Raise;
    }
    if (m_state == State::Clearing && nowMs - m_since >= m_clearDelayMs) {
        m_state = State::Idle;
        return Step::Clear;
    }
    return Step::None;
}

qint64 AlarmDebounce::deadline() const
{
    switch (m_state) {
    case State::Pending: return m_since + m_holdOffMs;
    case State::Clearing: return m_since + m_clearDelayMs;
    case State::Idle:
    case State::Raised: break;
    }
    return -1;
}
