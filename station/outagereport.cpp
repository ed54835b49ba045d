#include "outagereport.h"

#include "clock.h"
#include "devicelink.h"
#include "linkmessages.h"
#include "messagerouter.h"

OutageReport::OutageReport(const Clock &clock, MessageRouter &router, QObject *parent)
    : QObject(parent), m_clock(clock), m_router(router)
{
}

void OutageReport::follow(DeviceLink *link)
{
    connect(link, &DeviceLink::statusReadFailed, this, &OutageReport::takeStatusReadFailed);
    connect(link, &DeviceLink::searchStarted, this, &OutageReport::takeSearchStarted);
    connect(link, &DeviceLink::statusReadAnswered, this, &OutageReport::takeStatusAnswered);
    connect(link, &DeviceLink::connectionStopped, this, &OutageReport::takeConnectionStopped);
}

QString OutageReport::durationText(qint64 seconds)
{
    if (seconds < 60)
        return tr("%1 s").arg(seconds);
    const QChar zero(QLatin1Char('0'));
    if (seconds < 3600)
        return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
    return tr("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, zero);
}

void OutageReport::begin(const QDateTime &since)
{
    if (m_since.isValid())
        return;
    m_since = since.isValid() ? since : m_clock.currentUtc();
    m_router.say(tr("The device does not answer: the values shown are out of date."), MessageColour::Red);
}

void OutageReport::takeStatusReadFailed(const QDateTime &askedAt)
{
    begin(askedAt);
}

void OutageReport::takeSearchStarted(bool afterLoss)
{
    if (afterLoss)
        begin(QDateTime());
}

void OutageReport::takeStatusAnswered()
{
    if (!m_since.isValid())
        return;
    const qint64 seconds = qMax<qint64>(0, m_since.secsTo(m_clock.currentUtc()));
    m_since = QDateTime();
    m_router.say(tr("The device answers again after %1.").arg(durationText(seconds)), MessageColour::Green);
}

void OutageReport::takeConnectionStopped()
{
    m_since = QDateTime();
}
