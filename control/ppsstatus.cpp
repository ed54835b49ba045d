#include "ppsstatus.h"

#include <QCoreApplication>

qint64 signedPpsOffset(quint32 nanoseconds)
{
    const qint64 withinSecond = qint64(nanoseconds) % 1000000000;
    return withinSecond > 500000000 ? withinSecond - 1000000000 : withinSecond;
}

PpsStatus describePps(quint32 offsetNanoseconds, qint16 availability)
{
    PpsStatus status;
    if (availability == 0) {
        status.availability = QCoreApplication::translate("PPS_SYNC_command", "UNAVAILABLE");
        return status;
    }
    if (availability == 1)
        status.availability = QCoreApplication::translate("PPS_SYNC_command", "AVAILABLE");
    status.offset = QString::number(signedPpsOffset(offsetNanoseconds));
    return status;
}
