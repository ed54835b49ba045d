#pragma once

// What the control window's pages reach in the device link: the parts of its
// request area that they fill before they emit a command number, and the
// values the link fills for them to show. The pages write from the GUI thread
// and the link reads when it runs the command, both under the link's queue
// lock; fresh device values reach the pages in the link's notifications.

#include "linkaccess.h"
#include "requests.h"

#include <QDateTime>
#include <QString>

class Clock;

struct ControlRecords {
    SyncControlInfo *syncControl = nullptr;
    PhaseControlInfo *phaseControl = nullptr;
    SmartControlInfo *smartControl = nullptr;
    qint16 *qualInterval = nullptr;              // four values
    AveControlInfo *aveControl = nullptr;
    PpsControlInfo *ppsControl = nullptr;
    PidControlInfo *pidControl = nullptr;
    double *freqNewOffset = nullptr;
    double *driftNewOffset = nullptr;
    double *freqDiffLimitNewValue = nullptr;
    qint32 *timeDifference = nullptr;            // seconds, device minus computer
    qint32 *dateDifference = nullptr;            // days, device minus computer
    const QDateTime *lastTimeUpdate = nullptr;   // when the link last read the device clock
    QString *journalFolder = nullptr;            // the link's; by default the log folder
    // The queue lock for every field above, and whether the link is up.
    LinkAccess access;
    // The computer clock the pages read (the real one when null).
    const Clock *clock = nullptr;
};

// The rows of the control window that the configuration switches on.
struct ControlOptions {
    bool qualification = false;  // Settings/Qualification
    bool ave = false;            // Settings/AVE
    bool pid = false;            // Settings/PID
};
