#include "alarmconditions.h"

#include <QtMath>

namespace {

constexpr qint64 kReplyWaitSeconds = 10;  // the longest wait for a status record

AlarmReading holds(bool condition, double value = qQNaN())
{
    return {condition ? AlarmCondition::True : AlarmCondition::False, value};
}

int fileIndex(AlarmRule rule)
{
    return int(rule) - int(AlarmRule::MessageLogWrite);
}

} // namespace

AlarmConditions::AlarmConditions(const DeviceState &state, const AlarmSettings &settings, IsRaised isRaised)
    : m_state(state), m_settings(settings), m_isRaised(std::move(isRaised))
{
}

void AlarmConditions::linkChanged(bool up, qint64 nowMs)
{
    m_seen = 0;
    m_ppsSeen = false;
    m_ownMasterChange = false;
    // Readings of this connection arm the 1PPS again.
    m_ppsArmed = m_isRaised(AlarmRule::PpsLost, 0);
    if (!up)
        return;
    m_everUp = true;
    m_lastRecordMs = nowMs;
    m_baselinePending = true;
}

void AlarmConditions::recordTaken(DeviceState::Record record, qint64 nowMs)
{
    m_lastRecordMs = nowMs;
    switch (record) {
    case DeviceState::Record::Detect: m_seen |= SeenDetect; break;
    case DeviceState::Record::CmdState: m_seen |= SeenCmdState; break;
    case DeviceState::Record::AdjState: m_seen |= SeenAdjState; break;
    case DeviceState::Record::VarStruct: break;
    }
}

void AlarmConditions::ppsTaken()
{
    m_ppsSeen = true;
    if (m_state.pps().status[1] != 0)
        m_ppsArmed = true;
}

void AlarmConditions::journalFinished(bool failed, int missing)
{
    m_journalFailed = failed || missing > 0;
    m_journalMissing = failed ? 0 : missing;
}

void AlarmConditions::setFileFailing(AlarmRule rule, bool failing)
{
    m_fileFailing[std::size_t(fileIndex(rule))] = failing;
}

void AlarmConditions::acknowledged(AlarmRule rule)
{
    // The operator has taken note of the event: the new master is the one
    // now accepted, and the failed download is no longer news.
    if (rule == AlarmRule::MasterChanged) {
        m_masterLatched = false;
        m_acceptedMaster = current() ? referenceChannel() : 0;
    } else if (rule == AlarmRule::JournalFailed) {
        m_journalFailed = false;
    }
}

void AlarmConditions::restored(AlarmRule rule, int channel, bool acknowledged)
{
    // An event the operator has not acknowledged yet stays until he does:
    // the master accepted before the start is not known, nor whether a
    // download since then went well.
    switch (rule) {
    case AlarmRule::MasterChanged: m_masterLatched = !acknowledged; break;
    case AlarmRule::SyncLost: m_syncArmed = true; break;
    case AlarmRule::ChannelLost:
        if (channel >= 1 && channel <= 4)
            m_channelArmed[std::size_t(channel - 1)] = true;
        break;
    case AlarmRule::PpsLost: m_ppsArmed = true; break;
    case AlarmRule::JournalFailed: m_journalFailed = !acknowledged; break;
    default: break;
    }
}

bool AlarmConditions::current() const
{
    const int needed = SeenDetect | SeenCmdState;
    return m_state.isLinkUp() && !m_state.isStale() && (m_seen & needed) == needed;
}

int AlarmConditions::referenceChannel() const
{
    for (int i = 0; i < 4; ++i) {
        if (m_state.channel(i).code == 3)
            return i + 1;
    }
    return 0;
}

bool AlarmConditions::synchronised() const
{
    // Synchronising with a reference, or still estimating the signals at the
    // start of synchronisation (no reference is chosen yet then).
    return m_state.cmdState().syncState == 1 && (m_state.cmdState().initEstimation != 0 || referenceChannel() != 0);
}

bool AlarmConditions::holdsRole(int index) const
{
    const quint8 code = m_state.channel(index).code;
    return code == 3 || code == 5 || (code >= 11 && code <= 16);
}

bool AlarmConditions::lost(int index) const
{
    const ChannelState &c = m_state.channel(index);
    return !c.detected || c.errorLatch == 1;
}

