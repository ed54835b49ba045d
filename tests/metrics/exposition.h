#pragma once

// Reads a Prometheus text exposition with the reference parser of the
// Prometheus client library for Python (Debian's python3-prometheus-client),
// and lints it with promtool (Debian's prometheus): the tests see the samples
// as Prometheus sees them, never through a pattern of their own.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QVector>
#include <optional>

struct ExposedSample {
    QString family;
    QString type;
    QString help;
    QString name;
    QMap<QString, QString> labels;
    double value = 0;
};

// The samples, or an empty list with `error` set.
inline QVector<ExposedSample> parseExposition(const QByteArray &text, QString *error)
{
    static const char *const script = R"(
import json, sys
from prometheus_client.parser import text_string_to_metric_families
out = []
for family in text_string_to_metric_families(sys.stdin.read()):
    for s in family.samples:
        out.append({"family": family.name, "type": family.type, "help": family.documentation,
                    "name": s.name, "labels": s.labels, "value": repr(s.value)})
print(json.dumps(out))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    if (!python.waitForStarted(5000)) {
        *error = QStringLiteral("python3 does not start");
        return {};
    }
    python.write(text);
    python.closeWriteChannel();
    python.waitForFinished(20000);
    if (python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    QVector<ExposedSample> samples;
    for (const QJsonValue &v : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        const QJsonObject o = v.toObject();
        ExposedSample s;
        s.family = o.value("family").toString();
        s.type = o.value("type").toString();
        s.help = o.value("help").toString();
        s.name = o.value("name").toString();
        const QJsonObject labels = o.value("labels").toObject();
        for (auto it = labels.begin(); it != labels.end(); ++it)
            s.labels.insert(it.key(), it.value().toString());
        s.value = o.value("value").toString().toDouble();
        samples.append(s);
    }
    return samples;
}

// The value of the one sample with that name and those labels (among
// others); none when there is no such sample.
inline std::optional<double> sampleValue(const QVector<ExposedSample> &samples, const QString &name,
                                         const QMap<QString, QString> &labels = {})
{
    for (const ExposedSample &s : samples) {
        if (s.name != name)
            continue;
        bool all = true;
        for (auto it = labels.begin(); it != labels.end(); ++it)
            all = all && s.labels.value(it.key()) == it.value();
        if (all)
            return s.value;
    }
    return std::nullopt;
}

// promtool's lint of the exposition: empty when clean.
inline QString promtoolProblems(const QByteArray &text)
{
    QProcess promtool;
    promtool.start(QStringLiteral("promtool"), {QStringLiteral("check"), QStringLiteral("metrics")});
    if (!promtool.waitForStarted(5000))
        return QStringLiteral("promtool does not start (package prometheus)");
    promtool.write(text);
    promtool.closeWriteChannel();
    promtool.waitForFinished(20000);
    if (promtool.exitStatus() == QProcess::NormalExit && promtool.exitCode() == 0)
        return QString();
    return QString::fromUtf8(promtool.readAllStandardOutput() + promtool.readAllStandardError());
}
