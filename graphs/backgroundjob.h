#pragma once

// Runs one long computation at a time off the user-interface thread (on
// Qt's thread pool) and hands its end back to the user-interface thread.
// The window polls the progress ten times a second rather than being sent a
// signal per step. Starting a new job cancels the running one: its end is
// then never handed back. The work must not touch the window: it gets its
// inputs by value or shared pointer and only the JobControl to talk back.

#include "jobcontrol.h"

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <memory>

class QTimer;

class BackgroundJob : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundJob(QObject *parent = nullptr);
    // Cancels a running job (it finishes on its own, unheard).
    ~BackgroundJob() override;

    // Runs `work` on the thread pool, then `done` in this object's thread
    // unless cancelled or replaced meanwhile.
    void start(std::function<void(JobControl &)> work, std::function<void()> done);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void progress(int done, int total);
    void runningChanged(bool running);

private:
    void finish(const std::shared_ptr<JobControl> &control, const std::function<void()> &done);

    QTimer *m_poll;
    std::shared_ptr<JobControl> m_control;
    bool m_running = false;
};
