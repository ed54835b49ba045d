#include "serialexchange.h"

#include "linklog.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>
#include <utility>

SerialExchange::SerialExchange(QSerialPort *port, std::function<bool()> keepGoing)
    : m_port(port), m_keepGoing(std::move(keepGoing))
{
}

int SerialExchange::dropStaleInput()
{
    if (!m_port->isOpen())
        return 0;
    // What the system holds is fetched first, so the count is whole.
    m_port->waitForReadyRead(0);
    m_port->clearError();
    const int dropped = int(m_port->readAll().size());
    m_port->clear(QSerialPort::Input);
    m_port->readAll();
    return dropped;
}

qint64 SerialExchange::writeFrame(const QByteArray &frame)
{
    if (!m_port->isOpen())
        return -1;
    const qint64 written = m_port->write(frame);
    if (written <= 0)
        return written;
    m_port->flush();
    if (m_port->bytesToWrite() > 0)
        m_port->waitForBytesWritten(kStepMs);
    return written;
}

qint64 SerialExchange::wireTimeUs(qint64 bytes) const
{
    // 10 bits a byte (start, 8 data, stop) at the port's rate.
    const qint64 baud = m_port->baudRate() > 0 ? m_port->baudRate() : QSerialPort::Baud115200;
    return bytes * 10 * 1000000 / baud;
}

void SerialExchange::waitForBytes(qint64 ms)
{
    const int step = int(qBound<qint64>(0, ms, kStepMs));
    QElapsedTimer stepClock;
    stepClock.start();
    if (!m_port->waitForReadyRead(step)) {
        // A port in error returns at once; keep the step length so the wait
        // still lasts its full time instead of spinning.
        const qint64 rest = step - stepClock.elapsed();
        if (rest > 0)
            QThread::msleep(quint64(rest));
        m_port->clearError();
    }
}

namespace {

bool damaged(const protocol::FrameSearch &found)
{
    return found.at < 0 && found.status == protocol::ReplyStatus::CrcMismatch;
}

} // namespace

QByteArray SerialExchange::collect(int payloadSize, const QByteArray &echo, int maxSleeps,
                                   protocol::FrameSearch *found)
{
    const int expected = protocol::replySize(payloadSize);
    const qint64 limitMs = qint64(maxSleeps) * kStepMs;
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    qint64 lastArrivalMs = 0;
    for (;;) {
        if (!m_port->isOpen())
            return bytes;
        const QByteArray arrived = m_port->readAll();
        if (!arrived.isEmpty()) {
            bytes += arrived;
            lastArrivalMs = clock.elapsed();
            if (bytes.size() >= expected) {
                *found = protocol::findReply(bytes, payloadSize, echo);
                if (found->at >= 0)
                    return bytes;
            }
        } else if (damaged(*found) && clock.elapsed() - lastArrivalMs >= kSettleMs) {
            return bytes; // our reply came damaged, and the line is quiet
        }
        qint64 left = limitMs - clock.elapsed();
        if (left <= 0 || (m_keepGoing && !m_keepGoing()))
            return bytes;
        if (!arrived.isEmpty() && bytes.size() < expected) {
            // Part of the reply is here: the rest cannot come before its
            // wire time, so wait that long instead of waking for every piece
            // (at most one step, so a stop is still seen in time). The wait
            // ends the time of a few bytes early: the last ones are then read
            // as they come, not a timer's slack late.
            const qint64 restUs = qMin(wireTimeUs(expected - bytes.size() - kEarlyBytes),
                                       qMin(left, qint64(kStepMs)) * 1000);
            if (restUs > 0)
                QThread::usleep(quint64(restUs));
            left = limitMs - clock.elapsed();
        }
        if (damaged(*found))
            left = qMin(left, kSettleMs - (clock.elapsed() - lastArrivalMs));
        waitForBytes(left);
    }
}

int SerialExchange::awaitLateTwin(const QByteArray &echo, int payloadSize)
{
    const std::optional<Unanswered> previous = std::exchange(m_unanswered, std::nullopt);
    if (!previous || previous->echo != echo || previous->payloadSize != payloadSize)
        return 0;
    const qint64 leftMs = previous->waitMs - previous->since.elapsed();
    if (leftMs <= 0)
        return 0;
    protocol::FrameSearch found;
    const int sleeps = int((leftMs + kStepMs - 1) / kStepMs);
    const QByteArray late = collect(payloadSize, echo, sleeps, &found);
    if (!late.isEmpty()) {
        if (m_debugLevel >= 1)
            qCInfo(lcLink, "%d bytes of a late reply discarded", int(late.size()));
        else
            qCDebug(lcLink, "%d bytes of a late reply discarded", int(late.size()));
    }
    return int(late.size());
}

SerialExchange::Reply SerialExchange::exchange(const QByteArray &request, int payloadSize, int maxSleeps)
{
    Reply reply;
    const QByteArray echo = protocol::replyEcho(request);
    reply.lateBefore = awaitLateTwin(echo, payloadSize);
    reply.lateBefore += dropStaleInput();
    if (writeFrame(request) <= 0) {
        reply.written = false;
        return reply;
    }
    protocol::FrameSearch found;
    const QByteArray bytes = collect(payloadSize, echo, maxSleeps, &found);
    reply.available = bytes.size();
    if (found.at < 0) {
        // Its reply may still come, and would pass for the reply to the same
        // request asked again.
        m_unanswered = Unanswered{echo, payloadSize, qMin(qint64(maxSleeps) * kStepMs, qint64(kLateWaitMs)), {}};
        m_unanswered->since.start();
        reply.status = bytes.size() < protocol::replySize(payloadSize) ? protocol::ReplyStatus::NotArrived
                                                                         : found.status;
        return reply;
    }
    reply.status = protocol::ReplyStatus::Valid;
    reply.bytes = bytes.mid(found.at, protocol::replySize(payloadSize));
    reply.discarded = found.at;
    if (found.at > 0)
        noteDiscarded(request, found.at);
    return reply;
}

void SerialExchange::noteDiscarded(const QByteArray &request, int count) const
{
    const QByteArray command = request.mid(1, request.at(1) == 'x' ? 1 : 3);
    if (m_debugLevel >= 1)
        qCInfo(lcLink, "%d bytes before the reply to %s discarded", count, command.constData());
    else
        qCDebug(lcLink, "%d bytes before the reply to %s discarded", count, command.constData());
}
