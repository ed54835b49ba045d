#include "deviceinfo.h"

#include <QStringList>

namespace {

// UTF-8 text of a fixed-size field, ending at the first NUL byte if any.
QString fieldText(const QByteArray &reply, int offset, int size)
{
    QByteArray field = reply.mid(offset, size);
    const int nul = field.indexOf('\0');
    if (nul >= 0)
        field.truncate(nul);
    return QString::fromUtf8(field);
}

QString twoDigits(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DeviceInfo DeviceInfo::decode(const QByteArray &reply)
{
    DeviceInfo info;
    info.softwareVersNumber = fieldText(reply, 8, 8);
    info.softwareVersDate = fieldText(reply, 16, 11);
    info.serialNumber = fieldText(reply, 27, 8).trimmed();
    info.comparatorVers = QString::number(quint8(reply.at(35)));
    info.outherComparatorVers = twoDigits(quint8(reply.at(36)));
    info.PLIS_CPUvers = QString::number(quint8(reply.at(37)));
    info.OSFvers = twoDigits(quint8(reply.at(38))) + QLatin1Char('.') + twoDigits(quint8(reply.at(39)));
    return info;
}

QByteArray serialNumberBytes(const QString &serialNumber)
{
    QByteArray bytes(6, '\0');
    for (int i = 0; i < 6 && i < serialNumber.size(); ++i) {
        const ushort code = serialNumber.at(i).unicode();
        bytes[i] = code < 256 ? char(code) : '\0';
    }
    return bytes;
}

QString entryWithSerialNumber(const QString &entry, const QString &serialNumber)
{
    if (!entry.contains(QLatin1Char('#')))
        return serialNumber;
    const QString oldSerial = entry.split(QLatin1Char('#')).last().trimmed();
    if (oldSerial.isEmpty())
        return entry.trimmed() + serialNumber;
    QString renamed = entry;
    return renamed.replace(oldSerial, serialNumber, Qt::CaseSensitive);
}
