#include "devicestate.h"

#include "channelstatus.h"
#include "devicelink.h"


QString ChannelCell::text() const
{
    switch (kind) {
    case Dash: return QStringLiteral("-");
    case Error: return QStringLiteral("E");
    case Reference: return QStringLiteral("+");
    case Qualifying: return DeviceState::tr("%1 s").arg(seconds);
    case Backup1: return DeviceState::tr("BACKUP 1");
    case Backup2: return DeviceState::tr("BACKUP 2");
    case Backup3: return DeviceState::tr("BACKUP 3");
    }
    return QString();
}

QString DeviceState::modeText(char mode)
{
    return mode == '2' ? tr("SWITCHING mode") : tr("AVERAGING mode");
}

DeviceState::DeviceState(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<DETECT>("DETECT");
    qRegisterMetaType<ADJ_CMD_STATE>("ADJ_CMD_STATE");
    qRegisterMetaType<ADJ_STATE>("ADJ_STATE");
    qRegisterMetaType<VAR_STRUCT>("VAR_STRUCT");
    qRegisterMetaType<PpsReading>("PpsReading");
    qRegisterMetaType<ClockReading>("ClockReading");
    qRegisterMetaType<RegulatorReading>("RegulatorReading");
    qRegisterMetaType<AveReading>("AveReading");
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
}

void DeviceState::follow(DeviceLink *link)
{
    connect(link, &DeviceLink::detectReceived, this, &DeviceState::takeDetect);
    connect(link, &DeviceLink::cmdStateReceived, this, &DeviceState::takeCmdState);
    connect(link, &DeviceLink::adjStateReceived, this, &DeviceState::takeAdjState);
    connect(link, &DeviceLink::varStructReceived, this, &DeviceState::takeVarStruct);
    connect(link, &DeviceLink::ppsRead, this, &DeviceState::takePps);
    connect(link, &DeviceLink::clockRead, this, &DeviceState::takeClock);
    connect(link, &DeviceLink::regulatorRead, this, &DeviceState::takeRegulator);
    connect(link, &DeviceLink::aveRead, this, &DeviceState::takeAve);
    connect(link, &DeviceLink::avePermissionRead, this, &DeviceState::takeAvePermission);
    connect(link, &DeviceLink::temperatureRead, this, &DeviceState::takeTemperature);
    connect(link, &DeviceLink::deviceInfoRead, this, &DeviceState::takeDeviceInfo);
    connect(link, &DeviceLink::statusReadFailed, this, &DeviceState::takeStatusReadFailed);
    connect(link, &DeviceLink::linkStateChanged, this, &DeviceState::takeLinkState);
    connect(link, &DeviceLink::noConnection, this, &DeviceState::takeDisconnected);
    connect(link, &DeviceLink::statusReadAnswered, this, &DeviceState::takeStatusAnswered);
    connect(link, &DeviceLink::searchStarted, this, &DeviceState::takeSearchStarted);
    connect(link, &DeviceLink::scanProgress, this, &DeviceState::takeSearchProgress);
    connect(link, &DeviceLink::connected, this, &DeviceState::takeConnected);
    connect(link, &DeviceLink::connectionStopped, this, &DeviceState::takeConnectionStopped);
}

QString DeviceState::connectionText(const QString &device) const
{
    switch (m_connection) {
    case Connection::Up: return tr("Connected to %1").arg(device);
    case Connection::NotAnswering: return tr("No reply from %1").arg(device);
    case Connection::Searching:
        if (m_searchTotal > 0)
            return tr("Looking for the device: port %1 of %2").arg(qMin(m_searchDone + 1, m_searchTotal)).arg(m_searchTotal);
        return tr("Looking for the device...");
    case Connection::None:
    case Connection::Stopped: break;
    }
    return QString();
}

void DeviceState::setConnection(Connection connection)
{
    if (m_connection == connection)
        return;
    m_connection = connection;
    emit connectionChanged();
}

SyncState DeviceState::syncState() const
{
    SyncState s;
    s.mode = m_deviceMode;
    s.sync = m_cmdState.syncState;
    for (int i = 0; i < 4; ++i) {
        const ChannelState &c = m_channels[std::size_t(i)];
        s.detect[i] = m_detect.detect[i];
        s.stat[i] = c.code;
        s.priority[i] = c.priority;
    }
    return s;
}

