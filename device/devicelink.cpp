#include "devicelink.h"
#include "channelstatus.h"
#include "linklog.h"
#include "avecommands.h"
#include "channelcommands.h"
#include "commands.h"
#include "infocommands.h"
#include "journalcommands.h"
#include "smoothsteering.h"
#include "offsetcommands.h"
#include "parametercommands.h"
#include "portorder.h"
#include "readingcommands.h"
#include "timecommands.h"

#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>

Q_LOGGING_CATEGORY(lcLink, "quelmar.link", QtInfoMsg)

namespace {

struct StatusRead {
    char c1, c2, c3;
    int payloadSize;
};

// Requests and payload sizes of the four status records, by StatusRecord.
const StatusRead kStatusReads[4] = {
    {'P', '1', '0', DETECT::Size},
    {'P', 'C', '0', ADJ_CMD_STATE::Size},
    {'P', 'A', '0', ADJ_STATE::Size},
    {'P', 'V', '0', VAR_STRUCT::Size},
};

// The pause after the mode command and after a status read without reply,
// and the pace of connection attempts and of the stopped link's checks.
constexpr int kPauseMs = 1000;

QStringList systemPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

} // namespace

DeviceLink::DeviceLink(QObject *parent)
    : QObject(parent), m_clock(std::make_unique<Clock>()), m_enumerate(systemPorts),
      m_steering(std::make_unique<SmoothSteering>(*this))
{
    registerChannelCommands(*this);
    registerOffsetCommands(*this);
    registerTimeCommands(*this);
    registerAveCommands(*this);
    registerParameterCommands(*this);
    registerReadingCommands(*this);
    registerJournalCommands(*this);
    registerInfoCommands(*this);
    setCommandHandler(COMMAND_SMART_CONTROL,
                      [this](const DeviceRequest &request) { m_steering->start(request.get<request::Steering>()); });
}

DeviceLink::~DeviceLink()
{
    m_exchange.reset();
    closePort();
    delete m_port;
}

void DeviceLink::setPortName(const QString &name)
{
    QMutexLocker lock(&m_portMutex);
    m_portName = name;
}

QString DeviceLink::portName() const
{
    QMutexLocker lock(&m_portMutex);
    return m_portName;
}

void DeviceLink::setDebugLevel(int level)
{
    m_debugLevel = level;
    if (m_exchange)
        m_exchange->setDebugLevel(level);
}

void DeviceLink::setClock(Clock *clock)
{
    m_clock.reset(clock);
}

void DeviceLink::setPortEnumerator(std::function<QStringList()> enumerate)
{
    m_enumerate = std::move(enumerate);
}

void DeviceLink::setReplyWaits(int statusSleeps, int commandSleeps)
{
    m_statusSleeps = statusSleeps;
    m_commandSleeps = commandSleeps;
}

void DeviceLink::submit(const DeviceRequest &request)
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.enqueue(request);
    m_wake.wakeAll();
}

void DeviceLink::wakeLoop()
{
    QMutexLocker lock(&m_queueMutex);
    m_wake.wakeAll();
}

void DeviceLink::noteConnectionRequest()
{
    QMutexLocker lock(&m_queueMutex);
    m_connectionRequested = true;
    m_wake.wakeAll();
}

bool DeviceLink::hasWork() const
{
    return !m_queue.isEmpty() || m_connectionRequested || m_steering->abortPending();
}

void DeviceLink::clearConnectionRequest()
{
    QMutexLocker lock(&m_queueMutex);
    m_connectionRequested = false;
}

void DeviceLink::waitUntil(int ms, const std::function<bool()> &wakeWhen)
{
    QMutexLocker lock(&m_queueMutex);
    m_clock->waitFor(m_wake, m_queueMutex, ms, [&] { return !m_running.load() || wakeWhen(); });
}

int DeviceLink::msToNextEvent(const QDateTime &now) const
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    qint64 wait = 1000 - ((nowMs % 1000) + 1000) % 1000; // the next wall-clock second
    if (m_phaseCorrection.running())
        wait = qBound<qint64>(0, m_phaseCorrection.endTime().toMSecsSinceEpoch() - nowMs, wait);
    return int(wait);
}

bool DeviceLink::submitOnce(const DeviceRequest &request)
{
    QMutexLocker lock(&m_queueMutex);
    for (const DeviceRequest &queued : qAsConst(m_queue)) {
        if (queued.command == request.command)
            return false;
    }
    m_queue.enqueue(request);
    m_wake.wakeAll();
    return true;
}

