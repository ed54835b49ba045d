#pragma once

// The live samples: once per period the temperature reading (command 25) is
// asked for (see SampleRequests); every sample that comes back is kept in the
// buffers (the latest N) and written to the day's data file, whether a graph
// window shows it or not.
//
// Samples keep their period whatever the link does: the periods are counted
// on the clock from 1970-01-01 UTC (from every midnight, for a period that
// divides a day), a sample bears the time its period began
// (the time it was asked for), and a request takes one reply at most, so two
// samples are never closer than a period, however late a reply comes. A
// period whose reply does not come is left out (a gap). What a sample holds
// of the channels was read since the previous one (DeviceLink leaves it out
// otherwise).

#include "devicecommands.h"
#include "graphdatafile.h"
#include "logfailure.h"
#include "samplehistory.h"
#include "samplerequests.h"

#include <QList>
#include <QObject>

class Clock;
class QTimer;

class SampleRecorder : public QObject
{
    Q_OBJECT

public:
    // The period's range in seconds; a period outside it is moved to its edge.
    static constexpr int MinPeriod = 5;
    static constexpr int MaxPeriod = 1000;
    // A period's request goes out this long after the period began.
    static constexpr int TickDelayMs = 200;

    // `dataFolder` receives the daily data files; it is created if missing.
    SampleRecorder(const Clock &clock, const QString &dataFolder, const DeviceCommands &commands,
                   QObject *parent = nullptr);

    // Allocates the sample buffers with N values each (keep-latest).
    void setCapacity(int capacity) { m_history.setCapacity(capacity); }
    int capacity() const { return m_history.capacity(); }
    const SampleHistory &history() const { return m_history; }
    const GraphDataFile &dataFile() const { return m_dataFile; }

    int period() const { return m_period; }
    // Seconds between requests, kept inside MinPeriod..MaxPeriod; the timer
    // starts over with the new period if it runs.
    void setPeriod(int seconds);
    // Starts asking for samples, one each period.
    void start();

    // A data file that cannot be written: the first failure of a run is said
    // (`report`), and `watch` hears every change between writing and failing.
    void setFailureReport(LogFailure::Report report) { m_failure.setReport(std::move(report)); }
    void setFailureWatch(LogFailure::Watch watch) { m_failure.setWatch(std::move(watch)); }

    // Puts one sample into the buffers only: no data file, no sampleAdded
    // (pictures and tests fill the buffers with it, then plot once).
    void appendToBuffers(const Sample &sample);

public slots:
    // Asks for one sample now (the period's tick asks for the period's),
    // unless the link is down or one still waits; a reply that comes for it
    // bears this time.
    void request();
    // The device's reply to the request in force: taken once, with the
    // request's time; a reply no request waits for (a second one, or one
    // come after a later request was answered) is left out.
    void takeReply(double temperature, const QList<double> &rfd, const QList<double> &rfdeg);
    // A sample stamped with the clock now, kept and written whatever was
    // asked (the graph window's tests and pictures feed it). A short list
    // leaves gaps (NaN) rather than reading past its end.
    void take(double temperature, const QList<double> &rfd, const QList<double> &rfdeg);

signals:
    // A sample went into the buffers.
    void sampleAdded();

private:
    void tick();
    void armTimer();
    void requestFor(qint64 secondsSinceEpoch);
    void record(qint64 secondsSinceEpoch, double temperature, const QList<double> &rfd, const QList<double> &rfdeg);

    const Clock &m_clock;
    SampleRequests m_requests;
    SampleHistory m_history;
    GraphDataFile m_dataFile;
    LogFailure m_failure;
    QTimer *m_timer;
    int m_period = MinPeriod;
    // The time the request in force was made for; whether its reply is
    // still to come; the time of the last sample kept.
    qint64 m_askedFor = 0;
    bool m_awaiting = false;
    qint64 m_lastSample = 0;
};
