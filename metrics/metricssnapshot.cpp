/*
 * Builds a MetricsSnapshot from the device-state model and the readings at one instant, and
 * supplies the snapshot's fixed name lists and derived values. takeSnapshot copies the link,
 * channel, output, 1PPS, FLL, identity and alarm values, filling each optional only when its
 * source marks the value as shown or known. Device floats are turned into their shortest decimal
 * doubles. The lists in roles and syncStates have to cover the names returned by role and
 * syncStateName, because the exposition writes one sample per listed name. Resident memory is read
 * from /proc on every snapshot.
 */
#include "metricssnapshot.h"

#include "devicereadings.h"
#include "devicestate.h"

#include <QCoreApplication>
#include <QFile>
#include <charconv>
#include <cstdlib>
#include <string>
#include <unistd.h>

QString ChannelSnapshot::role() const
{
    // Codes 0, 3 and 5 are named directly. Codes 11 to 16 are back-ups, so 13 gives "backup3".
    // Every other code, 1 included, is "present".
    switch (code) {
    case 0: return QStringLiteral("none");
    case 3: return QStringLiteral("reference");
    case 5: return QStringLiteral("qualifying");
    default: break;
    }
    if (code >= 11 && code <= 16)
        return QStringLiteral("backup%1").arg(code - 10);
    return QStringLiteral("present");
}

QStringList MetricsSnapshot::roles()
{
    // Every name role() can return must be here: a missing one would never be marked 1 in the
    // exposition.
    QStringList all = {QStringLiteral("none"), QStringLiteral("present"), QStringLiteral("reference"),
                       QStringLiteral("qualifying")};
    for (int i = 1; i <= 6; ++i)
        all.append(QStringLiteral("backup%1").arg(i));
    return all;
}

QStringList MetricsSnapshot::syncStates()
{
    // These must be exactly the names syncStateName returns.
    return {QStringLiteral("no_connection"), QStringLiteral("estimation"), QStringLiteral("synchronised"),
            QStringLiteral("not_synchronised"), QStringLiteral("no_reply")};
}

double MetricsSnapshot::replyAgeSeconds() const
{
    // Before the first reply, the age runs from program start: with no reply 42.5 s after start,
    // the result is 42.5. A negative difference, as when the clock goes back, is clamped to 0.
    const QDateTime since = lastReplyUtc.isValid() ? lastReplyUtc : startedUtc;
    return qMax<qint64>(0, since.msecsTo(takenUtc)) / 1000.0;
}

QString MetricsSnapshot::modeName() const
{
    switch (mode) {
    // The mode holds the characters '1' and '2', not the numbers. A 0 or any other value is
    // "unknown".
    case '1': return QStringLiteral("averaging");
    case '2': return QStringLiteral("switching");
    default: return QStringLiteral("unknown");
    }
}

int MetricsSnapshot::activeCount(const QString &rule) const
{
    int count = 0;
    // Every alarm of the rule is counted, whether acknowledged or not.
    for (const AlarmEntry &alarm : alarms)
        count += alarm.rule == rule ? 1 : 0;
    return count;
}