int DeviceLink::queuedCount() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue.size();
}

QList<int> DeviceLink::queuedCommands() const
{
    QMutexLocker lock(&m_queueMutex);
    QList<int> numbers;
    for (const DeviceRequest &request : m_queue)
        numbers.append(request.command);
    return numbers;
}

bool DeviceLink::takeRequest(DeviceRequest &request)
{
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.isEmpty())
        return false;
    request = m_queue.dequeue();
    return true;
}

namespace {

// Empties the queue (its lock held) and gives the commands that were in it,
// in order; the console's own periodic reads go without a word.
QList<int> takeAll(QQueue<DeviceRequest> &queue)
{
    QList<int> numbers;
    while (!queue.isEmpty()) {
        const int number = queue.dequeue().command;
        if (!isPeriodicRead(number))
            numbers << number;
    }
    return numbers;
}

} // namespace

void DeviceLink::discardQueuedCommands()
{
    QList<int> numbers;
    {
        QMutexLocker lock(&m_queueMutex);
        numbers = takeAll(m_queue);
    }
    reportDiscarded(numbers);
}

void DeviceLink::reportDiscarded(const QList<int> &numbers)
{
    if (numbers.isEmpty())
        return;
    LinkOutcome discarded(LinkOutcome::CommandsDiscarded);
    discarded.commands = numbers;
    report(discarded);
}

void DeviceLink::reportLinkState()
{
    const bool up = isLinkUp();
    if (up == m_reportedUp)
        return;
    m_reportedUp = up;
    emit linkStateChanged(up);
}

template <typename Record>
Record DeviceLink::copyOf(const Record &record) const
{
    QMutexLocker lock(&m_recordMutex);
    return record;
}

DETECT DeviceLink::detectRecord() const { return copyOf(m_detect); }
ADJ_CMD_STATE DeviceLink::adjCmdStateRecord() const { return copyOf(m_adjCmdState); }
ADJ_STATE DeviceLink::adjStateRecord() const { return copyOf(m_adjState); }
VAR_STRUCT DeviceLink::varStructRecord() const { return copyOf(m_varStruct); }

void DeviceLink::createPort()
{
    m_exchange.reset();
    closePort();
    delete m_port;
    m_port = new QSerialPort;
    setPortOnLine(portName());
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_exchange = std::make_unique<SerialExchange>(m_port, [this] { return m_running.load(); });
    m_exchange->setDebugLevel(m_debugLevel);
}

void DeviceLink::setPortOnLine(const QString &name)
{
    m_portOnLine = name;
    m_port->setPortName(name);
}

bool DeviceLink::openPort()
{
    if (!m_port)
        return false;
    if (m_port->isOpen())
        return true;
    if (m_port->open(QIODevice::ReadWrite)) {
        m_openFailuresSaid.remove(m_portOnLine);
        return true;
    }
    const QString reason = m_port->errorString();
    if (m_openFailuresSaid.value(m_portOnLine) != reason) {
        m_openFailuresSaid.insert(m_portOnLine, reason);
        LinkOutcome failed = LinkOutcome::withText(LinkOutcome::PortOpenFailed, m_portOnLine, reason);
        failed.flag = m_port->error() == QSerialPort::PermissionError;
        report(failed);
    }
    return false;
}

void DeviceLink::closePort()
{
    if (m_port && m_port->isOpen())
        m_port->close();
}

int DeviceLink::readStatusRecord(StatusRecord which)
{
    const StatusRead &read = kStatusReads[int(which)];
    const auto reply = m_exchange->exchange(protocol::buildRequest(read.c1, read.c2, read.c3),
                                            read.payloadSize, m_statusSleeps);
    m_lastReplyAvailable = reply.available;
    if (reply.status == protocol::ReplyStatus::NoStartByte)
        report(LinkOutcome::NoStartByte);
    if (reply.status != protocol::ReplyStatus::Valid) {
        // What is known of the frequency differences is from before the
        // device stopped answering.
        m_differencesFresh = false;
        return int(reply.status);
    }

    const QByteArray payload = reply.bytes.mid(8, read.payloadSize);
    switch (which) {
    case StatusRecord::Detect: {
        const DETECT record = DETECT::decode(payload);
        QMutexLocker lock(&m_recordMutex);
        m_detect = record;
        lock.unlock();
        emit detectReceived(record);
        break;
    }
    case StatusRecord::AdjCmdState:
        updateAdjCmdState([&payload](ADJ_CMD_STATE &r) { r = ADJ_CMD_STATE::decode(payload); });
        break;
    case StatusRecord::AdjState:
        updateAdjState([&payload](ADJ_STATE &r) { r = ADJ_STATE::decode(payload); });
        m_differencesFresh = true;
        break;
    case StatusRecord::VarStruct: {
        const VAR_STRUCT record = VAR_STRUCT::decode(payload);
        QMutexLocker lock(&m_recordMutex);
        m_varStruct = record;
        lock.unlock();
        emit varStructReceived(record);
        break;
    }
    }
    return int(protocol::ReplyStatus::Valid);
}

