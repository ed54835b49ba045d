#pragma once

// The station core: the device link in its own thread, the device-state
// model fed by it, the messages and the logs, and the periodic jobs (the
// parameter log's rows, the daily journal download, the test modulation). It
// holds no widget: windows are views over it, and a console without windows
// runs it alone.

#include "alarmnotifier.h"
#include "alarmsettings.h"
#include "devicecommands.h"

#include <QObject>
#include <QString>
#include <memory>

class AlarmMonitor;
class AlarmOutputs;
class ChannelNames;
class Clock;
class DailyJob;
class DeviceLink;
class DeviceState;
class FrequencyModulation;
class MessageLog;
class MessageRouter;
class OutageReport;
class PpsPoller;
class ParameterLog;
class QThread;
class QTimer;
class SampleRecorder;

struct StationSettings {
    QString port;                  // the configured port
    int debugLevel = 0;
    bool analyseAllPorts = true;   // scan every port at start
    int pollInterval = 1;          // seconds between status reads
    QString logFolder;             // the message log's folder; journals start there
    int parameterPeriodMinutes = 1;
    qint64 modulationInterval = 0; // seconds, 0 for none
    double modulationValue = 0;
    QString dataFolder;            // the live samples' daily data files
    int sampleCapacity = 1000;     // samples kept for the plots
    int samplePeriod = 5;          // seconds between sample requests
    AlarmSettings alarms;          // the alarm rules ([Alarms]); none when off
};

class Station : public QObject
{
    Q_OBJECT

public:
    Station(const StationSettings &settings, const Clock &clock, QObject *parent = nullptr);
    // Stops the device link and waits for its thread.
    ~Station() override;

    DeviceLink &link() const { return *m_link; }
    DeviceState &state() const { return *m_state; }
    MessageRouter &messages() const { return *m_router; }
    OutageReport &outages() const { return *m_outages; }
    DeviceCommands commands() const;
    DailyJob *dailyJob() const { return m_dailyJob; }
    FrequencyModulation *modulation() const { return m_modulation; }
    SampleRecorder &samples() const { return *m_samples; }
    // The periodic 1PPS offset reads.
    PpsPoller &ppsPoller() const { return *m_pps; }
    // The names the operator gave the channels.
    ChannelNames &channelNames() const { return *m_channelNames; }
    QThread *linkThread() const { return m_thread; }
    // The alarms: built with the station unless the settings turn them off
    // (nullptr then); they follow the device once startAlarms() ran.
    AlarmMonitor *alarms() const { return m_alarms; }

    // The folder journals are downloaded into (and the parameter log's
    // Parameters folder sits in): the log folder until the operator chooses
    // another.
    QString journalFolder() const { return m_journalFolder; }
    void setJournalFolder(const QString &folder) { m_journalFolder = folder; }
    // The language of the parameter log's rows.
    void setEnglish(bool english) { m_english = english; }

    // Starts the device link's thread, the sample requests and the 1PPS
    // offset reads.
    void startLink();
    // The parameter log's first row and its timer.
    void startParameterLog();
    // The daily job (run once now) and the modulation.
    void startDailyJobs();
    // The alarms: those active before the start listed again, then the rules
    // followed; raises and clears go to `notifier` too when there is one.
    // Once the message pane listens.
    void startAlarms(std::unique_ptr<AlarmNotifier> notifier = nullptr);
    // Asks the link to stop (returns at once); the destructor waits for it.
    void requestStop();
    void waitStopped();

public slots:
    // One row of the parameter log from the device state.
    void writeParameters();
    // The daily job: the journal into the journal folder, and the device clock.
    void runDailyDownload();

private:
    void createAlarms();

    const Clock &m_clock;
    StationSettings m_settings;
    QThread *m_thread = nullptr;
    DeviceLink *m_link = nullptr;
    DeviceState *m_state = nullptr;
    std::unique_ptr<MessageLog> m_messageLog;
    MessageRouter *m_router = nullptr;
    OutageReport *m_outages = nullptr;
    std::unique_ptr<ParameterLog> m_parameterLog;
    QTimer *m_parameterTimer = nullptr;
    DailyJob *m_dailyJob = nullptr;
    FrequencyModulation *m_modulation = nullptr;
    SampleRecorder *m_samples = nullptr;
    ChannelNames *m_channelNames = nullptr;
    PpsPoller *m_pps = nullptr;
    AlarmMonitor *m_alarms = nullptr;
    AlarmOutputs *m_alarmOutputs = nullptr;
    QString m_journalFolder;
    bool m_english = true;
};
