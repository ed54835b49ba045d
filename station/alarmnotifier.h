#pragma once

// How the alarms reach the desktop: the core calls this interface for each
// raise and clear; the windowed console gives it the desktop's notification
// service (app/desktopnotifier), a console without a desktop gives none.

#include "activealarm.h"

#include <QString>
#include <functional>

struct AlarmNote {
    QString key;       // the alarm ("rule/channel"): its clear replaces its raise
    QString summary;
    QString body;
    ActiveAlarm::Severity severity = ActiveAlarm::Alarm;
    bool raised = true;  // false: cleared
};

class AlarmNotifier
{
public:
    // A line for the message pane and the message log.
    using Report = std::function<void(const QString &line)>;

    virtual ~AlarmNotifier() = default;
    // Where the notifier says that no notification service answers: once,
    // until one answers again.
    virtual void setFailureReport(Report report) = 0;
    // Never waits for the service.
    virtual void notify(const AlarmNote &note) = 0;
};
