/*
 * Serves control lines on a local socket. Each client's bytes are cut into lines by the shared
 * interpreter and answered on that connection, and an unfinished tail is kept on the socket object
 * between reads.
 */
#include "controlsocket.h"

#include "controlinterpreter.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

// A client that sends this much without a newline is not sending control
// lines; it is dropped.
constexpr qint64 MaxLineBytes = 1 << 20;
// Name of the dynamic property that holds a client's unfinished bytes.
const char PendingProperty[] = "pendingControlBytes";

} // namespace

ControlSocket::ControlSocket(ControlInterpreter &interpreter, QObject *parent)
    : QObject(parent), m_interpreter(interpreter), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &ControlSocket::onNewConnection);
}

ControlSocket::~ControlSocket()
{
    m_server->close(); // removes the socket file
}

bool ControlSocket::listen(const QString &path, QString *error)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    // A socket that accepts a connection within 500 ms belongs to a live simulator. Otherwise the
    // file is taken as stale and removed before listening.
    if (probe.waitForConnected(500)) {
        *error = QStringLiteral("%1: another simulator already listens there").arg(path);
        return false;
    }
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        *error = QStringLiteral("%1: %2").arg(path, m_server->errorString());
        return false;
    }
    return true;
}

void ControlSocket::onNewConnection()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { onReadable(client); });
        // Bytes that are already buffered are handled now instead of waiting for the next
        // readyRead.
        if (client->bytesAvailable() > 0)
            onReadable(client);
    }
}

void ControlSocket::onReadable(QLocalSocket *client)
{
    QByteArray pending = client->property(PendingProperty).toByteArray() + client->readAll();
    const bool quit = m_interpreter.executeLines(&pending, [client](const QByteArray &answer) {
        client->write(answer);
        client->flush();
    });
    if (quit) {
        // Waits up to a second so the "ok" reaches the client before the simulator stops.
        client->waitForBytesWritten(1000);
        emit quitRequested();
        return;
    }
    // Only the unfinished tail is counted here, because complete lines have already been removed.
    if (pending.size() > MaxLineBytes) {
        client->abort();
        return;
    }
    client->setProperty(PendingProperty, pending);
}