void AlarmConditions::refresh()
{
    if (!current())
        return;
    const int reference = referenceChannel();
    if (m_baselinePending) {
        // The first records of a connection: what is so now raises nothing.
        m_baselinePending = false;
        for (int i = 0; i < 4; ++i)
            m_channelArmed[std::size_t(i)] = holdsRole(i) || m_isRaised(AlarmRule::ChannelLost, i + 1);
        m_syncArmed = synchronised() || m_isRaised(AlarmRule::SyncLost, 0);
        if (!m_isRaised(AlarmRule::MasterChanged, 0))
            m_acceptedMaster = reference;
        return;
    }
    for (int i = 0; i < 4; ++i) {
        bool &armed = m_channelArmed[std::size_t(i)];
        if (holdsRole(i))
            armed = true;
        else if (!lost(i) && !m_isRaised(AlarmRule::ChannelLost, i + 1))
            armed = false;  // present without a role: taken out of the group
    }
    if (synchronised())
        m_syncArmed = true;
    if (reference != 0 && (m_acceptedMaster == 0 || m_ownMasterChange) && !m_masterLatched) {
        if (reference != m_acceptedMaster)
            m_ownMasterChange = false;
        m_acceptedMaster = reference;
    }
}

qint64 AlarmConditions::silenceLimitMs() const
{
    const qint64 seconds = qMax<qint64>(m_settings.silentSeconds, 2 * qint64(m_pollInterval) + kReplyWaitSeconds);
    return seconds * 1000;
}

void AlarmConditions::started(qint64 nowMs)
{
    m_lastRecordMs = nowMs;
}

bool AlarmConditions::searching() const
{
    return m_searching && m_searching();
}

qint64 AlarmConditions::silenceDeadline() const
{
    if (!m_state.isLinkUp() && (m_everUp || !searching()))
        return -1;
    return m_lastRecordMs + silenceLimitMs() + 1;
}

AlarmReading AlarmConditions::deviceSilent(qint64 nowMs) const
{
    // Silence counts from the last record, or from the start while the
    // device has not answered yet. The link searching again after a
    // connection is the device lost at once; a link the operator paused is
    // no silence of the device.
    const qint64 silentMs = nowMs - m_lastRecordMs;
    const double seconds = double(silentMs / 1000);
    if (m_state.isLinkUp() || (!m_everUp && searching()))
        return holds(silentMs > silenceLimitMs(), seconds);
    if (searching())
        return holds(true, seconds);
    return {};
}

AlarmReading AlarmConditions::read(AlarmRule rule, int channel, qint64 nowMs) const
{
    const int index = channel - 1;
    switch (rule) {
    case AlarmRule::DeviceSilent:
        return deviceSilent(nowMs);
    case AlarmRule::JournalFailed:
        return holds(m_journalFailed, m_journalMissing > 0 ? double(m_journalMissing) : qQNaN());
    case AlarmRule::MessageLogWrite:
    case AlarmRule::ParameterLogWrite:
    case AlarmRule::DataFileWrite:
        return holds(m_fileFailing[std::size_t(fileIndex(rule))]);
    case AlarmRule::Temperature: {
        if (!m_state.isLinkUp() || !m_temperatureKnown)
            return {};
        const double t = m_state.temperature();
        return holds(t < m_settings.temperatureMin || t > m_settings.temperatureMax, t);
    }
    default:
        break;
    }
    if (!current())
        return {};
    switch (rule) {
    case AlarmRule::MasterChanged: {
        const int reference = referenceChannel();
        const double value = reference != 0 ? double(reference) : qQNaN();
        if (m_masterLatched)
            return holds(true, value);
        return holds(reference != 0 && m_acceptedMaster != 0 && reference != m_acceptedMaster, value);
    }
    case AlarmRule::SyncLost:
        return holds(m_syncArmed && !synchronised());
    case AlarmRule::ChannelLost:
        return holds(m_channelArmed[std::size_t(index)] && lost(index));
    case AlarmRule::FreqDiff: {
        if (!(m_seen & SeenAdjState))
            return {};
        const double limit = m_settings.freqDiffLimit[std::size_t(index)];
        const double value = double(m_state.adjState().rfd[index]);
        if (limit <= 0 || !m_state.channel(index).detected)
            return holds(false, value);
        return holds(qAbs(value) > limit, value);
    }
    case AlarmRule::PpsLost:
        if (!m_ppsSeen)
            return {};
        return holds(m_ppsArmed && m_state.pps().status[1] == 0);
    default:
        break;
    }
    return {};
}
