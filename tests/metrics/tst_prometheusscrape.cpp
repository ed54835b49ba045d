// A real Prometheus (Debian's package) scrapes `quelmar --headless` on the
// simulator; a channel's frequency difference and the link state are read
// back through Prometheus's query API.

#include "headlessprocess.h"
#include "simprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <optional>

namespace {

// Binds port 0 on the loopback address to learn a free port. The probe closes when it goes out of
// scope, so Prometheus can bind the port afterwards.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The value of an instant query's first result; none while there is none.
std::optional<double> query(quint16 port, const QString &expression)
{
    QUrl url(QStringLiteral("http://127.0.0.1:%1/api/v1/query").arg(port));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("query"), expression);
    url.setQuery(q);
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QSignalSpy done(reply, &QNetworkReply::finished);
    done.wait(5000);
    const QJsonArray result =
        QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject().value("result").toArray();
    delete reply;
    if (result.isEmpty())
        return std::nullopt;
    // Each result's value is a pair of a timestamp and the sample written as a string. Hence index
    // 1 and the conversion from string.
    return result.at(0).toObject().value("value").toArray().at(1).toString().toDouble();
}

} // namespace

class TestPrometheusScrape : public QObject
{
    Q_OBJECT

private slots:
    void prometheusReadsTheDevice()
    {
        const QString prometheus = QStandardPaths::findExecutable(QStringLiteral("prometheus"));
        if (prometheus.isEmpty())
            QSKIP("The prometheus server is not installed (Debian package prometheus, installed by "
                  "scripts/ensure-deps.sh).");
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        HeadlessProcess service;
        // Port 0 means the headless service did not start serving, and errorText says why.
        const quint16 metricsPort = service.serveMetrics(sim.linkPath());
        QVERIFY2(metricsPort != 0, qPrintable(service.errorText()));

        QTemporaryDir work;
        const quint16 port = freePort();
        {
            QFile config(work.filePath("prometheus.yml"));
            QVERIFY(config.open(QIODevice::WriteOnly));
            // One-second scrapes with a one-second timeout let the first samples arrive within
            // seconds. The single target is the headless service's metrics port.
            config.write(QStringLiteral("global:\n"
                                        "  scrape_interval: 1s\n"
                                        "  scrape_timeout: 1s\n"
                                        "scrape_configs:\n"
                                        "  - job_name: quelmar\n"
                                        "    static_configs:\n"
                                        "      - targets: ['127.0.0.1:%1']\n")
                             .arg(metricsPort)
                             .toUtf8());
        }
        QProcess server;
        server.setProcessChannelMode(QProcess::MergedChannels);
        // Its storage lives in the temporary directory and it listens on the free port, so
        // parallel runs and earlier data do not interfere.
        server.start(prometheus, {"--config.file=" + work.filePath("prometheus.yml"),
                                  "--storage.tsdb.path=" + work.filePath("tsdb"),
                                  QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(port)});
        QVERIFY(server.waitForStarted(5000));

        // The first scrapes arrive within a few seconds of the start.
        const QString difference = QStringLiteral("quelmar_channel_frequency_difference_ratio{channel=\"1\"}");
        // Retries until the series exists. On timeout the failure message shows the server's
        // merged output, which holds its own errors.
        QTRY_VERIFY2_WITH_TIMEOUT(query(port, difference), qPrintable(QString::fromUtf8(server.readAll())), 60000);
        const double expected = sim.dumpState().value("rfd").toArray().at(0).toDouble();
        QCOMPARE(*query(port, difference), expected);
        QCOMPARE(query(port, "quelmar_link_up"), std::optional<double>(1));
        // The service runs its alarm rules, and they reach the scrape.
        QCOMPARE(query(port, "quelmar_alarm_monitor_present"), std::optional<double>(1));
        QCOMPARE(query(port, "quelmar_alarms_active{rule=\"device_silent\"}"), std::optional<double>(0));
        // "up" is the series Prometheus records for each target it scrapes; 1 means the last
        // scrape of the service succeeded.
        QCOMPARE(query(port, "up{job=\"quelmar\"}"), std::optional<double>(1));

        // Prometheus is stopped first so that it stops scraping before the service is terminated.
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(service.terminate(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPrometheusScrape)
#include "tst_prometheusscrape.moc"
