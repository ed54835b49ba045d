#pragma once

// The metrics endpoint: a read-only HTTP server over the station.
//   GET /metrics  the Prometheus text exposition
//   GET /status   the same state as one JSON document
// Anything else is 404 (405 for another method on these paths). No request
// reaches the device or changes the console: the answers are written from a
// snapshot of the device-state model. While it runs, the endpoint reads what
// the status records do not carry (the 1PPS offset, the regulator and the
// control voltage) once per read interval, with requests that never pile up.

#include "httpexchange.h"
#include "metricssnapshot.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QObject>
#include <functional>

class AlarmSource;
class Clock;
class DeviceReadings;
class HttpServer;
class QTimer;
class Station;

struct ListenAddress {
    QHostAddress address;
    quint16 port = 0;

    // "127.0.0.1:9741", "[::1]:9741", "localhost:9741", or a port alone
    // (":9741", "9741") for the loopback address. False when the text is
    // none of these.
    static bool parse(const QString &text, ListenAddress *out);
    QString text() const;
};

class MetricsEndpoint : public QObject
{
    Q_OBJECT

public:
    MetricsEndpoint(Station &station, const Clock &clock, const AlarmSource *alarms, QObject *parent = nullptr);
    ~MetricsEndpoint() override;

    // The operator's channel names, asked for at each answer.
    void setChannelNames(std::function<QStringList()> names) { m_channelNames = std::move(names); }
    void setLimits(const HttpLimits &limits) { m_limits = limits; }

    // Listens on `listen` (see ListenAddress) and starts the periodic reads
    // (every `readSeconds`, none for 0). False with the reason in `error`,
    // worded for the operator.
    bool start(const QString &listen, int readSeconds, QString *error);
    // The address and port listened on (the port chosen when 0 was asked).
    ListenAddress listening() const;
    int connectionCount() const;

    MetricsSnapshot snapshot() const;
    HttpResponse answer(const QByteArray &method, const QByteArray &path) const;

private:
    void readExtras();

    Station &m_station;
    const Clock &m_clock;
    const AlarmSource *m_alarms;
    DeviceReadings *m_readings;
    HttpServer *m_server = nullptr;
    QTimer *m_reads = nullptr;
    HttpLimits m_limits;
    std::function<QStringList()> m_channelNames;
    QDateTime m_started;
};
