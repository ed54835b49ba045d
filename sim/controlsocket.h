#pragma once

// The control lines over a local (Unix domain) socket, for a simulator whose
// standard input belongs to someone else (a script that started it). Any
// number of clients, each line answered on the connection it came from, the
// same lines and answers as on standard input. The socket is for its user
// alone and goes when the simulator ends.

#include <QObject>
#include <QString>

class ControlInterpreter;
class QLocalServer;
class QLocalSocket;

class ControlSocket : public QObject
{
    Q_OBJECT
public:
    explicit ControlSocket(ControlInterpreter &interpreter, QObject *parent = nullptr);
    ~ControlSocket() override;

    // Listens at `path`. A socket file left by a simulator that died is
    // replaced; one that a running simulator answers on is not.
    bool listen(const QString &path, QString *error);

signals:
    void quitRequested();

private:
    void onNewConnection();
    void onReadable(QLocalSocket *client);

    ControlInterpreter &m_interpreter;
    QLocalServer *m_server;
};
