#pragma once

// The device's identity and firmware versions (the '7' 'N' '0' reply), and
// the serial-number write.

#include <QByteArray>
#include <QString>

struct DeviceInfo {
    QString softwareVersNumber;
    QString softwareVersDate;
    QString serialNumber;
    QString comparatorVers;
    QString outherComparatorVers;
    QString PLIS_CPUvers;
    QString OSFvers;

    // Decodes a 44-byte reply (payload from byte 8); bytes a shorter one
    // lacks read as empty texts and zeros.
    static DeviceInfo decode(const QByteArray &reply);
};

// The six payload bytes of the serial-number write: each character's code, 0
// for a code of 256 or more, padded with 0 bytes.
QByteArray serialNumberBytes(const QString &serialNumber);

// The port's display entry with the serial number after the last "#"
// replaced (nothing before it changes); an entry without "#" becomes the
// serial number itself.
QString entryWithSerialNumber(const QString &entry, const QString &serialNumber);
