#pragma once

// The request area of the device link: what the windows want the device to do
// (written by the GUI thread before a command number is queued, read by the
// device link when the command runs) and the device fields the main window
// derives from the status records. Both threads touch these fields only
// under the link's queue lock (commandMutex).

#include <QDateTime>
#include <QString>
#include <QtGlobal>

struct SyncControlInfo {
    qint32 Ref_Chan = 1;           // requested master channel 1..4
    quint8 syncOn = 0;             // requested synchronisation: non-zero = on
    quint8 inGroup[4] = {0, 0, 0, 0};
    char mode = '1';               // '1' averaging, '2' switching
    quint8 priority[4] = {1, 2, 3, 4};
    // Device fields, written by the main window from the status records.
    char deviceMode = '1';
    qint16 deviceSync = 0;
    qint16 deviceDetect[4] = {0, 0, 0, 0};
    qint16 stat[4] = {0, 0, 0, 0};  // 0 none, 1 present, 3 reference, 5 qualifying, 11..16 back-up
    quint8 devicePriority[4] = {0, 0, 0, 0};
};

// The phase correction asked for. The link keeps the end of a running
// correction itself (PhaseCorrectionTimer), from the moment command 2 ran.
struct PhaseControlInfo {
    qint32 phase = 0;              // picoseconds to remove, signed
    qint32 timerInterval = 0;      // seconds the correction lasts
};

struct SmartControlInfo {
    double freqNewOffset = 0;      // target output offset
    double phaseNewOffset = 0;     // phase to remove, seconds
    qint32 timeInterval = 0;       // seconds between steps
    qint32 numOfControls = 0;      // number of steps
};

struct AveControlInfo {
    quint8 aveEnable = 0;          // requested AVE permission
    float newAve[4] = {0, 0, 0, 0};
    quint8 deviceAveEnabled = 0;   // from command 19 or the mode flags
    float currentAve[4] = {0, 0, 0, 0};
};

struct PpsControlInfo {
    qint32 delay = 0;              // nanoseconds (device value x 10); users read it unsigned
    qint16 status[2] = {0, 0};     // [1] = external 1PPS available
};

struct PidControlInfo {
    float currentP = 0, currentI = 0, currentD = 0;
    float newP = 0, newI = 0, newD = 0;
};
