/*
 * Accepts clients for the endpoint and keeps the list of live connections. Each new socket becomes
 * an HttpConnection sharing the routes and limits. A connection's closed signal removes it from
 * the list and schedules its deletion.
 */
#include "httpserver.h"

#include "httpconnection.h"

#include <QTcpServer>
#include <QTcpSocket>

HttpServer::HttpServer(HttpRoutes routes, const HttpLimits &limits, QObject *parent)
    : QObject(parent), m_routes(std::move(routes)), m_limits(limits), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpServer::acceptPending);
}

HttpServer::~HttpServer()
{
    // The connections go before the routes they call.
    qDeleteAll(m_connections);
}

bool HttpServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

QString HttpServer::errorString() const
{
    return m_server->errorString();
}

quint16 HttpServer::port() const
{
    return m_server->serverPort();
}

QHostAddress HttpServer::address() const
{
    return m_server->serverAddress();
}

void HttpServer::acceptPending()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // When the list is full, makeRoom drops the idle connection that has been quiet longest;
        // if none is idle, the new client is aborted at once.
        if (!makeRoom()) {
            // Every place is taken by a request under way.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *connection = new HttpConnection(socket, m_limits, m_routes);
        connect(connection, &HttpConnection::closed, this, &HttpServer::forget);
        m_connections.append(connection);
    }
}

bool HttpServer::makeRoom()
{
    if (m_connections.size() < m_limits.maxConnections)
        return true;
    HttpConnection *quietest = nullptr;
    for (HttpConnection *connection : qAsConst(m_connections)) {
        if (connection->isIdle() && (!quietest || connection->quietMs() > quietest->quietMs()))
            quietest = connection;
    }
    if (!quietest)
        return false;
    // drop() emits closed directly in this thread, so forget() removes it from the list before the
    // size is checked again.
    quietest->drop();
    return m_connections.size() < m_limits.maxConnections;
}

void HttpServer::forget(HttpConnection *connection)
{
    // deleteLater is used because the connection is still inside its own closed signal when this
    // runs.
    m_connections.removeOne(connection);
    connection->deleteLater();
}
