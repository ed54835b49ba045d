/*
 * Turns a listen text into an address and port, serves the two read-only paths through an
 * HttpServer whose handler calls answer, and can keep extra device readings fresh with a timer.
 * The DeviceReadings is created and set to follow the station's link in the constructor, whether
 * or not start is ever called or succeeds. start parses the address, then builds the server with
 * m_limits as they stand at that moment, and arms the read timer only after listening has
 * succeeded. Each accepted request takes a fresh snapshot, and both the exposition and the JSON
 * document are written from it.
 */
#include "metricsendpoint.h"

#include "clock.h"
#include "commands.h"
#include "devicelink.h"
#include "devicereadings.h"
#include "httpserver.h"
#include "prometheustext.h"
#include "station.h"
#include "statusjson.h"

#include <QRegularExpression>
#include <QTimer>

bool ListenAddress::parse(const QString &text, ListenAddress *out)
{
    // Accepts "9741" or ":9741". Up to five digits match here, so "99999" gets past this pattern
    // and is rejected by the range check further down.
    static const QRegularExpression portOnly(QStringLiteral("^:?([0-9]{1,5})$"));
    static const QRegularExpression bracketed(QStringLiteral("^\\[([0-9A-Fa-f:.]+)\\]:([0-9]{1,5})$"));
    // The host may contain no colon or bracket. An unbracketed IPv6 literal such as "::1:9741"
    // therefore matches none of the three patterns and is refused.
    static const QRegularExpression plain(QStringLiteral("^([^:\\[\\]]+):([0-9]{1,5})$"));
    const QString t = text.trimmed();
    QString host;
    QString port;
    QRegularExpressionMatch m;
    if ((m = portOnly.match(t)).hasMatch()) {
        port = m.captured(1);
    } else if ((m = bracketed.match(t)).hasMatch() || (m = plain.match(t)).hasMatch()) {
        host = m.captured(1);
        port = m.captured(2);
    } else {
        return false;
    }
    // The port has at most five digits, so it always converts; 99999 is the largest value that can
    // reach the check.
    const uint number = port.toUInt();
    // Port 0: any free port (the line at start-up names the one taken).
    if (number > 65535)
        return false;
    ListenAddress result;
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        result.address = QHostAddress(QHostAddress::LocalHost);
    else if (!result.address.setAddress(host))
        return false;
    // out is written only on success, so a failed parse leaves the caller's value as it was.
    result.port = quint16(number);
    *out = result;
    return true;
}

QString ListenAddress::text() const
{
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
        : address.toString();
    return host + QLatin1Char(':') + QString::number(port);
}

MetricsEndpoint::MetricsEndpoint(Station &station, const Clock &clock, const AlarmSource *alarms, QObject *parent)
    : QObject(parent), m_station(station), m_clock(clock), m_alarms(alarms),
      m_readings(new DeviceReadings(clock, this)), m_started(clock.currentUtc())
{
    m_readings->follow(&station.link());
}

MetricsEndpoint::~MetricsEndpoint() = default;

bool MetricsEndpoint::start(const QString &listen, int readSeconds, QString *error)
{
    ListenAddress where;
    if (!ListenAddress::parse(listen, &where)) {
        *error = tr("The metrics address \"%1\" is not an address and a port (such as 127.0.0.1:9741): "
                    "the metrics endpoint is off.")
                     .arg(listen);
        return false;
    }
    // A later start replaces the server made by an earlier one.
    delete m_server;
    // The handler captures this. The server is a child of the endpoint, so it cannot outlive the
    // object it calls.
    m_server = new HttpServer([this](const QByteArray &method, const QByteArray &path) { return answer(method, path); },
                              m_limits, this);
    if (!m_server->listen(where.address, where.port)) {
        *error = tr("The metrics endpoint cannot listen on %1: %2").arg(where.text(), m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }
    if (readSeconds > 0) {
        m_reads = new QTimer(this);
        connect(m_reads, &QTimer::timeout, this, &MetricsEndpoint::readExtras);
        // The product is computed in 64 bits and clamped to int milliseconds. For example, 3000000
        // s would overflow an int and becomes INT_MAX ms, about 24.8 days.
        m_reads->start(int(qMin<qint64>(qint64(readSeconds) * 1000, std::numeric_limits<int>::max())));
        // The first values as soon as the device answers.
        connect(&m_station.link(), &DeviceLink::connected, this, &MetricsEndpoint::readExtras);
    }
    return true;
}

ListenAddress MetricsEndpoint::listening() const
{
    ListenAddress where;
    // Before a successful start this returns a null address with port 0.
    if (m_server) {
        where.address = m_server->address();
        where.port = m_server->port();
    }
    return where;
}

int MetricsEndpoint::connectionCount() const
{
    return m_server ? m_server->connectionCount() : 0;
}

void MetricsEndpoint::readExtras()
{
    const DeviceCommands commands = m_station.commands();
    // While the link is down nothing is queued, so ticks during an outage add no requests.
    if (!commands.isLinkUp())
        return;
    // The 1PPS offset is read by the station itself, every 10 s.
    for (DeviceCommand command : {COMMAND_GET_REGULATOR, COMMAND_GET_VOLTAGE})
        commands.submitOnce(DeviceRequest::plain(command));
}

MetricsSnapshot MetricsEndpoint::snapshot() const
{
    SnapshotSources sources;
    sources.state = &m_station.state();
    sources.readings = m_readings;
    sources.alarms = m_alarms;
    // Without a provider every channel name is empty.
    sources.channelNames = m_channelNames ? m_channelNames() : QStringList();
    sources.port = m_station.link().portName();
    sources.startedUtc = m_started;
    return takeSnapshot(sources, m_clock.currentUtc());
}

HttpResponse MetricsEndpoint::answer(const QByteArray &method, const QByteArray &path) const
{
    HttpResponse response;
    // The path is checked before the method, so POST /other gives 404 while POST /metrics gives
    // 405. Matching is exact: "/metrics/" and "/metrics?x" give 404.
    const bool known = path == "/metrics" || path == "/status";
    if (!known) {
        response.status = 404;
        response.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
        response.body = QByteArrayLiteral("Not found. The paths are /metrics and /status.\n");
        return response;
    }
    if (method != "GET" && method != "HEAD") {
        response.status = 405;
        response.allow = QByteArrayLiteral("GET, HEAD");
        response.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
        response.body = QByteArrayLiteral("Only GET and HEAD are served.\n");
        return response;
    }
    // The snapshot is taken only for a request that passed both checks.
    const MetricsSnapshot now = snapshot();
    if (path == "/metrics") {
        response.contentType = PrometheusText::contentType();
        response.body = PrometheusText::exposition(now);
    } else {
        response.contentType = QByteArrayLiteral("application/json");
        response.body = StatusJson::document(now);
    }
    return response;
}
