/*
 * Connects to a simulator's control socket and sends the command lines one at a time, waiting for
 * each one-line answer before sending the next. Answers are printed to `out` and problems to
 * `err`.
 */
#include "controlclient.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTextStream>

namespace {

constexpr int ConnectTimeoutMs = 2000;
constexpr int AnswerTimeoutMs = 5000;

// Blank lines and comments get no answer: they are not sent.
bool isCommand(const QString &line)
{
    const QString text = line.trimmed();
    return !text.isEmpty() && !text.startsWith(QLatin1Char('#'));
}

} // namespace

int ControlClient::send(const QString &path, const QStringList &lines, QTextStream &out, QTextStream &err)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        err << "quelmar-sim: no simulator listens on " << path << ": "
            << (QFileInfo::exists(path) ? socket.errorString() : QStringLiteral("no such socket")) << '\n';
        return 2;
    }
    int status = 0;
    QByteArray received;
    for (const QString &line : lines) {
        if (!isCommand(line))
            continue;
        socket.write(line.toUtf8() + '\n');
        const QDeadlineTimer deadline(AnswerTimeoutMs);
        int newline;
        while ((newline = received.indexOf('\n')) < 0) {
            // On an expired deadline, a lost connection or a failed wait, a last readAll() picks
            // up bytes that arrived in the meantime; if they contain the newline, the loop ends
            // normally. Each wait lasts at least 1 ms.
            if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState
                || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
                received += socket.readAll();
                if (received.contains('\n'))
                    continue;
                err << "quelmar-sim: no answer to \"" << line << "\" on " << path << '\n';
                return 2;
            }
            received += socket.readAll();
        }
        const QByteArray answer = received.left(newline);
        // Bytes after the newline stay in `received` and count toward the next line's answer.
        received.remove(0, newline + 1);
        out << QString::fromUtf8(answer) << '\n';
        // A refused line sets status 1, but the remaining lines are still sent.
        if (answer.startsWith("error:"))
            status = 1;
    }
    out.flush();
    return status;
}
