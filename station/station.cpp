#include "station.h"

#include "alarmjournal.h"
#include "alarmmonitor.h"
#include "alarmnotifier.h"
#include "alarmoutputs.h"
#include "channelnames.h"
#include "clock.h"
#include "dailyjob.h"
#include "devicelink.h"
#include "devicestate.h"
#include "frequencymodulation.h"
#include "messagelog.h"
#include "messagerouter.h"
#include "outagereport.h"
#include "parameterlog.h"
#include "ppspoller.h"
#include "samplerecorder.h"

#include <QDir>
#include <QThread>
#include <QTimer>
#include <limits>
#include <memory>

namespace {

// One row of the parameter log: the mode label and the status cells as the
// main window shows them, and the latest records.
ParameterSnapshot snapshotOf(const DeviceState &state, bool english)
{
    ParameterSnapshot s;
    s.english = english;
    s.modeLabel = state.modeLabel();
    s.deviceMode = state.syncState().mode;
    s.modeSwitching = DeviceState::modeText('2');
    s.modeAveraging = DeviceState::modeText('1');
    for (int i = 0; i < 4; ++i)
        s.channelStatus[i] = state.channel(i).cell.text();
    s.adjState = state.adjState();
    s.varStruct = state.varStruct();
    return s;
}

} // namespace

Station::Station(const StationSettings &settings, const Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_settings(settings),
      m_journalFolder(QDir(settings.logFolder).absolutePath())
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("DeviceLink")); // the thread's name in the system's tools
    m_link = new DeviceLink;
    m_link->setPortName(settings.port);
    m_link->setDebugLevel(settings.debugLevel);
    m_link->setAnalyseAllPorts(settings.analyseAllPorts);
    m_link->setPollInterval(settings.pollInterval);
    m_link->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_link, &DeviceLink::process);
    connect(m_link, &DeviceLink::finished, m_thread, &QThread::quit, Qt::DirectConnection);

    m_state = new DeviceState(this);
    m_state->follow(m_link);

    m_messageLog = std::make_unique<MessageLog>(settings.logFolder, clock);
    m_router = new MessageRouter(m_messageLog.get(), clock, this);
    // A message log that cannot be written is said in the pane alone.
    m_messageLog->setFailureReport(
        [this](const QString &line) { m_router->show(line, QStringLiteral("red")); });
    connect(m_link, &DeviceLink::outcome, m_router, &MessageRouter::takeOutcome);
    m_outages = new OutageReport(clock, *m_router, this);
    m_outages->follow(m_link);

    m_samples = new SampleRecorder(clock, settings.dataFolder, commands(), this);
    m_samples->setCapacity(settings.sampleCapacity);
    m_samples->setPeriod(settings.samplePeriod);
    m_samples->setFailureReport([this](const QString &line) { m_router->say(line, QStringLiteral("red")); });
    connect(m_link, &DeviceLink::graphSample, m_samples, &SampleRecorder::takeReply);

    m_channelNames = new ChannelNames(this);

    // The main window's 1PPS offset is kept current here, whatever window is
    // open.
    m_pps = new PpsPoller(commands(), this);
    connect(m_link, &DeviceLink::linkStateChanged, m_pps, &PpsPoller::takeLinkState);

    if (settings.alarms.enabled)
        createAlarms();
}

// The alarm rules over the device state, and what else they follow: the
// journal downloads, the console's own files and its own commands.
void Station::createAlarms()
{
    m_alarms = new AlarmMonitor(m_settings.alarms, *m_state, m_clock, this);
    AlarmConditions &conditions = m_alarms->conditions();
    conditions.setPollInterval(m_settings.pollInterval);
    DeviceLink *link = m_link;
    conditions.setSearching([link] { return link->isSearching(); });

    auto missing = std::make_shared<int>(0);
    connect(m_link, &DeviceLink::journalAnnounced, m_alarms, [missing] { *missing = 0; });
    connect(m_link, &DeviceLink::journalMissing, m_alarms, [missing](int count) { *missing = count; });
    connect(m_link, &DeviceLink::journalSaved, m_alarms, [this, missing] { m_alarms->takeJournalFinished(false, *missing); });
    connect(m_link, &DeviceLink::journalFailed, m_alarms, [this] { m_alarms->takeJournalFinished(true, 0); });
    connect(m_link, &DeviceLink::masterResult, m_alarms, &AlarmMonitor::takeOwnMasterChange);
    connect(m_link, &DeviceLink::outcome, m_alarms, [this](const LinkOutcome &outcome) {
        if (outcome.kind == LinkOutcome::SyncRequestApplied && !outcome.flag)
            m_alarms->takeOwnSyncOff();
    });
    m_messageLog->setFailureWatch(
        [this](bool failing) { m_alarms->takeFileFailing(AlarmRule::MessageLogWrite, failing); });
    m_samples->setFailureWatch([this](bool failing) { m_alarms->takeFileFailing(AlarmRule::DataFileWrite, failing); });
}

