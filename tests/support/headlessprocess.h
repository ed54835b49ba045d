#pragma once

// Runs `quelmar --headless` for a test, as a service manager would: a copy of
// the console in a folder of its own (root/bin, so its logs and data files
// are root's), a configuration file written from keys, no display, and the
// program's standard error collected line by line.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

class HeadlessProcess
{
public:
    HeadlessProcess();
    ~HeadlessProcess();

    // Copies the console and writes root/config/zodozTarvo.ini with `keys`
    // ("Group/Key" -> value). Returns why it failed, or an empty text.
    QString prepare(const QVariantMap &keys);
    // Starts the console with `arguments` (--headless and --config FILE
    // unless `arguments` are given) and the environment of a service: no
    // DISPLAY, and a platform plugin named that a program with windows
    // would fail to load.
    bool start(const QStringList &arguments = {});
    // The windowed console instead (offscreen), with --config FILE.
    bool startWindowed();
    // Waits until standard error holds `text`; false on time-out or exit.
    bool waitForError(const QString &text, int timeoutMs);
    QString errorText();

    // The port the metrics endpoint took (from its start-up line), 0 before.
    quint16 metricsPort();
    // Prepares and starts the service polling `linkPath` with its endpoint on
    // a free loopback port, and waits for the device: the endpoint's port, or
    // 0 when it did not come up (the reason in errorText()).
    quint16 serveMetrics(const QString &linkPath, int timeoutMs = 10000);
    // SIGTERM, then waits for the end; the exit code, or -1 on a crash or
    // time-out.
    int terminate(int timeoutMs = 15000);
    qint64 processId() const { return m_process.processId(); }
    QProcess &process() { return m_process; }

    QString rootPath(const QString &relative) const { return m_root.filePath(relative); }
    QString configPath() const { return m_root.filePath(QStringLiteral("config/zodozTarvo.ini")); }
    QString executable() const { return m_root.filePath(QStringLiteral("bin/quelmar")); }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QByteArray m_error;
};
