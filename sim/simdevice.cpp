/*
 * Answers one request frame. handle() checks the silent period, looks the key up in the command
 * table, runs the handler on the state, builds the frame and applies the command's fault. Each
 * refusal is an empty reply whose note says why.
 */
#include "simdevice.h"

#include "recordencoder.h"
#include "replyframe.h"
#include "requestframe.h"
#include "stateclock.h"

#include <cmath>

SimDevice::SimDevice(const SimState &state, const CommandTable &commands)
    : m_state(state), m_commands(commands), m_silentUntil(0)
{
}

void SimDevice::silenceFor(double seconds)
{
    // Negative seconds count as 0, and fractions round up to whole milliseconds: 0.0015 s gives 2
    // ms.
    m_silentUntil = QDeadlineTimer(qint64(std::ceil(qMax(0.0, seconds) * 1000.0)), Qt::PreciseTimer);
}

void SimDevice::advance(qint64 ms)
{
    StateClock::advance(m_state, ms);
}

bool SimDevice::isSilenced() const
{
    return !m_silentUntil.hasExpired();
}

Reply SimDevice::handle(const QByteArray &frame)
{
    const RequestFrame request(frame);
    const QByteArray key = request.key();
    Reply reply;

    if (isSilenced()) {
        reply.note = QStringLiteral("no reply: silent period");
        return reply;
    }
    const CommandTable::Handler *handler = m_commands.find(key);
    if (!handler) {
        reply.note = QStringLiteral("no reply: command not known");
        return reply;
    }

    // The handler runs even when a foreign-identification fault will replace its answer, so
    // whatever it does to the state still happens.
    const Fault fault = m_faults.forKey(key);
    std::optional<SimAnswer> answer = (*handler)(m_state, request.payload());
    if (fault.kind() == Fault::Kind::ForeignId && key == CommandTable::IdentificationKey)
        answer = SimAnswer(RecordEncoder::identification(Fault::foreignIdentification()));
    if (!answer) {
        reply.note = QStringLiteral("no reply: request refused");
        return reply;
    }

    QByteArray header = frame.mid(1, 3);
    // A status byte from the handler replaces the third echoed character.
    if (answer->statusByte)
        header[2] = *answer->statusByte;
    reply.bytes = ReplyFrame::build(header, answer->payload);
    fault.applyTo(reply);
    // For a foreign identification the note is written after applyTo, so it reads "fault "
    // followed by the fault's text.
    if (fault.kind() == Fault::Kind::ForeignId && key == CommandTable::IdentificationKey)
        reply.note = QStringLiteral("fault ") + fault.toString();
    return reply;
}
