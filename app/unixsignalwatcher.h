#pragma once

// Turns SIGINT and SIGTERM into a Qt signal in the GUI thread (self-pipe), so
// Ctrl+C, a desktop logout or a service manager closes the console the same
// way as its Exit entry does.

#include <QObject>

class QSocketNotifier;

class UnixSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *m_notifier = nullptr;
};