void DeviceState::setOverall(Overall overall, int seconds)
{
    m_overall = overall;
    m_estimationSeconds = seconds;
}

void DeviceState::setInitialEstimation(bool running)
{
    if (m_initialEstimation == running)
        return;
    m_initialEstimation = running;
    emit initialEstimationChanged(running);
}

void DeviceState::updateLatches(int channel, bool error)
{
    int &latch = m_channels[std::size_t(channel)].errorLatch;
    if (error && latch == 0)
        latch = 1;
    else if (!error && latch == 1)
        latch = 0;
}

void DeviceState::takeDetect(const DETECT &record)
{
    m_stale = false;
    m_detect = record;
    for (int i = 0; i < 4; ++i) {
        ChannelState &c = m_channels[std::size_t(i)];
        const bool detected = (record.detect[i] & 0x00FF) != 0;
        c.detected = detected;
        if (detected) {
            c.nameTone = Tone::Ok;
            if (c.lastStatus == 0)
                c.lastStatus = 1;
        } else {
            c.lastStatus = 0;
            c.nameTone = Tone::Idle;
            c.valuesCurrent = false;
        }
        updateLatches(i, (record.detect[i] & 0xFF00) != 0);
    }
    emit statusChanged();
    emit recordTaken(Record::Detect);
}

void DeviceState::takeCmdState(const ADJ_CMD_STATE &record)
{
    m_stale = false;
    m_cmdState = record;

    // 1. Overall status.
    if (record.syncState == 1) {
        if (record.initEstimation != 0) {
            setInitialEstimation(true);
            setOverall(Overall::Estimation, record.initEstimation / 100);
        } else if (m_overall != Overall::Synchronised) {
            setOverall(Overall::Synchronised);
            setInitialEstimation(false);
        }
    } else {
        setInitialEstimation(false);
        if (m_linkUp) {
            setOverall(Overall::NotSynchronised);
        } else {
            // A record that arrives once the link is down: the status says
            // so, and the rows below still show the record.
            takeDisconnected();
        }
    }

    // 2. Error latches from the mode flags.
    for (int i = 0; i < 4; ++i)
        updateLatches(i, record.modeFlags & (1 << (4 + i)));

    // 3. The channels.
    for (int i = 0; i < 4; ++i) {
        ChannelState &c = m_channels[std::size_t(i)];
        const quint8 code = channelStatusCode(m_detect.detect[i], record.chanStatus[i], record.chanFlag[i]);
        c.code = code;
        c.priority = quint8((record.chanStatus[i] >> 1) & 7);
        const bool latched = c.errorLatch == 1;
        switch (code) {
        case 0: {
            const ChannelCell cell{latched ? ChannelCell::Error : ChannelCell::Dash, 0,
                                   latched ? Tone::Alarm : Tone::Idle};
            if (!(c.cell == cell)) {
                c.cell = cell;
                c.lastStatus = 0;
            }
            c.nameTone = Tone::Idle;
            c.valuesCurrent = false;
            break;
        }
        case 1:
            c.cell = latched ? ChannelCell{ChannelCell::Error, 0, Tone::Alarm} : ChannelCell{ChannelCell::Dash, 0, Tone::Idle};
            c.valuesCurrent = false;
            c.lastStatus = 1;
            break;
        case 3:
            c.cell = {ChannelCell::Reference, 0, Tone::Ok};
            c.valuesCurrent = true;
            c.lastStatus = 3;
            break;
        case 5:
            c.cell = {ChannelCell::Qualifying, record.chanEstimation[i] / 100, Tone::Progress};
            c.valuesCurrent = true;
            c.lastStatus = 5;
            break;
        case 11:
        case 12:
        case 13:
            c.cell = {ChannelCell::Kind(ChannelCell::Backup1 + (code - 11)), 0, Tone::Ok};
            c.valuesCurrent = true;
            c.lastStatus = code;
            break;
        default: // back-ups 4..6 leave the row as it was
            break;
        }
    }

    // 4. Mode and AVE.
    m_deviceMode = (record.modeFlags & (1 << 12)) ? '2' : '1';
    m_shownMode = m_deviceMode;
    m_aveEnabled = (record.modeFlags & (1 << 8)) != 0;
    emit statusChanged();
    emit cmdStateTaken();
    emit recordTaken(Record::CmdState);
}

