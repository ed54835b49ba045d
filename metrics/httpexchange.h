#pragma once

// What the endpoint's HTTP side needs to know of a request and an answer,
// and the limits it keeps: plain values shared by the server and its
// connections.

#include <QByteArray>
#include <functional>

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QByteArray allow;   // the Allow header of a 405
};

// The answer to a complete request: its method and its path (the target
// without a query).
using HttpRoutes = std::function<HttpResponse(const QByteArray &method, const QByteArray &path)>;

struct HttpLimits {
    int maxConnections = 32;
    // A request's line and headers together.
    int headerBytes = 8192;
    // A connection with no request under way is closed after this.
    int idleMs = 60000;
    // Once a request has begun, the whole of it must arrive within this.
    int requestMs = 10000;
    // An answer the client does not read is dropped beyond this.
    qint64 maxUnsentBytes = 4 << 20;
    // After an error answer, what the client still sends is read and
    // dropped for this long (so it gets the answer), then the connection goes.
    int lingerMs = 2000;
    qint64 lingerBytes = 4 << 20;
};

namespace Http {

QByteArray reason(int status);
// The status line, the headers and the body (none for HEAD).
QByteArray serialise(const HttpResponse &response, bool keepAlive, bool withBody);

} // namespace Http
