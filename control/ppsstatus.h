#pragma once

// The external 1PPS as the 1PPS page shows it: whether the device sees the
// signal, and the offset of the device's 1PPS from it.

#include <QString>
#include <QtGlobal>

// The offset as a signed number of nanoseconds: the device counts 0 to
// 999999999 ns within the second; past half a second the offset is read as
// negative, so the result lies within -499999999 .. 500000000.
qint64 signedPpsOffset(quint32 nanoseconds);

struct PpsStatus {
    QString availability;  // "AVAILABLE", "UNAVAILABLE" or empty
    QString offset;        // empty while the signal is unavailable
};

// The two labels for the device's offset and availability word (0 not
// available, 1 available).
PpsStatus describePps(quint32 offsetNanoseconds, qint16 availability);
