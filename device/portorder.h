#pragma once

// The order in which serial ports are probed and listed: names of the form
// "COM" + number by that number; other names by their trailing number, then
// by name.

#include <QStringList>

QStringList orderPortNames(QStringList names);

// The ports of one connection attempt: the system's ports in probing order,
// plus the configured port when the system does not report it but it exists
// (pseudo-terminals and symlinks are not enumerated).
QStringList portsToProbe(const QStringList &systemPorts, const QString &configuredPort);
