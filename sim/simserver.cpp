/*
 * Connects the pseudo-terminal to the simulated device through the event loop. Bytes read from the
 * master go to the frame parser. Each complete request is passed to the device, and its reply is
 * cut into timed chunks by ReplySchedule and stored in m_outgoing, keyed by due time. A
 * single-shot timer wakes sendDue for the earliest chunk. Two one-second timers run alongside: one
 * gives back the slave's exclusive use and the other advances device time, both measured on
 * m_clock.
 */
#include "simserver.h"

#include "framelog.h"
#include "ptylink.h"
#include "replyschedule.h"
#include "simdevice.h"

#include <QSocketNotifier>
#include <QTextStream>

SimServer::SimServer(PtyLink &link, SimDevice &device, FrameLog &log, bool paced, QObject *parent)
    : QObject(parent),
      m_link(link),
      m_device(device),
      m_log(log),
      m_paced(paced),
      m_notifier(new QSocketNotifier(link.masterFd(), QSocketNotifier::Read, this))
{
    // m_clock has to be running before any timer or read callback, because tick, handleItems and
    // sendDue all measure from it.
    m_clock.start();
    connect(m_notifier, &QSocketNotifier::activated, this, &SimServer::onReadable);

    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(IdleTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &SimServer::onIdle);

    m_sendTimer.setSingleShot(true);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, &SimServer::sendDue);

    m_releaseTimer.setInterval(1000);
    connect(&m_releaseTimer, &QTimer::timeout, this, [this] { m_link.releaseExclusiveUse(); });
    m_releaseTimer.start();

    m_tickTimer.setInterval(1000);
    connect(&m_tickTimer, &QTimer::timeout, this, &SimServer::tick);
    m_tickTimer.start();
}

void SimServer::tick()
{
    const qint64 nowMs = m_clock.elapsed();
    // Passes the time that really elapsed since the last tick rather than a fixed 1000 ms, so a
    // late timer does not slow device time down.
    m_device.advance(nowMs - m_lastTickMs);
    m_lastTickMs = nowMs;
}

void SimServer::onReadable()
{
    const QByteArray received = m_link.readAvailable();
    if (received.isEmpty())
        return;
    handleItems(m_parser.feed(received));
    // The idle timer restarts on every read that leaves a partial frame, so the 250 ms count from
    // the last bytes received.
    if (m_parser.hasPartialFrame())
        m_idleTimer.start();
    else
        m_idleTimer.stop();
}

void SimServer::onIdle()
{
    handleItems(m_parser.dropPartialFrame());
}

void SimServer::handleItems(const QVector<FrameParser::Item> &items)
{
    // A single timestamp serves the whole batch, so every reply from this read is scheduled from
    // the same moment.
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    for (const FrameParser::Item &item : items) {
        switch (item.kind) {
        case FrameParser::Item::Skipped:
            m_log.noise(item.bytes, QStringLiteral("skipped"));
            break;
        case FrameParser::Item::Incomplete:
            m_log.noise(item.bytes, QStringLiteral("incomplete frame dropped"));
            break;
        case FrameParser::Item::BadCrc:
            m_log.frame(item.bytes, QStringLiteral("bad crc, no reply"));
            break;
        case FrameParser::Item::Request: {
            const Reply reply = m_device.handle(item.bytes);
            m_log.frame(item.bytes, reply.note);
            for (const ReplySchedule::Chunk &chunk : ReplySchedule::plan(reply, m_paced))
                m_outgoing.emplace(nowUs + chunk.atUs, chunk.bytes);
            break;
        }
        }
    }
    // Chunks already due, such as an unpaced reply with no delay, are written at once instead of
    // waiting for the timer.
    sendDue();
}

void SimServer::sendDue()
{
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    while (!m_outgoing.empty() && m_outgoing.begin()->first <= nowUs) {
        const QByteArray bytes = m_outgoing.begin()->second;
        m_outgoing.erase(m_outgoing.begin());
        const qint64 written = m_link.write(bytes);
        // Bytes the master does not take are not kept; the only record of them is the message on
        // stderr.
        if (written < bytes.size()) {
            QTextStream(stderr) << "quelmar-sim: line full, " << (bytes.size() - written)
                                << " reply bytes dropped\n";
        }
    }
    armSendTimer();
}

void SimServer::armSendTimer()
{
    if (m_outgoing.empty()) {
        m_sendTimer.stop();
        return;
    }
    // Example: a chunk due in 1200 us gives a 2 ms timer, and a due time already past gives 0.
    const qint64 waitUs = m_outgoing.begin()->first - m_clock.nsecsElapsed() / 1000;
    // Round up so the timer never fires before the bytes are due.
    m_sendTimer.start(int(qMax<qint64>(0, (waitUs + 999) / 1000)));
}
