#include "httpconnection.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

Q_LOGGING_CATEGORY(lcHttp, "quelmar.metrics.http", QtWarningMsg)

namespace http = boost::beast::http;

struct HttpConnection::Parser {
    http::request_parser<http::empty_body> beast;
};

HttpConnection::HttpConnection(QTcpSocket *socket, const HttpLimits &limits, HttpRoutes routes, QObject *parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_routes(std::move(routes)), m_timer(new QTimer(this))
{
    m_socket->setParent(this);
    // The socket's own buffer holds no more than a request may be: the rest
    // stays in the system's buffers until the parser has room for it.
    m_socket->setReadBufferSize(m_limits.headerBytes + 1);
    m_timer->setSingleShot(true);
    m_lastActivity.start();
    connect(m_timer, &QTimer::timeout, this, &HttpConnection::timedOut);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        qCDebug(lcHttp) << "connection error" << error;
        finish();
    });
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        m_lastActivity.restart();
        shutDownWhenSent();
    });
    startParser();
    armTimer(m_limits.idleMs);
    // Bytes may have come with the connection.
    QTimer::singleShot(0, this, &HttpConnection::readAvailable);
}

HttpConnection::~HttpConnection() = default;

bool HttpConnection::isIdle() const
{
    return !m_requestBegun && !m_closing && m_socket->bytesToWrite() == 0;
}

void HttpConnection::drop()
{
    m_socket->abort();
    finish();
}

void HttpConnection::startParser()
{
    m_parser = std::make_unique<Parser>();
    m_parser->beast.header_limit(std::uint32_t(m_limits.headerBytes));
    m_parser->beast.body_limit(0);
    m_parser->beast.eager(true);
    m_requestBegun = false;
}

void HttpConnection::armTimer(int ms)
{
    m_timer->start(ms);
}

void HttpConnection::readAvailable()
{
    if (m_finished)
        return;
    m_lastActivity.restart();
    if (m_closing) {
        // After an error answer: read and drop, within bounds.
        m_lingered += m_socket->skip(m_limits.lingerBytes);
        if (m_lingered >= m_limits.lingerBytes)
            drop();
        return;
    }
    // Never more than a request's head is held here.
    const qint64 room = m_limits.headerBytes + 1 - m_buffer.size();
    if (room > 0)
        m_buffer += m_socket->read(room);
    if (m_buffer.isEmpty())
        return;
    if (!m_requestBegun) {
        m_requestBegun = true;
        armTimer(m_limits.requestMs);
    }
    parseBuffer();
}

void HttpConnection::parseBuffer()
{
    while (!m_buffer.isEmpty() && !m_closing && !m_finished) {
        boost::beast::error_code error;
        const std::size_t used =
            m_parser->beast.put(boost::asio::const_buffer(m_buffer.constData(), std::size_t(m_buffer.size())), error);
        m_buffer.remove(0, int(used));
        if (error == http::error::need_more) {
            // A head that does not end within the limit is refused: the
            // buffer holds one byte more than a head may be.
            if (m_buffer.size() > m_limits.headerBytes)
                refuse(431);
            return;
        }
        if (error) {
            qCDebug(lcHttp) << "request refused:" << error.message().c_str();
            refuse(error == http::error::header_limit ? 431 : 400);
            return;
        }
        if (!m_parser->beast.is_done())
            return;
        const auto &request = m_parser->beast.get();
        const QByteArray method(request.method_string().data(), int(request.method_string().size()));
        QByteArray path(request.target().data(), int(request.target().size()));
        const int query = path.indexOf('?');
        if (query >= 0)
            path.truncate(query);
        const bool keepAlive = request.keep_alive();
        answer(method, path, keepAlive);
        if (!keepAlive) {
            closeAfterAnswer();
            return;
        }
        startParser();
        armTimer(m_buffer.isEmpty() ? m_limits.idleMs : m_limits.requestMs);
        m_requestBegun = !m_buffer.isEmpty();
        // More bytes may be waiting in the socket now that the buffer has room.
        if (m_socket->bytesAvailable() > 0)
            QTimer::singleShot(0, this, &HttpConnection::readAvailable);
    }
}

void HttpConnection::answer(const QByteArray &method, const QByteArray &path, bool keepAlive)
{
    const HttpResponse response = m_routes(method, path);
    m_socket->write(Http::serialise(response, keepAlive, method != "HEAD"));
    if (m_socket->bytesToWrite() > m_limits.maxUnsentBytes) {
        qCDebug(lcHttp) << "client does not read its answers: dropped";
        drop();
    }
}

void HttpConnection::refuse(int status)
{
    HttpResponse response;
    response.status = status;
    response.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    response.body = Http::reason(status) + '\n';
    m_socket->write(Http::serialise(response, false, true));
    closeAfterAnswer();
}

void HttpConnection::closeAfterAnswer()
{
    m_buffer.clear();
    m_closing = true;
    m_requestBegun = false;
    // The client gets the answer before the connection goes: once it is
    // sent, our side of the connection is shut, and what the client still
    // sends is read and dropped for a while, so that closing does not reset
    // the connection under an answer the client has not read yet.
    m_socket->setReadBufferSize(0);
    armTimer(m_limits.lingerMs);
    shutDownWhenSent();
}

void HttpConnection::shutDownWhenSent()
{
    if (m_finished || !m_closing || m_socket->bytesToWrite() > 0)
        return;
    ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    readAvailable();
}

void HttpConnection::timedOut()
{
    if (m_closing || !m_requestBegun) {
        drop();
        return;
    }
    refuse(408);
}

void HttpConnection::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer->stop();
    emit closed(this);
}