void DeviceState::takeAdjState(const ADJ_STATE &record)
{
    m_stale = false;
    m_adjState = record;
    m_outputShown = true;
    m_outputCurrent = true;
    for (ChannelState &c : m_channels)
        c.valuesShown = true;
    emit statusChanged();
    emit outputChanged(record.Offset, record.Trend);
    emit recordTaken(Record::AdjState);
}

void DeviceState::takeVarStruct(const VAR_STRUCT &record)
{
    m_stale = false;
    m_varStruct = record;
    for (ChannelState &c : m_channels)
        c.adevShown = true;
    emit statusChanged();
    emit recordTaken(Record::VarStruct);
}

void DeviceState::takePps(const PpsReading &reading)
{
    m_pps = reading;
    m_ppsShown = true;
    m_ppsCurrent = true;
    emit statusChanged();
    emit ppsChanged();
}

void DeviceState::takeClock(const ClockReading &reading)
{
    m_clock = reading;
    m_clockKnown = true;
    emit clockChanged();
}

void DeviceState::forgetClock()
{
    m_clock.days = 0;
    m_clock.seconds = 0;
    m_clockKnown = false;
    emit clockForgotten();
}

void DeviceState::takeRegulator(const RegulatorReading &reading)
{
    m_regulator = reading;
    emit regulatorChanged();
}

void DeviceState::takeAve(const AveReading &reading)
{
    m_ave = reading;
    emit aveChanged();
}

void DeviceState::takeAvePermission(bool permitted)
{
    m_aveEnabled = permitted;
}

void DeviceState::takeTemperature(double celsius)
{
    m_temperature = celsius;
    emit temperatureChanged(celsius);
}

void DeviceState::takeDeviceInfo(const DeviceInfo &info)
{
    m_info = info;
    emit deviceInfoChanged();
}

void DeviceState::takeStatusReadFailed()
{
    if (m_connection == Connection::Up)
        setConnection(Connection::NotAnswering);
    if (m_stale)
        return;
    m_stale = true;
    for (ChannelState &c : m_channels) {
        c.nameTone = Tone::Idle;
        c.cell.tone = Tone::Idle;
        c.valuesCurrent = false;
    }
    m_outputCurrent = false;
    m_ppsCurrent = false;
    setOverall(Overall::NoReply);
    emit statusChanged();
    emit staleChanged(true);
}

void DeviceState::takeStatusAnswered()
{
    if (m_connection == Connection::NotAnswering)
        setConnection(Connection::Up);
}

void DeviceState::takeSearchStarted()
{
    m_searchDone = 0;
    m_searchTotal = 0;
    setConnection(Connection::Searching);
    forgetDevice(Overall::Searching);
}

void DeviceState::takeSearchProgress(int total, int done)
{
    if (m_connection != Connection::Searching)
        return;
    m_searchTotal = total;
    m_searchDone = done;
    emit connectionChanged();
}

void DeviceState::takeConnected()
{
    setConnection(Connection::Up);
    if (m_overall == Overall::Searching) {
        setOverall(Overall::NoConnection);
        emit statusChanged();
    }
}

void DeviceState::takeConnectionStopped()
{
    setConnection(Connection::Stopped);
    takeDisconnected();
}

void DeviceState::takeLinkState(bool up)
{
    setLinkUp(up);
}

void DeviceState::setLinkUp(bool up)
{
    if (m_linkUp == up)
        return;
    m_linkUp = up;
    emit statusChanged();
    emit linkChanged(up);
}

void DeviceState::clearChannels()
{
    for (ChannelState &c : m_channels) {
        c.nameTone = Tone::Idle;
        c.cell = ChannelCell();
        c.valuesShown = false;
        c.adevShown = false;
        c.valuesCurrent = false;
        c.lastStatus = 0;
        c.errorLatch = 0;
    }
}

// Without a connection nothing of the device is known: roles, countdowns and
// values go, not only their colours. While a search goes on the status
// field says so.
void DeviceState::takeDisconnected()
{
    forgetDevice(m_connection == Connection::Searching ? Overall::Searching : Overall::NoConnection);
}

void DeviceState::forgetDevice(Overall overall)
{
    const bool wasUp = m_linkUp;
    m_linkUp = false;
    clearChannels();
    m_outputShown = false;
    m_ppsShown = false;
    m_shownMode = 0;
    setOverall(overall);
    emit statusChanged();
    if (wasUp)
        emit linkChanged(false);
}
