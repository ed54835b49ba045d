#include "syncplan.h"

#include "commands.h"

#include <QSet>

int referenceChannel(const qint16 (&stat)[kSyncChannels])
{
    for (const qint16 wanted : {qint16(3), qint16(5)}) {
        for (int i = 0; i < kSyncChannels; ++i) {
            if (stat[i] == wanted)
                return i;
        }
    }
    return -1;
}

int duplicatePriorities(const QStringList &priorities)
{
    const QSet<QString> distinct(priorities.cbegin(), priorities.cend());
    return priorities.size() - distinct.size();
}

QVector<int> SyncApplyPlan::commands() const
{
    QVector<int> numbers;
    if (setMode)
        numbers << COMMAND_SET_MODE;
    if (setMaster)
        numbers << COMMAND_SET_MASTER_CHAN;
    numbers << COMMAND_SET_CHAN_STAT;
    if (setPriorities)
        numbers << COMMAND_SET_PRIORITIES;
    if (setSync)
        numbers << COMMAND_SET_SYNC_STATUS;
    return numbers;
}

SyncApplyPlan planSyncApply(char previousMode, int previousMaster, const SyncChoice &choice, qint16 deviceSync)
{
    SyncApplyPlan plan;
    const bool switching = choice.mode == '2';
    plan.setMode = choice.mode != previousMode;
    plan.writeMaster = switching && choice.master >= 0;
    plan.setMaster = plan.writeMaster && choice.master != previousMaster;
    plan.setPriorities = switching;
    plan.setSync = (deviceSync == 0 && choice.syncOn) || (deviceSync == 1 && !choice.syncOn);
    return plan;
}
