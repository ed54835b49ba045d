#pragma once

// The console's start-up and end without any window, shared by the windowed
// console and the headless service: the configuration file (the installed
// default copied first on an installed console's first start), the folders,
// the station core built from the configuration, the periodic jobs, the
// metrics endpoint when one is configured, and, at the end, the link stopped
// and the configuration written back.

#include "clock.h"
#include "configfile.h"
#include "linkmessages.h"
#include "startupfolders.h"

#include <QObject>
#include <QVector>
#include <functional>
#include <memory>

class AlarmNotifier;
class AlarmSource;
class MetricsEndpoint;
class QTranslator;
class Station;
struct StationSettings;

class ConsoleCore : public QObject
{
    Q_OBJECT

public:
    // The program's name and version (they name the per-user folders) and
    // the locale's text codec; called once, right after the application
    // object is made.
    static void setUpApplication();
    // The station's settings from the configuration and the folders.
    static StationSettings stationSettings(const ConfigValues &config);

    // Reads the configuration at `configPath` (the default one when empty),
    // prepares the folders and builds the station; the device link does not
    // run yet.
    explicit ConsoleCore(const QString &configPath, QObject *parent = nullptr);
    ~ConsoleCore() override;

    ConfigFile &configFile() { return m_configFile; }
    ConfigValues &config() { return m_config; }
    const Clock &clock() const { return m_clock; }
    Station &station() const { return *m_station; }
    AlarmSource &alarms() const { return *m_alarms; }
    MetricsEndpoint *metrics() const { return m_metrics; }

    // Installs the console's catalogue for the configured language.
    void installCatalogue();
    // The operator's channel names, for the metrics (the configured ones
    // unless set).
    void setChannelNames(std::function<QStringList()> names);

    // Starts the device link's thread.
    void startLink();
    // The parameter log, "Program started." in the message log, the alarms
    // (with the desktop's notifications when a notifier is given), the daily
    // jobs and the metrics endpoint.
    void startJobs(std::unique_ptr<AlarmNotifier> notifier = nullptr);
    // The folders in use, what could not be prepared and what the
    // configuration file held that could not be used as it was: for the
    // message pane and the message log.
    QVector<MessageLine> startupLines() const;
    // "Program is closed." in the message log.
    void noteClosed();
    // Stops the device link and waits for it.
    void stopLink();
    // The port in use and the configuration back into the file; false when
    // the file could not be written (said as a line too).
    bool writeConfigBack();

private:
    void startMetrics();

    ConfigFile m_configFile;
    ConfigValues m_config;
    Clock m_clock;
    StartupFolders m_folders;
    Station *m_station = nullptr;
    AlarmSource *m_alarms = nullptr;
    MetricsEndpoint *m_metrics = nullptr;
    QTranslator *m_translator = nullptr;
    std::function<QStringList()> m_channelNames;
};
