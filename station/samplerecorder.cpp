#include "samplerecorder.h"

#include "clock.h"

#include <QDir>
#include <QTimer>
#include <QtNumeric>

SampleRecorder::SampleRecorder(const Clock &clock, const QString &dataFolder, const DeviceCommands &commands,
                               QObject *parent)
    : QObject(parent), m_clock(clock), m_requests(commands), m_dataFile(dataFolder), m_timer(new QTimer(this))
{
    // Samples cross from the device-link thread in a queued signal.
    qRegisterMetaType<QList<double>>("QList<double>");
    QDir().mkpath(m_dataFile.folder());
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SampleRecorder::tick);
}

void SampleRecorder::setPeriod(int seconds)
{
    m_period = qBound(MinPeriod, seconds, MaxPeriod);
    if (m_timer->isActive())
        armTimer();
}

void SampleRecorder::start()
{
    armTimer();
}

void SampleRecorder::armTimer()
{
    // The next period's beginning, a moment after it (a timer a little early
    // must not ask for the period before).
    const qint64 nowMs = m_clock.currentUtc().toMSecsSinceEpoch();
    const qint64 periodMs = qint64(m_period) * 1000;
    const qint64 nextMs = (nowMs / periodMs + 1) * periodMs + TickDelayMs;
    m_timer->start(int(qBound<qint64>(0, nextMs - nowMs, periodMs + TickDelayMs)));
}

void SampleRecorder::tick()
{
    const qint64 now = m_clock.currentUtc().toSecsSinceEpoch();
    requestFor(now - now % m_period);
    armTimer();
}

void SampleRecorder::request()
{
    requestFor(m_clock.currentUtc().toSecsSinceEpoch());
}

void SampleRecorder::requestFor(qint64 secondsSinceEpoch)
{
    // A reply still to come for an earlier request is not waited for: the
    // next reply, whichever request it answers, is this request's, read
    // after this time. A request already queued serves for this one.
    m_askedFor = secondsSinceEpoch;
    m_awaiting = true;
    m_requests.request();
}

void SampleRecorder::appendToBuffers(const Sample &sample)
{
    m_history.append(sample);
}

void SampleRecorder::takeReply(double temperature, const QList<double> &rfd, const QList<double> &rfdeg)
{
    if (!m_awaiting || m_askedFor <= m_lastSample)
        return;
    m_awaiting = false;
    record(m_askedFor, temperature, rfd, rfdeg);
}

void SampleRecorder::take(double temperature, const QList<double> &rfd, const QList<double> &rfdeg)
{
    record(m_clock.currentUtc().toSecsSinceEpoch(), temperature, rfd, rfdeg);
}

void SampleRecorder::record(qint64 secondsSinceEpoch, double temperature, const QList<double> &rfd,
                            const QList<double> &rfdeg)
{
    Sample sample;
    sample.time = double(secondsSinceEpoch);
    sample.temperature = temperature;
    for (int i = 0; i < 4; ++i) {
        sample.rfd[std::size_t(i)] = rfd.value(i, qQNaN());
        sample.rfdeg[std::size_t(i)] = rfdeg.value(i, qQNaN());
    }
    m_lastSample = secondsSinceEpoch;
    m_history.append(sample);
    QString error;
    if (m_dataFile.append(sample, &error))
        m_failure.succeeded();
    else
        m_failure.failed(error);
    emit sampleAdded();
}