namespace {

// The shortest decimal that reads back as the device's float: 2.3e-13, not
// the 2.2999999e-13 a plain widening gives.
double decimal(float value)
{
    char text[32];
    // to_chars writes the shortest text that reads back as the same float, and strtod turns that
    // text into the nearest double.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

QString syncStateName(DeviceState::Overall overall)
{
    switch (overall) {
    case DeviceState::Overall::NoConnection: return QStringLiteral("no_connection");
    case DeviceState::Overall::Estimation: return QStringLiteral("estimation");
    case DeviceState::Overall::Synchronised: return QStringLiteral("synchronised");
    case DeviceState::Overall::NotSynchronised: return QStringLiteral("not_synchronised");
    case DeviceState::Overall::NoReply: return QStringLiteral("no_reply");
    }
    // Reached only for a value outside the listed enumerators. The empty name then matches no name
    // in syncStates, so every sync_state sample is 0.
    return QString();
}

} // namespace

MetricsSnapshot takeSnapshot(const SnapshotSources &sources, const QDateTime &nowUtc)
{
    const DeviceState &state = *sources.state;
    const DeviceReadings &readings = *sources.readings;
    MetricsSnapshot s;
    s.takenUtc = nowUtc;
    s.startedUtc = sources.startedUtc;
    s.version = QCoreApplication::applicationVersion();
    s.port = sources.port;
    s.linkUp = state.isLinkUp();
    // Answering needs both a link and a status that is not stale.
    s.answering = state.isLinkUp() && !state.isStale();
    s.lastReplyUtc = readings.lastReplyUtc();

    // Values are reported while they are current: a device that stopped
    // answering keeps its roles, but no frequency or deviation of the past
    // passes for a measurement of now.
    const bool current = s.answering;
    for (int i = 0; i < 4; ++i) {
        const ChannelState &c = state.channel(i);
        ChannelSnapshot &out = s.channels[std::size_t(i)];
        out.number = i + 1;
        // value(i) gives an empty name when fewer than four names were supplied.
        out.name = sources.channelNames.value(i);
        out.signal = c.detected;
        out.code = c.code;
        out.error = c.errorLatch != 0;
        out.priority = c.priority;
        // Group membership is bit 0 of the command state's channel status.
        out.inGroup = (state.cmdState().chanStatus[i] & 1) != 0;
        // Without detection, the shown flag and a current reply, the optional stays empty. The
        // value is then left out of the exposition and written as null in the JSON.
        if (current && c.detected && c.valuesShown)
            out.frequencyDifference = decimal(state.adjState().rfd[i]);
        if (current && c.detected && c.adevShown)
            out.adev1s = decimal(state.varStruct().adev[i]);
    }
    if (current && state.outputShown()) {
        s.outputOffset = decimal(state.adjState().Offset);
        s.outputTrend = decimal(state.adjState().Trend);
    }
    s.mode = state.shownMode();
    s.syncState = syncStateName(state.overall());
    // Outside estimation the remaining time is always 0, whatever the state holds.
    s.estimationSeconds = state.overall() == DeviceState::Overall::Estimation ? state.estimationSeconds() : 0;
    s.synchronising = s.linkUp && state.cmdState().syncState == 1;
    // The 1PPS and the reading-based values below are not gated by current: they are reported
    // whenever shown or known, even while the device is not answering.
    if (state.ppsShown()) {
        // The delay is scaled by 1e-9, so a delay of 250 gives 2.5e-7 s.
        s.ppsOffsetSeconds = double(state.pps().delay) * 1e-9;
        s.ppsExternal = state.pps().status[1] != 0;
    }
    if (readings.temperatureKnown())
        s.temperature = state.temperature();
    // The regulator factors are taken from the state, but only once the readings mark them as
    // known.
    if (readings.regulatorKnown()) {
        const RegulatorReading &r = state.regulator();
        s.fll.p = decimal(r.p);
        s.fll.i = decimal(r.i);
        s.fll.d = decimal(r.d);
        s.fll.limit = decimal(r.limit);
    }
    if (readings.dacKnown()) {
        s.fll.dacCoarse = readings.dacCoarse();
        s.fll.dacFine = readings.dacFine();
    }
    if (readings.voltageKnown())
        s.fll.voltage = decimal(readings.voltage());
    s.serialNumber = state.deviceInfo().serialNumber;
    s.firmware = state.deviceInfo().softwareVersNumber;

    // With no alarm source, or one that is not available, alarmsAvailable stays false and both
    // lists stay empty.
    if (sources.alarms && sources.alarms->available()) {
        s.alarmsAvailable = true;
        s.alarms = sources.alarms->active();
        s.alarmRules = sources.alarms->ruleIds();
        // A rule the configuration no longer names still counts its alarms.
        for (const AlarmEntry &alarm : qAsConst(s.alarms)) {
            if (!s.alarmRules.contains(alarm.rule))
                s.alarmRules.append(alarm.rule);
        }
    }
    s.residentBytes = residentMemoryBytes();
    return s;
}

std::optional<qint64> residentMemoryBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "size resident shared ...", in pages.
    const QList<QByteArray> fields = statm.readLine(256).split(' ');
    bool ok = false;
    // A missing or non-numeric second field gives an empty or bad value, so ok is false and the
    // result is none.
    const qint64 pages = fields.value(1).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // For example, 5000 resident pages of 4096 bytes give 20480000 bytes.
    return pages * qint64(sysconf(_SC_PAGESIZE));
}
