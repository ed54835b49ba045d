#pragma once

// The endpoint's listening socket and its connections, in the thread that
// owns it (the console's main thread: nothing here blocks). At most
// HttpLimits::maxConnections are open at once; a newer client takes the
// place of the connection that has been quiet longest with nothing under
// way, and when every connection is busy the newer client is turned away.

#include "httpexchange.h"

#include <QHostAddress>
#include <QList>
#include <QObject>

class HttpConnection;
class QTcpServer;

class HttpServer : public QObject
{
    Q_OBJECT

public:
    HttpServer(HttpRoutes routes, const HttpLimits &limits = HttpLimits(), QObject *parent = nullptr);
    ~HttpServer() override;

    // Listens on the address and port (0: any free port); false with the
    // system's reason.
    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const;
    quint16 port() const;
    QHostAddress address() const;
    int connectionCount() const { return m_connections.size(); }

private:
    void acceptPending();
    bool makeRoom();
    void forget(HttpConnection *connection);

    HttpRoutes m_routes;
    HttpLimits m_limits;
    QTcpServer *m_server;
    QList<HttpConnection *> m_connections;
};
