#pragma once

// Turns SIGINT and SIGTERM into a Qt signal in the thread that owns the
// watcher (self-pipe), so Ctrl+C, a desktop logout or a service manager stops
// the program through its event loop: the console closes the way its Exit
// entry does, the simulator removes its link on the way out. One watcher per
// process.

#include <QObject>

class QSocketNotifier;

class UnixSignalWatcher : public QObject
{
    Q_OBJECT
public:
    // Called first thing in main(): SIGINT and SIGTERM wait (blocked) until a
    // watcher exists instead of ending the process half started.
    static void holdUntilWatched();

    // Installs the handlers, then lets a signal that was held through.
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignals();
    QSocketNotifier *m_notifier = nullptr;
};