void Station::startAlarms(std::unique_ptr<AlarmNotifier> notifier)
{
    if (!m_alarms || m_alarmOutputs)
        return;
    auto journal = std::make_unique<AlarmJournal>(QDir(m_settings.logFolder).absoluteFilePath(QStringLiteral("Alarms")),
                                                  m_clock);
    m_alarmOutputs = new AlarmOutputs(*m_alarms, *m_router, std::move(journal), std::move(notifier), this);
    m_alarmOutputs->restore();
    // The external 1PPS the rule follows is read by the station's 1PPS
    // poller, every 10 s while the link is up.
    m_alarms->start();
}

Station::~Station()
{
    waitStopped();
    delete m_link;
}

DeviceCommands Station::commands() const
{
    DeviceLink *link = m_link;
    DeviceCommands commands;
    commands.linkUp = [link] { return link->isRunning() && link->isLinkUp(); };
    commands.submit = [link](const DeviceRequest &request) { link->submit(request); };
    commands.submitOnce = [link](const DeviceRequest &request) { return link->submitOnce(request); };
    commands.stopSteering = [link] { link->stopSmartControl(); };
    return commands;
}

void Station::startLink()
{
    m_thread->start(QThread::HighestPriority);
    m_samples->start();
    m_pps->start();
}

void Station::startParameterLog()
{
    m_parameterLog = std::make_unique<ParameterLog>(m_journalFolder, m_clock);
    m_parameterLog->setFailureReport([this](const QString &line) { m_router->say(line, QStringLiteral("red")); });
    if (m_alarms)
        m_parameterLog->setFailureWatch(
            [this](bool failing) { m_alarms->takeFileFailing(AlarmRule::ParameterLogWrite, failing); });
    writeParameters();
    m_parameterTimer = new QTimer(this);
    connect(m_parameterTimer, &QTimer::timeout, this, &Station::writeParameters);
    // At most a day (the key's range) in 64 bits: well inside a timer's int.
    const qint64 periodMs = qint64(m_settings.parameterPeriodMinutes) * 60000;
    m_parameterTimer->start(int(qMin<qint64>(periodMs, std::numeric_limits<int>::max())));
}

void Station::startDailyJobs()
{
    m_dailyJob = new DailyJob(m_clock, this);
    connect(m_dailyJob, &DailyJob::due, this, &Station::runDailyDownload);
    // The configuration keeps the interval and the value inside their
    // ranges; a value outside its range has turned the modulation off there.
    if (m_settings.modulationInterval > 0) {
        DeviceLink *link = m_link;
        const auto synchronising = [link] { return link->adjCmdStateRecord().syncState == 1; };
        m_modulation = new FrequencyModulation(commands(), synchronising, m_settings.modulationValue,
                                               m_settings.modulationInterval, this);
    }
    m_dailyJob->run();
}

void Station::writeParameters()
{
    if (!m_parameterLog)
        return;
    m_parameterLog->setJournalFolder(m_journalFolder);
    m_parameterLog->write(parameterHeader(), snapshotOf(*m_state, m_english));
}

void Station::runDailyDownload()
{
    const bool folderThere = !m_journalFolder.isEmpty() && QDir(m_journalFolder).exists();
    // A download that cannot start (no folder, no link) is a failed one.
    if (m_alarms && (!folderThere || !commands().isLinkUp()))
        m_alarms->takeJournalFinished(true, 0);
    if (folderThere)
        m_link->submit(DeviceRequest::with(COMMAND_GET_HISTORY, request::Folder{m_journalFolder}));
    m_link->submit(COMMAND_GET_DATETIME);
}

void Station::requestStop()
{
    m_link->stop();
}

void Station::waitStopped()
{
    if (!m_thread->isRunning())
        return;
    m_link->stop();
    m_thread->quit();
    m_thread->wait();
}
