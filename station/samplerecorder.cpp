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
    connect(m_timer, &QTimer::timeout, this, &SampleRecorder::request);
    m_timer->setInterval(m_period * 1000);
}

void SampleRecorder::setPeriod(int seconds)
{
    m_period = qBound(MinPeriod, seconds, MaxPeriod);
    m_timer->setInterval(m_period * 1000);
}

void SampleRecorder::start()
{
    m_timer->start();
}

void SampleRecorder::appendToBuffers(const Sample &sample)
{
    m_history.append(sample);
}

void SampleRecorder::request()
{
    m_requests.request();
}

void SampleRecorder::take(double temperature, const QList<double> &rfd, const QList<double> &rfdeg)
{
    Sample sample;
    sample.time = double(m_clock.currentUtc().toSecsSinceEpoch());
    sample.temperature = temperature;
    for (int i = 0; i < 4; ++i) {
        sample.rfd[std::size_t(i)] = rfd.value(i, qQNaN());
        sample.rfdeg[std::size_t(i)] = rfdeg.value(i, qQNaN());
    }
    m_history.append(sample);
    QString error;
    if (m_dataFile.append(sample, &error))
        m_failure.succeeded();
    else
        m_failure.failed(error);
    emit sampleAdded();
}
