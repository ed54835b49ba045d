#include "backgroundjob.h"

#include <QTimer>
#include <QtConcurrent>

BackgroundJob::BackgroundJob(QObject *parent) : QObject(parent), m_poll(new QTimer(this))
{
    m_poll->setInterval(100);
    connect(m_poll, &QTimer::timeout, this, [this] {
        if (m_control)
            emit progress(m_control->done.load(), m_control->total.load());
    });
}

BackgroundJob::~BackgroundJob()
{
    // No signal now: the window that listens may be half gone.
    if (m_control)
        m_control->cancelRequested.store(true);
}

void BackgroundJob::start(std::function<void(JobControl &)> work, std::function<void()> done)
{
    cancel();
    auto control = std::make_shared<JobControl>();
    m_control = control;
    // The watcher goes with this object, so a job that ends after the window
    // is gone is not heard.
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, control, done] {
        watcher->deleteLater();
        finish(control, done);
    });
    watcher->setFuture(QtConcurrent::run([control, work = std::move(work)] { work(*control); }));
    m_running = true;
    m_poll->start();
    emit progress(0, 0);
    emit runningChanged(true);
}

void BackgroundJob::finish(const std::shared_ptr<JobControl> &control, const std::function<void()> &done)
{
    if (control != m_control)
        return;  // replaced or cancelled
    m_control.reset();
    m_running = false;
    m_poll->stop();
    emit runningChanged(false);
    if (!control->cancelled())
        done();
}

void BackgroundJob::cancel()
{
    if (!m_control)
        return;
    m_control->cancelRequested.store(true);
    m_control.reset();
    m_running = false;
    m_poll->stop();
    emit runningChanged(false);
}
