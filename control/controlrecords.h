#pragma once

// What the control window's pages reach in the device link: the parts of its
// request area that they fill before they emit a command number, and the
// values the link fills for them to show. The pages write from the GUI thread;
// the link reads when it runs the command.

#include "requests.h"

#include <QDateTime>
#include <QString>

class Clock;
class QMutex;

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
    const float *currentFreqLimit = nullptr;     // the device's RFDEG limit
    qint32 *timeDifference = nullptr;            // seconds, device minus computer
    qint32 *dateDifference = nullptr;            // days, device minus computer
    const QDateTime *lastTimeUpdate = nullptr;   // when the link last read the device clock
    QString *journalFolder = nullptr;
    // The link's queue lock: it copies the synchronisation record under it,
    // so the mode page writes its request fields under it too.
    QMutex *requestLock = nullptr;
    // The computer clock the pages read (the real one when null).
    const Clock *clock = nullptr;
};

// The rows of the control window that the configuration switches on.
struct ControlOptions {
    bool qualification = false;  // Settings/Qualification
    bool ave = false;            // Settings/AVE
    bool pid = false;            // Settings/PID
};
