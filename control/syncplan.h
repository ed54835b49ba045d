#pragma once

// The decisions of the mode and synchronisation page, apart from its widgets:
// which channel the device uses as reference, whether the priorities can be
// sent, and which commands an apply sends in which order.

#include <QStringList>
#include <QVector>
#include <QtGlobal>

constexpr int kSyncChannels = 4;

// The reference channel in the derived channel states: the first with 3
// (reference), else the first with 5 (qualifying), else -1.
int referenceChannel(const qint16 (&stat)[kSyncChannels]);

// How many of the priority texts repeat an earlier one.
int duplicatePriorities(const QStringList &priorities);

// The operator's choice when OK is pressed.
struct SyncChoice {
    char mode = '1';                 // '1' averaging, '2' switching
    int master = -1;                 // channel index, -1 for none
    bool inGroup[kSyncChannels] = {false, false, false, false};
    quint8 priority[kSyncChannels] = {1, 2, 3, 4};
    bool syncOn = false;
};

// The commands of one apply. Channel membership (15) is always sent; the
// others only where something changes or the mode needs them.
struct SyncApplyPlan {
    bool setMode = false;        // 14 with the new mode
    bool writeMaster = false;    // Ref_Chan is set (switching, with a master)
    bool setMaster = false;      // 16: the master differs from the previous one
    bool setPriorities = false;  // 26 (switching)
    bool setSync = false;        // 1: the synchronisation state is to change

    // The command numbers in the order they are sent.
    QVector<int> commands() const;
};

SyncApplyPlan planSyncApply(char previousMode, int previousMaster, const SyncChoice &choice, qint16 deviceSync);
