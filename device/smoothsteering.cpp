#include "smoothsteering.h"

#include "commandreport.h"
#include "devicelink.h"
#include "steering.h"

#include <cmath>

namespace {
constexpr int kAttempts = 5;
constexpr float kOffsetLimit = 1e-8f;
constexpr double kEchoTolerance = 2e-16;
} // namespace

SmoothSteering::SmoothSteering(DeviceLink &link) : m_link(link) {}

void SmoothSteering::reset()
{
    m_active.store(false);
    m_abortRequested.store(false);
    m_counter = 0;
}

void SmoothSteering::start(const request::Steering &request)
{
    if (m_active.load()) {
        m_link.report(LinkOutcome::SteeringBusy);
        return;
    }
    m_request = request;
    m_counter = 0;
    m_stepCount = m_request.steps;
    m_stepInterval = m_request.interval;
    m_active.store(true);
    m_link.report(LinkOutcome::SteeringStarted);
}

void SmoothSteering::abort()
{
    m_abortRequested.store(true);
}

bool SmoothSteering::serviceAbort(const QDateTime &now)
{
    if (!m_abortRequested.exchange(false))
        return false;
    m_startTime = now;
    m_active.store(false);
    m_counter = 0;
    m_link.report(LinkOutcome::SteeringAborted);
    return true;
}

bool SmoothSteering::writeOffset(float offset)
{
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (m_abortRequested.load())
            return false; // no further attempt after an abort
        const auto reply = m_link.commandExchange(protocol::buildRequest('m', '1', '0', protocol::floatPayload({offset})),
                                                  4);
        if (replied(reply)) {
            const float echoed = protocol::readFloat(reply.bytes, 8);
            if (std::fabs(double(offset) - double(echoed)) < kEchoTolerance) {
                m_link.changeAdjState([echoed](ADJ_STATE &r) { r.Offset = echoed; });
                ++m_counter;
                emit m_link.steeringIteration(m_counter);
                m_link.report(LinkOutcome::withValue(LinkOutcome::SteeringStepApplied, double(echoed)));
                return true;
            }
            m_link.report(LinkOutcome::withValue(LinkOutcome::SteeringStepWrongEcho, double(echoed)));
        }
        m_link.report(LinkOutcome::withNumber(LinkOutcome::SteeringAttemptFailed, attempt));
    }
    return false;
}

void SmoothSteering::finish(const QDateTime &now)
{
    m_startTime = now;
    m_active.store(false);
    m_counter = 0;
    m_link.report(LinkOutcome::SteeringFinished);
}

void SmoothSteering::step(const QDateTime &now)
{
    if (serviceAbort(now) || !m_active.load())
        return;

    // Whole wall-clock seconds since the first step.
    if (m_counter > 0
        && now.toSecsSinceEpoch() - m_startTime.toSecsSinceEpoch() < qint64(m_stepInterval) * m_counter)
        return;
    const float present = m_link.adjStateRecord().Offset;
    if (m_counter == 0) {
        m_startTime = now;
        m_phaseTerm = -float(m_request.phase);
        m_offsetTerm = float(double(present) - m_request.targetOffset);
    }
    if (m_counter >= m_stepCount) {
        if (m_stepCount < 1)
            finish(now); // nothing to do: a run of no steps ends at once
        return;
    }
    const float size = steeringStep(m_counter, m_stepCount, m_phaseTerm, m_offsetTerm, m_stepInterval);
    const float next = present - size;
    if (std::fabs(next) >= kOffsetLimit) {
        m_link.report(LinkOutcome::SteeringOutOfRange);
        return;
    }
    const bool written = writeOffset(next);
    // An abort asked for during the write: the step the device answered
    // stands, the run ends here.
    if (serviceAbort(now))
        return;
    if (written && m_counter >= m_stepCount)
        finish(now);
}
