/*
 * Builds the endpoint's HTTP/1.1 answers: reason() names a status, and serialise() writes the
 * status line and headers, then the body unless it is left out.
 */
#include "httpexchange.h"

namespace Http {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 400: return QByteArrayLiteral("Bad Request");
    case 404: return QByteArrayLiteral("Not Found");
    case 405: return QByteArrayLiteral("Method Not Allowed");
    case 408: return QByteArrayLiteral("Request Timeout");
    case 431: return QByteArrayLiteral("Request Header Fields Too Large");
    case 503: return QByteArrayLiteral("Service Unavailable");
    // Any status not listed, such as 500, gets the generic reason Error.
    default: return QByteArrayLiteral("Error");
    }
}

QByteArray serialise(const HttpResponse &response, bool keepAlive, bool withBody)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        out += "Content-Type: " + response.contentType + "\r\n";
    if (!response.allow.isEmpty())
        out += "Allow: " + response.allow + "\r\n";
    // Content-Length is the body's size even when the body is left out, as a HEAD answer needs.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\n";
    out += keepAlive ? QByteArrayLiteral("Connection: keep-alive\r\n") : QByteArrayLiteral("Connection: close\r\n");
    out += "\r\n";
    if (withBody)
        out += response.body;
    return out;
}

} // namespace Http
