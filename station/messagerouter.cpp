#include "messagerouter.h"

#include "linkmessages.h"
#include "messagelog.h"
#include "repeatlimiter.h"

#include <QTimer>

MessageRouter::MessageRouter(MessageLog *log, const Clock &clock, QObject *parent)
    : QObject(parent), m_log(log), m_repeats(std::make_unique<RepeatLimiter>(clock)), m_repeatTimer(new QTimer(this))
{
    qRegisterMetaType<LinkOutcome>("LinkOutcome");
    m_repeatTimer->setSingleShot(true);
    connect(m_repeatTimer, &QTimer::timeout, this, &MessageRouter::writeRepeatCounts);
}

MessageRouter::~MessageRouter() = default;

void MessageRouter::takeOutcome(const LinkOutcome &outcome)
{
    if (m_holdBack && m_holdBack(outcome))
        return;
    const std::optional<MessageLine> worded = LinkMessages::line(outcome);
    if (!worded)
        return;
    if (worded->repeatLimited) {
        const bool now = m_repeats->admit(*worded);
        writeRepeatCounts();
        if (!now)
            return;
    }
    write(*worded);
    emit outcomeShown(outcome);
}

void MessageRouter::write(const MessageLine &message)
{
    if (message.logged)
        say(message.text, message.colour);
    else
        show(message.text, message.colour);
}

void MessageRouter::writeRepeatCounts()
{
    for (const MessageLine &counted : m_repeats->takeDue())
        write(counted);
    armRepeatTimer();
}

void MessageRouter::armRepeatTimer()
{
    const qint64 ms = m_repeats->msToNextDue();
    if (ms < 0) {
        m_repeatTimer->stop();
        return;
    }
    // A minute at most: well inside a timer's int.
    m_repeatTimer->start(int(ms) + 1);
}

void MessageRouter::say(const QString &text, const QString &colour)
{
    emit line(text, colour);
    log(text);
}

void MessageRouter::show(const QString &text, const QString &colour)
{
    emit line(text, colour);
}

void MessageRouter::log(const QString &text)
{
    if (m_log)
        m_log->append(text);
}
