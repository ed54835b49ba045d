#pragma once

// The words of the alarms in the operator's language: a rule's title, what
// an alarm says, its severity, value and state, and the message lines of a
// raise, a clear and an acknowledgement.

#include "activealarm.h"

#include <QCoreApplication>
#include <QString>

class AlarmTexts
{
    Q_DECLARE_TR_FUNCTIONS(AlarmTexts)

public:
    enum class Event { Raised, Cleared, Acknowledged, StillActive };

    // "Channel 2 lost", "Device not answering".
    static QString title(const ActiveAlarm &alarm);
    // What the alarm says, with its value: "the device does not answer (no
    // status record for 42 s)".
    static QString description(const ActiveAlarm &alarm);
    static QString severity(ActiveAlarm::Severity severity);
    // The value as the alarm panel shows it; empty when there is none.
    static QString value(const ActiveAlarm &alarm);
    static QString state(bool acknowledged);
    // The line of the message pane and the message log.
    static QString line(const ActiveAlarm &alarm, Event event);
    // The colour of that line.
    static QString colour(Event event);
};
