#pragma once

// `quelmar --headless`: the console's core without any window or display.
// The same start-up as the windowed console (ConsoleCore): the device link,
// the message and parameter logs, the data files of the live samples, the
// daily journal download, the modulation and the metrics endpoint. Every
// message line goes to standard error as well as where the windowed console
// puts it. It refuses to start when it would poll nothing (no port named and
// no scan) or when another console owns the port; stop() (SIGTERM, SIGINT)
// closes it the way the windowed console closes.

#include "portlock.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>

class ConsoleCore;

class HeadlessService : public QObject
{
    Q_OBJECT

public:
    explicit HeadlessService(const QString &configPath, QObject *parent = nullptr);
    ~HeadlessService() override;

    // Starts the core; false, with the reason on standard error, when it
    // cannot run.
    bool start();
    ConsoleCore *core() const { return m_core.get(); }

public slots:
    // Stops the link, writes the configuration back, releases the port and
    // ends the event loop with exit code 0.
    void stop();

private:
    void refuse(const QString &reason);

    QString m_configPath;
    std::unique_ptr<ConsoleCore> m_core;
    PortLock m_lock;
    bool m_running = false;
    bool m_stopped = false;
};
