#pragma once

// Where the console's messages go: every line to whoever shows them (the
// message pane, standard error), the ones meant to be kept to the message log
// as well. The device link's outcomes are worded here (LinkMessages); a
// filter can hold back outcomes that are no news to the operator, and the
// faults the link meets over and over are limited to a line a minute with
// a count (RepeatLimiter).

#include "linkoutcome.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class MessageLog;
class QTimer;
class RepeatLimiter;
struct MessageLine;

class MessageRouter : public QObject
{
    Q_OBJECT

public:
    MessageRouter(MessageLog *log, const Clock &clock, QObject *parent = nullptr);
    ~MessageRouter() override;

    // An outcome for which `holdBack` is true is neither shown nor logged.
    void setFilter(std::function<bool(const LinkOutcome &)> holdBack) { m_holdBack = std::move(holdBack); }

public slots:
    void takeOutcome(const LinkOutcome &outcome);
    // A line for the pane and the message log.
    void say(const QString &text, const QString &colour);
    // A line for the pane only.
    void show(const QString &text, const QString &colour);
    // A line for the message log only.
    void log(const QString &text);
    // Writes the count lines of the repeat-limited faults whose minute has
    // ended (a timer calls it when one ends).
    void writeRepeatCounts();

signals:
    // A line to show, in the order it came.
    void line(const QString &text, const QString &colour);
    // Every outcome that was shown, after its line (the pane's activity label
    // follows these).
    void outcomeShown(const LinkOutcome &outcome);

private:
    void write(const MessageLine &message);
    void armRepeatTimer();

    MessageLog *m_log;
    std::function<bool(const LinkOutcome &)> m_holdBack;
    std::unique_ptr<RepeatLimiter> m_repeats;
    QTimer *m_repeatTimer;
};
