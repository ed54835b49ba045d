#pragma once

// Keeps a fault line the link meets over and over from flooding the pane and
// the message log: the first one is written; the same line again within a
// minute is only counted, and when that minute ends one line says how many
// more came ("... (12 more in the last minute)"). The counting then goes on
// a minute at a time; a minute without a repeat ends it, and the next
// occurrence is written at once again.

#include "linkmessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>

class Clock;

class RepeatLimiter
{
    Q_DECLARE_TR_FUNCTIONS(RepeatLimiter)

public:
    static constexpr qint64 WindowMs = 60000;

    explicit RepeatLimiter(const Clock &clock) : m_clock(clock) {}

    // True when the line is to be written now; false when it repeats one
    // written or counted in a minute that has not ended, and is counted.
    // Minutes that have ended are closed first (takeDue()).
    bool admit(const MessageLine &line);
    // The count lines of the minutes that have ended by now, oldest first.
    QList<MessageLine> takeDue();
    // Milliseconds until the next minute ends; -1 when none is running.
    qint64 msToNextDue() const;

    // "TEXT (N more in the last minute)".
    static QString countText(const QString &text, int count);

private:
    struct Minute {
        MessageLine line;
        QDateTime end;
        int count = 0;
    };

    const Clock &m_clock;
    QHash<QString, Minute> m_minutes;  // by colour and text
    QList<MessageLine> m_due;          // closed by admit(), not yet taken
};
