#include "serialexchange.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

SerialExchange::SerialExchange(QSerialPort *port, std::function<bool()> keepGoing)
    : m_port(port), m_keepGoing(std::move(keepGoing))
{
}

void SerialExchange::dropStaleInput()
{
    if (!m_port->isOpen())
        return;
    m_port->clear(QSerialPort::Input);
    m_port->readAll();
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

qint64 SerialExchange::sendShortRequest(char c1, char c2, char c3)
{
    return writeFrame(protocol::buildRequest(c1, c2, c3));
}

qint64 SerialExchange::wireTimeUs(qint64 bytes) const
{
    // 10 bits a byte (start, 8 data, stop) at the port's rate.
    const qint64 baud = m_port->baudRate() > 0 ? m_port->baudRate() : QSerialPort::Baud115200;
    return bytes * 10 * 1000000 / baud;
}

bool SerialExchange::awaitReply(int expected, int maxSleeps)
{
    if (!m_port->isOpen())
        return false;
    const qint64 limitMs = qint64(maxSleeps) * kStepMs;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 available = m_port->bytesAvailable();
        if (available >= expected)
            return true;
        qint64 left = limitMs - clock.elapsed();
        if (left <= 0 || (m_keepGoing && !m_keepGoing()))
            return false;
        if (available > 0) {
            // Part of the reply is here: the rest cannot come before its
            // wire time, so wait that long instead of waking for every piece
            // (at most one step, so a stop is still seen in time). The wait
            // ends the time of a few bytes early: the last ones are then read
            // as they come, not a timer's slack late.
            const qint64 restUs = qMin(wireTimeUs(expected - available - kEarlyBytes),
                                       qMin(left, qint64(kStepMs)) * 1000);
            if (restUs > 0)
                QThread::usleep(quint64(restUs));
            left = limitMs - clock.elapsed();
        }
        const int step = int(qBound<qint64>(0, left, kStepMs));
        QElapsedTimer stepClock;
        stepClock.start();
        if (!m_port->waitForReadyRead(step)) {
            // A port in error returns at once; keep the step length so the
            // wait still lasts its full time instead of spinning.
            const qint64 rest = step - stepClock.elapsed();
            if (rest > 0)
                QThread::msleep(quint64(rest));
            m_port->clearError();
        }
    }
}

QByteArray SerialExchange::readAll()
{
    return m_port->isOpen() ? m_port->readAll() : QByteArray();
}

SerialExchange::Reply SerialExchange::exchange(const QByteArray &request, int payloadSize,
                                               const QByteArray &echo, int maxSleeps)
{
    Reply reply;
    dropStaleInput();
    if (writeFrame(request) <= 0) {
        reply.written = false;
        return reply;
    }
    const bool arrived = awaitReply(protocol::replySize(payloadSize), maxSleeps);
    reply.available = m_port->isOpen() ? m_port->bytesAvailable() : 0;
    if (!arrived)
        return reply;
    reply.bytes = readAll();
    reply.status = protocol::checkReply(reply.bytes, payloadSize, echo);
    return reply;
}
