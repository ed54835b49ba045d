// Finding the device: the identification probe, the full scan, the
// configured-port attempt, and the flags the connection windows set.

#include "devicelink.h"
#include "deviceinfo.h"
#include "linklog.h"
#include "portorder.h"

#include <QMutexLocker>
#include <QSerialPort>
#include <QTextCodec>

namespace {
// The identification reply: 16 bytes of text at byte 8.
constexpr int kIdTextOffset = 8;
constexpr int kIdTextSize = 16;
} // namespace

QStringList DeviceLink::enumeratePorts() const
{
    return portsToProbe(m_enumerate ? m_enumerate() : QStringList(), portName());
}

// The probe is an exchange like any other: the command's wait (a device
// that status reads tolerate is found again after a loss) and a whole frame
// of its own, so a cut or late identification never passes for a device.
QString DeviceLink::probePort()
{
    if (!openPort())
        return QString();
    QString text;
    const auto reply = m_exchange->exchange(protocol::buildRequest('F', 'N', '0'), kIdTextSize, m_commandSleeps);
    if (reply.status == protocol::ReplyStatus::Valid) {
        m_probeFailuresSaid.remove(m_portOnLine);
        const QString id = QTextCodec::codecForName("Windows-1251")
                               ->toUnicode(reply.bytes.mid(kIdTextOffset, kIdTextSize));
        if (id.contains(QLatin1String("Tarvo")))
            text = id;
    } else if ((reply.available > 0 || reply.lateBefore > 0) && !m_probeFailuresSaid.contains(m_portOnLine)) {
        // Something answered, but no identification could be read from it
        // (cut short), or only after the wait (its bytes turn up before the
        // next probe): said once for the port, until an identification
        // arrives there.
        m_probeFailuresSaid.insert(m_portOnLine);
        LinkOutcome unusable = LinkOutcome::withText(LinkOutcome::IdentificationUnusable, m_portOnLine);
        unusable.flag = reply.available == 0;
        unusable.number = unusable.flag ? m_commandSleeps * SerialExchange::kStepMs : int(reply.available);
        unusable.number2 = protocol::replySize(kIdTextSize);
        report(unusable);
    }
    m_port->close();
    return text;
}

void DeviceLink::emitPortList()
{
    QStringList entries;
    int index;
    {
        QMutexLocker lock(&m_portMutex);
        entries = portDisplayList;
        index = selectedPortIndex;
    }
    emit portsListed(entries, index);
}

bool DeviceLink::openChosenPort(int index)
{
    QString name, entry;
    {
        QMutexLocker lock(&m_portMutex);
        name = portInfos.value(index);
        entry = portDisplayList.value(index);
    }
    closePort();
    setPortOnLine(name);
    if (!openPort())
        return false;
    // Each connection, the first and every one after a loss, goes to the
    // message log too.
    report(LinkOutcome::withText(LinkOutcome::ConnectedTo, entry));
    emit portEntryChanged(entry);
    return true;
}

void DeviceLink::announceSearch(const LinkOutcome &what)
{
    if (m_searchAnnounced)
        return;
    // Outside the loop's search (a test's single attempt) every call counts.
    m_searchAnnounced = m_searching;
    report(what);
}

bool DeviceLink::runConnectionAttempt()
{
    {
        QMutexLocker lock(&m_portMutex);
        portInfos.clear();
        portDisplayList.clear();
    }
    if (m_analyseAllPorts.load() ? scanPorts() : connectConfiguredPort())
        return true;
    if (!m_searchFailureSaid && m_needConnect.load() && m_running.load()) {
        // The search goes on, a new attempt every second, without a word
        // until it finds the device or the operator stops it.
        m_searchFailureSaid = true;
        int tried;
        {
            QMutexLocker lock(&m_portMutex);
            tried = portInfos.size();
        }
        report(LinkOutcome::withNumber(LinkOutcome::SearchGoesOn, tried));
    }
    return false;
}

