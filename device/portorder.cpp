#include "portorder.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The trailing decimal number of a name, or -1.
qint64 trailingNumber(const QString &name)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const auto match = digits.match(name);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

bool isComName(const QString &name)
{
    static const QRegularExpression com(QStringLiteral("^COM\\d+$"));
    return com.match(name).hasMatch();
}

// The device file behind a port name ("ttyUSB0" is /dev/ttyUSB0).
QString systemLocation(const QString &name)
{
    return name.contains(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
}

} // namespace

QStringList orderPortNames(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        if (isComName(a) && isComName(b))
            return trailingNumber(a) < trailingNumber(b);
        const qint64 na = trailingNumber(a), nb = trailingNumber(b);
        if (na != nb)
            return na < nb;
        return a < b;
    });
    return names;
}

QStringList portsToProbe(const QStringList &systemPorts, const QString &configuredPort)
{
    QStringList ports = orderPortNames(systemPorts);
    if (configuredPort.isEmpty())
        return ports;
    const QString configuredFile = QFileInfo(systemLocation(configuredPort)).absoluteFilePath();
    for (const QString &port : ports) {
        if (port == configuredPort || QFileInfo(systemLocation(port)).absoluteFilePath() == configuredFile)
            return ports;
    }
    if (QFileInfo::exists(systemLocation(configuredPort)))
        ports.append(configuredPort);
    return ports;
}