int DeviceLink::readDacCodes()
{
    const auto reply = m_exchange->exchange(protocol::buildRequest('P', 'D', '0'), 4, m_commandSleeps);
    if (reply.status == protocol::ReplyStatus::NoStartByte && m_debugLevel > 0)
        report(LinkOutcome::NoStartByte);
    if (reply.status != protocol::ReplyStatus::Valid)
        return int(reply.status);
    const quint16 coarse = protocol::readLE<quint16>(reply.bytes, 8);
    const quint16 fine = protocol::readLE<quint16>(reply.bytes, 10);
    emit dacCodesRead(coarse, fine);
    if (m_debugLevel > 0) {
        report(LinkOutcome::withNumber(LinkOutcome::DacCoarse, coarse));
        report(LinkOutcome::withNumber(LinkOutcome::DacFine, fine));
    }
    return int(protocol::ReplyStatus::Valid);
}

void DeviceLink::setCommandHandler(int number, CommandHandler handler)
{
    if (number > 0 && number <= kLastCommand)
        m_commands[std::size_t(number)] = std::move(handler);
}

SerialExchange::Reply DeviceLink::commandExchange(const QByteArray &request, int payloadSize)
{
    return m_exchange->exchange(request, payloadSize, m_commandSleeps);
}

void DeviceLink::changeAdjState(const std::function<void(ADJ_STATE &)> &change)
{
    QMutexLocker lock(&m_recordMutex);
    change(m_adjState);
}

void DeviceLink::updateAdjState(const std::function<void(ADJ_STATE &)> &change)
{
    QMutexLocker lock(&m_recordMutex);
    change(m_adjState);
    const ADJ_STATE record = m_adjState;
    lock.unlock();
    emit adjStateReceived(record);
}

void DeviceLink::updateAdjCmdState(const std::function<void(ADJ_CMD_STATE &)> &change)
{
    QMutexLocker lock(&m_recordMutex);
    change(m_adjCmdState);
    const ADJ_CMD_STATE record = m_adjCmdState;
    lock.unlock();
    emit cmdStateReceived(record);
}

std::array<quint8, 4> DeviceLink::channelCodes() const
{
    QMutexLocker lock(&m_recordMutex);
    std::array<quint8, 4> codes{};
    for (int i = 0; i < 4; ++i)
        codes[std::size_t(i)] = channelStatusCode(m_detect.detect[i], m_adjCmdState.chanStatus[i],
                                                  m_adjCmdState.chanFlag[i]);
    return codes;
}

void DeviceLink::execute(const DeviceRequest &request)
{
    const int number = request.command;
    if (number <= 0 || number > kLastCommand || !m_commands[std::size_t(number)]) {
        qCDebug(lcLink) << "command" << number << commandName(number) << "- no action";
        return;
    }
    m_commands[std::size_t(number)](request);
}

void DeviceLink::pause(int ms)
{
    waitUntil(ms, [] { return false; });
}

void DeviceLink::stop()
{
    m_running.store(false);
    wakeLoop();
}

void DeviceLink::stopSmartControl()
{
    // Only a flag: the loop ends the run in its own thread, after a step
    // write that may be on the line.
    m_steering->abort();
    wakeLoop();
}

void DeviceLink::process()
{
    createPort();
    m_needConnect.store(1);
    m_linkUp.store(0);
    // Pass and poll times are kept in UTC: its seconds field is the local
    // one (zones differ by whole minutes), and reading it costs no time-zone
    // lookup on every pass.
    const QDateTime start = m_clock->currentUtc();
    lastPassTime = start.addSecs(-10000);
    lastPollTime = start.addSecs(-10000);
    m_steering->reset();
    m_phaseCorrection.reset();
    m_reportedUp = false;
    failCount = 0;
    pollIndex = 0;
    while (runPass()) {
    }
}