bool DeviceLink::scanPorts()
{
    announceSearch(LinkOutcome(LinkOutcome::LookingForDevices));
    const QStringList ports = enumeratePorts();
    {
        QMutexLocker lock(&m_portMutex);
        foundCount = 0;
        portInfos = ports;
        portDisplayList.clear();
    }
    if (ports.isEmpty())
        return false;
    // Each attempt's progress starts from nothing: a search that goes on
    // after a full round does not stay at 100 %.
    emit scanProgress(ports.size(), 0);

    QList<int> found;
    for (int i = 0; i < ports.size(); ++i) {
        if (!m_needConnect.load())
            break;
        if (!m_running.load())
            return false;
        closePort();
        setPortOnLine(ports[i]);
        const QString text = probePort();
        if (!text.isNull())
            found.append(i);
        {
            QMutexLocker lock(&m_portMutex);
            portDisplayList.append(ports[i] + QLatin1Char(' ') + text);
            foundCount = found.size();
        }
        emit scanProgress(ports.size(), i + 1);
    }
    emitPortList();
    if (found.isEmpty())
        return false;

    const QString configured = portName();
    int chosen = found.first();
    for (int i : found) {
        if (ports[i] == configured) {
            chosen = i;
            break;
        }
    }
    if (ports[chosen] != configured)
        setPortName(ports[chosen]);
    {
        QMutexLocker lock(&m_portMutex);
        selectedPortIndex = chosen;
    }
    emitPortList();
    if (!m_running.load())
        return false;
    return openChosenPort(chosen);
}

bool DeviceLink::connectConfiguredPort()
{
    const QString configured = portName();
    announceSearch(LinkOutcome::withText(LinkOutcome::ConnectingTo, configured));
    const QStringList ports = enumeratePorts();
    {
        QMutexLocker lock(&m_portMutex);
        selectedPortIndex = 0;
        foundCount = 0;
        portInfos = ports;
        portDisplayList = ports;
    }
    emit scanProgress(ports.size(), 0);

    auto markFound = [this](int index, const QString &text) {
        QMutexLocker lock(&m_portMutex);
        selectedPortIndex = index;
        portDisplayList[index] += QLatin1Char(' ') + text;
        foundCount = 1;
    };

    closePort();
    setPortOnLine(configured);
    const QString text = probePort();
    const int configuredIndex = ports.indexOf(configured);
    int probed = configuredIndex >= 0 ? 1 : 0;
    if (!text.isNull() && configuredIndex >= 0) {
        markFound(configuredIndex, text);
    } else {
        // Fall back to every other port, in order.
        if (probed > 0)
            emit scanProgress(ports.size(), probed);
        for (int i = 0; i < ports.size(); ++i) {
            if (!m_running.load())
                return false;
            if (!m_needConnect.load())
                break;
            if (i == configuredIndex)
                continue;
            setPortOnLine(ports[i]);
            const QString other = probePort();
            emit scanProgress(ports.size(), ++probed);
            if (!other.isNull()) {
                markFound(i, other);
                setPortName(ports[i]);
                break;
            }
        }
    }
    emitPortList();

    int found, index;
    {
        QMutexLocker lock(&m_portMutex);
        found = foundCount;
        index = selectedPortIndex;
    }
    if (found > 0 && m_running.load())
        return openChosenPort(index);
    return false;
}

void DeviceLink::startPortScan()
{
    m_newSearch.store(true);
    m_analyseAllPorts.store(1);
    m_needConnect.store(1);
    m_linkUp.store(0);
    noteConnectionRequest();
}

void DeviceLink::selectPort(int index)
{
    {
        QMutexLocker lock(&m_portMutex);
        if (!portInfos.isEmpty() && index >= 0 && index < portInfos.size())
            m_portName = portInfos.at(index);
    }
    m_newSearch.store(true);
    m_analyseAllPorts.store(0);
    m_needConnect.store(1);
    m_linkUp.store(0);
    noteConnectionRequest();
}

void DeviceLink::stopConnecting()
{
    m_needConnect.store(0);
    m_linkUp.store(0);
    noteConnectionRequest();
    report(LinkOutcome::ConnectionStopped);
    emit connectionStopped();
}

QString DeviceLink::currentPortEntry() const
{
    QMutexLocker lock(&m_portMutex);
    return portDisplayList.value(selectedPortIndex);
}

void DeviceLink::renameEntryForSerialNumber(const QString &serialNumber)
{
    qCDebug(lcLink) << "serialNumber = " << serialNumber;
    QString entry;
    {
        QMutexLocker lock(&m_portMutex);
        entry = portDisplayList.value(selectedPortIndex);
    }
    qCDebug(lcLink) << "old_name = " << entry;
    qCDebug(lcLink) << "old_serNumber = " << entry.split(QLatin1Char('#')).last().trimmed();
    const QString renamed = entryWithSerialNumber(entry, serialNumber);
    qCDebug(lcLink) << "new_name = " << renamed;
    {
        QMutexLocker lock(&m_portMutex);
        if (selectedPortIndex >= 0 && selectedPortIndex < portDisplayList.size())
            portDisplayList[selectedPortIndex] = renamed;
    }
    emit portEntryChanged(renamed);
}
