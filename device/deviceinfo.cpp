#include "deviceinfo.h"
#include "protocol.h"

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
    // Bytes a short reply lacks read as 0.
    const auto byte = [&reply](int offset) { return protocol::readLE<quint8>(reply, offset); };
    info.comparatorVers = QString::number(byte(35));
    info.outherComparatorVers = twoDigits(byte(36));
    info.PLIS_CPUvers = QString::number(byte(37));
    info.OSFvers = twoDigits(byte(38)) + QLatin1Char('.') + twoDigits(byte(39));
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
    const int hash = entry.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return serialNumber;
    // Only the text after the last '#' changes: the port name and the
    // identification before it may hold the old number too.
    const QString head = entry.left(hash + 1);
    QString tail = entry.mid(hash + 1);
    const QString oldSerial = tail.trimmed();
    if (oldSerial.isEmpty())
        return head + serialNumber;
    return head + tail.replace(oldSerial, serialNumber, Qt::CaseSensitive);
}
