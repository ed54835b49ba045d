#pragma once

// One client of the endpoint: its requests are parsed by Boost.Beast's
// request parser as the bytes arrive, answered through the routes, and the
// connection kept open between requests (HTTP/1.1 keep-alive) within the
// limits: a request's line and headers at most HttpLimits::headerBytes (431
// beyond), a request that is not HTTP 400, a body 400 (no path takes one),
// a request begun and not finished in time 408; each of these closes the
// connection. A connection with nothing under way closes when it has been
// idle too long, or when the server needs its place for a newer one.

#include "httpexchange.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <memory>

class QTcpSocket;
class QTimer;

class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Takes the socket over.
    HttpConnection(QTcpSocket *socket, const HttpLimits &limits, HttpRoutes routes, QObject *parent = nullptr);
    ~HttpConnection() override;

    // No request under way and nothing waiting to be sent.
    bool isIdle() const;
    // Milliseconds since the connection last did anything.
    qint64 quietMs() const { return m_lastActivity.elapsed(); }
    // Closes at once, without an answer.
    void drop();

signals:
    // The connection is closed; the server deletes it.
    void closed(HttpConnection *connection);

private:
    struct Parser;

    void readAvailable();
    void parseBuffer();
    void answer(const QByteArray &method, const QByteArray &path, bool keepAlive);
    // An error answer, then the connection closes.
    void refuse(int status);
    // No more requests: the answer written goes out, then the connection
    // closes.
    void closeAfterAnswer();
    void shutDownWhenSent();
    void startParser();
    void armTimer(int ms);
    void timedOut();
    void finish();

    QTcpSocket *m_socket;
    HttpLimits m_limits;
    HttpRoutes m_routes;
    std::unique_ptr<Parser> m_parser;
    QByteArray m_buffer;        // bytes of the request under way not yet taken by the parser
    QTimer *m_timer;
    QElapsedTimer m_lastActivity;
    bool m_requestBegun = false;
    bool m_closing = false;     // an error answer was sent: what comes is dropped
    qint64 m_lingered = 0;
    bool m_finished = false;
};
