/*
 * Builds the station from the configuration in the constructor; the caller then runs startLink()
 * and startJobs(), and at the end stopLink() and writeConfigBack(). The metrics endpoint exists
 * only after startJobs() and only when an address is configured, and it gets the channel names
 * through m_channelNames. The station and the alarm source are children of this object and so
 * outlive the destructor's body, where the endpoint goes first. Folder lines and configuration
 * notes are kept until startupLines() words them.
 */
#include "consolecore.h"

#include "alarmmonitor.h"
#include "alarmnotifier.h"
#include "alarmsource.h"
#include "apppaths.h"
#include "commands.h"
#include "devicelink.h"
#include "messagerouter.h"
#include "metricsendpoint.h"
#include "station.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextCodec>
#include <QTranslator>

void ConsoleCore::setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quelmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELMAR_VERSION_BASE) + QStringLiteral(QUELMAR_VERSION_BUILD));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf8"));
}

StationSettings ConsoleCore::stationSettings(const ConfigValues &config)
{
    StationSettings settings;
    settings.port = config.COM;
    settings.debugLevel = config.DEBUG_LEVEL;
    // Any non-zero AnalyseAtStart turns on the search of all ports.
    settings.analyseAllPorts = config.AnalyseAtStart != 0;
    settings.pollInterval = config.RurodovInterval;
    settings.logFolder = AppPaths::logDir();
    settings.parameterPeriodMinutes = config.WriteParamInFile_Period;
    settings.modulationInterval = config.fcode_modulate_interval;
    settings.modulationValue = config.fcode_modulate_value;
    settings.dataFolder = AppPaths::dataDir();
    settings.sampleCapacity = config.TemperatureDataSize;
    settings.samplePeriod = config.UpdatePeriod;
    settings.alarms = config.alarms;
    return settings;
}

ConsoleCore::ConsoleCore(const QString &configPath, QObject *parent)
    : QObject(parent), m_configFile(configPath.isEmpty() ? ConfigFile::defaultPath() : configPath)
{
    // An installed console's first start: the default configuration, unless
    // another file was named.
    if (configPath.isEmpty())
        m_folders.copyDefaultConfig();
    m_config = m_configFile.read();
    m_folders.createLogFolder();

    m_station = new Station(stationSettings(m_config), m_clock, this);
    // Any language other than RU, in any case, counts as English.
    m_station->setEnglish(!m_config.russian());
    m_alarms = new AlarmSource(this);
    // The station's alarm monitor (none when the alarms are off).
    m_alarms->follow(m_station->alarms());
    // The names are copied now, so a later change to m_config.channelNames reaches the metrics
    // only through setChannelNames().
    const QStringList configured = m_config.channelNames;
    m_channelNames = [configured] { return configured; };
}

ConsoleCore::~ConsoleCore()
{
    // The endpoint reads the station: it goes first.
    delete m_metrics;
    // Nulled, so metrics() gives null rather than a freed pointer while the children are deleted.
    m_metrics = nullptr;
}

void ConsoleCore::installCatalogue()
{
    if (!m_translator)
        m_translator = new QTranslator(this);
    // Removing first lets a second call swap the catalogue rather than install the same translator
    // twice; when the load fails, no catalogue stays installed.
    QCoreApplication::removeTranslator(m_translator);
    if (m_translator->load(m_config.russian() ? QStringLiteral(":/Quelmar_ru") : QStringLiteral(":/Quelmar_en")))
        QCoreApplication::installTranslator(m_translator);
}

void ConsoleCore::setChannelNames(std::function<QStringList()> names)
{
    m_channelNames = std::move(names);
    // An endpoint already running takes the new names at once; otherwise startMetrics() passes
    // them when it makes one.
    if (m_metrics)
        m_metrics->setChannelNames(m_channelNames);
}

void ConsoleCore::startLink()
{
    // Each connection starts with the device's identity (serial number,
    // firmware).
    DeviceLink *link = &m_station->link();
    // Connected before the link starts, so the first connection is not missed.
    connect(link, &DeviceLink::connected, this, [link] { link->submit(COMMAND_GET_DEVICE_INFO); });
    m_station->startLink();
}

void ConsoleCore::startJobs(std::unique_ptr<AlarmNotifier> notifier)
{
    m_station->startParameterLog();
    m_station->messages().log(tr("Program started."));
    m_station->startAlarms(std::move(notifier));
    m_station->startDailyJobs();
    startMetrics();
}

void ConsoleCore::startMetrics()
{
    if (m_config.metricsListen.isEmpty())
        return;
    m_metrics = new MetricsEndpoint(*m_station, m_clock, m_alarms, this);
    m_metrics->setChannelNames(m_channelNames);
    QString error;
    // On failure the error is said in red and the endpoint deleted, leaving metrics() null.
    if (!m_metrics->start(m_config.metricsListen, m_config.metricsReadInterval, &error)) {
        m_station->messages().say(error, MessageColour::Red);
        delete m_metrics;
        m_metrics = nullptr;
        return;
    }
    const QString where = m_metrics->listening().text();
    m_station->messages().say(tr("Metrics endpoint: http://%1/metrics and http://%1/status (read only).").arg(where),
                              MessageColour::Black);
}

QVector<MessageLine> ConsoleCore::startupLines() const
{
    // Worded now, in the language chosen by then.
    QVector<MessageLine> lines;
    // Folder lines keep their own colour; every configuration note is red.
    for (const StartupFolders::Line &line : m_folders.messageLines())
        lines.append({line.text, line.colour, true});
    for (const ConfigNote &note : m_configFile.notes())
        lines.append({note.text(), MessageColour::Red, true});
    return lines;
}

void ConsoleCore::noteClosed()
{
    m_station->messages().log(tr("Program is closed."));
}

void ConsoleCore::stopLink()
{
    m_station->waitStopped();
}

bool ConsoleCore::writeConfigBack()
{
    // The port the link ended on replaces the configured one, so the next start opens that port.
    m_config.COM = m_station->link().portName();
    if (m_configFile.writeBack(m_config))
        return true;
    m_station->messages().say(tr("The configuration could not be written back to %1.")
                                  .arg(QDir::toNativeSeparators(m_configFile.path())),
                              MessageColour::Red);
    return false;
}
