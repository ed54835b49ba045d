#pragma once

// What an outage of the device leaves in the messages, in the pane and the
// day's message log: a red line at its first unanswered status read (or at
// the loss, when the device went without one, in a journal download), and a
// green one when a status read is answered again, saying how long it was
// silent, counted from the moment the unanswered read was sent. An outage the operator ends by stopping the connection ends
// without a word.

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>

class Clock;
class DeviceLink;
class MessageRouter;

class OutageReport : public QObject
{
    Q_OBJECT

public:
    OutageReport(const Clock &clock, MessageRouter &router, QObject *parent = nullptr);

    // Follows the link's notifications (queued: the link lives in its own thread).
    void follow(DeviceLink *link);

    // When the outage in progress began; invalid when there is none.
    QDateTime since() const { return m_since; }

    // "45 s", "3 min 05 s", "2 h 07 min" in the current language.
    static QString durationText(qint64 seconds);

public slots:
    // A status read sent at `askedAt` (UTC) got no reply.
    void takeStatusReadFailed(const QDateTime &askedAt);
    void takeSearchStarted(bool afterLoss);
    void takeStatusAnswered();
    void takeConnectionStopped();

private:
    void begin(const QDateTime &since);

    const Clock &m_clock;
    MessageRouter &m_router;
    QDateTime m_since;
};
