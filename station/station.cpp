#include "station.h"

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
    connect(m_link, &DeviceLink::graphSample, m_samples, &SampleRecorder::takeReply);

    m_channelNames = new ChannelNames(this);

    // The main window's 1PPS offset is kept current here, whatever window is
    // open.
    m_pps = new PpsPoller(commands(), this);
    connect(m_link, &DeviceLink::linkStateChanged, m_pps, &PpsPoller::takeLinkState);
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
    if (!m_journalFolder.isEmpty() && QDir(m_journalFolder).exists())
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