bool DeviceLink::runPass()
{
    // 1. Stop.
    if (!m_running.load()) {
        m_exchange.reset();
        closePort();
        delete m_port;
        m_port = nullptr;
        emit finished();
        return false;
    }

    // Connection controls used before this point are read below; one used
    // later ends this pass's wait.
    clearConnectionRequest();

    // An abort of the smooth correction, asked for meanwhile.
    if (m_steering->abortPending())
        m_steering->serviceAbort(m_clock->currentUtc());

    // 2. (Re)connect. Nothing queued while the link is down is kept for it.
    if (m_needConnect.load()) {
        reportLinkState();
        discardQueuedCommands();
        const bool asked = m_newSearch.exchange(false);
        if (!m_searching || asked) {
            m_searching = true;
            m_searchAnnounced = false;
            m_searchFailureSaid = false;
            emit searchStarted(std::exchange(m_searchAfterLoss, false));
        }
        if (runConnectionAttempt()) {
            // Commands queued during the attempt were given while the link
            // was down; the link is up for the ones that follow.
            QList<int> dropped;
            {
                QMutexLocker lock(&m_queueMutex);
                dropped = takeAll(m_queue);
                m_linkUp.store(1);
                m_needConnect.store(0);
            }
            reportDiscarded(dropped);
            failCount = 0;
            m_searching = false;
            m_differencesFresh = false;
            emit connected();
            reportLinkState();
            wasConnected = true;
            return true;
        }
        m_linkUp.store(0);
        if (wasConnected) {
            emit noConnection();
            wasConnected = false;
        }
        // The next attempt in a second, or at once on the operator's word.
        waitUntil(kPauseMs, [this] { return m_connectionRequested; });
        return true;
    }

    // 3. Stopped by the user: keep the port closed and idle until told
    //    otherwise; a command queued meanwhile is dropped at once.
    if (m_linkUp.load() != 1) {
        m_searching = false;
        reportLinkState();
        discardQueuedCommands();
        closePort();
        waitUntil(kPauseMs, [this] { return hasWork(); });
        return true;
    }

    // 4. End of a phase correction that command 2 started.
    if (m_phaseCorrection.running() && m_phaseCorrection.endReached(m_clock->currentUtc()))
        report(LinkOutcome::PhaseCorrectionFinished);

    // 5. One queued command.
    DeviceRequest request;
    if (takeRequest(request)) {
        execute(request);
        if (request.command == COMMAND_SET_MODE)
            pause(kPauseMs);
    }

    // 6. Status reads happen on the first pass of a new wall-clock second.
    //    Until then the loop waits for work (a command still queued ends
    //    the wait at once) or for the end of a phase correction.
    const QDateTime now = m_clock->currentUtc();
    if (now.time().second() == lastPassTime.time().second()) {
        waitUntil(msToNextEvent(now), [this] { return hasWork(); });
        return true;
    }

    // 7. The smooth-steering step of this second, then the poll.
    m_steering->step(now);
    pollNextRecord(now);
    lastPassTime = now;
    return true;
}

void DeviceLink::pollNextRecord(const QDateTime &now)
{
    // Whole wall-clock seconds since the last read attempt.
    if (now.toSecsSinceEpoch() - lastPollTime.toSecsSinceEpoch() < m_pollInterval.load())
        return;
    const auto which = StatusRecord(pollIndex % 4);
    ++pollIndex;
    const int result = readStatusRecord(which);
    const qint64 available = m_lastReplyAvailable;
    if (which == StatusRecord::Detect)
        readDacCodes();
    if (result == int(protocol::ReplyStatus::NotArrived))
        handleMissingReply(which, available, now);
    else
        failCount = 0;
    if (result == int(protocol::ReplyStatus::Valid))
        emit statusReadAnswered();
    lastPollTime = now;
}

void DeviceLink::handleMissingReply(StatusRecord which, qint64 available, const QDateTime &askedAt)
{
    emit statusReadFailed(askedAt);
    if (m_debugLevel > 0)
        report(LinkOutcome::withNumber(LinkOutcome::StatusReadFailed, int(which), available));
    if (m_port && m_port->isOpen()) {
        m_port->readAll();
        m_port->flush();
    }
    closePort();
    pause(kPauseMs);
    openPort();
    if (failCount > 3) {
        // Said once a loss, and written to the message log with it, when
        // the link gives up on the device (not when it finds it again).
        report(LinkOutcome::LinkLost);
        m_searchAfterLoss = true;
        m_needConnect.store(1);
    }
    ++failCount;
}
