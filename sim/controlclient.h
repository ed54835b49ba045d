#pragma once

// quelmar-sim --control PATH --send LINE ...: hands control lines to a
// running simulator's control socket and prints its answers, one a line.

#include <QString>
#include <QStringList>

class QTextStream;

namespace ControlClient {

// Exit status: 0 when every line was answered without "error:", 1 when one
// was refused, 2 when the simulator could not be reached or did not answer.
int send(const QString &path, const QStringList &lines, QTextStream &out, QTextStream &err);

} // namespace ControlClient
