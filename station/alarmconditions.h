#pragma once

// The condition of each alarm rule now, read from the device-state model and
// from what else the console learns (journal downloads, its own files, its
// own commands to the device).
//
// Role rules compare with what the device did before: a channel alarms when
// it had a role (reference, back-up, qualifying) and then loses its signal or
// reports an error; synchronisation alarms once it was on with a reference;
// the master alarms when the reference is not the accepted one. After every
// connection the first status records set that picture afresh without
// alarming for what was already so, unless an alarm about it is still
// raised. While the device's state is not current (no link, a silent
// device, records of the new connection still to come) these conditions are
// unknown, and an unknown condition neither raises nor clears.

#include "alarmdebounce.h"
#include "alarmsettings.h"
#include "devicestate.h"

#include <QtNumeric>
#include <array>
#include <functional>

struct AlarmReading {
    AlarmCondition condition = AlarmCondition::Unknown;
    double value = qQNaN();
};

class AlarmConditions
{
public:
    using IsRaised = std::function<bool(AlarmRule rule, int channel)>;

    AlarmConditions(const DeviceState &state, const AlarmSettings &settings, IsRaised isRaised);

    // Seconds between two status reads: the device counts as silent only
    // after two of them and a reply's wait.
    void setPollInterval(int seconds) { m_pollInterval = seconds; }
    // Whether the link is searching for the device (rather than paused by
    // the operator).
    void setSearching(std::function<bool()> searching) { m_searching = std::move(searching); }

    // --- what happened ---
    // The alarms start following the device: the silence of a device that
    // never answers counts from here.
    void started(qint64 nowMs);
    void linkChanged(bool up, qint64 nowMs);
    void recordTaken(DeviceState::Record record, qint64 nowMs);
    void temperatureTaken() { m_temperatureKnown = true; }
    void ppsTaken();
    // A journal download ended: failed, or with `missing` records missing (0 for none).
    void journalFinished(bool failed, int missing);
    void setFileFailing(AlarmRule rule, bool failing);
    // The console itself made another channel the master, or turned
    // synchronisation off: neither alarms.
    void ownMasterChange() { m_ownMasterChange = true; }
    void ownSyncOff() { m_syncArmed = false; }
    void acknowledged(AlarmRule rule);
    // An alarm raised before the console started, acknowledged then or not.
    void restored(AlarmRule rule, int channel, bool acknowledged);

    // Brings the accepted picture up to date with the device's state; once
    // before each round of read().
    void refresh();
    // The condition of `rule` for `channel` (1..4, or 0) at `nowMs`.
    AlarmReading read(AlarmRule rule, int channel, qint64 nowMs) const;
    // When the device will count as silent unless a record comes first; -1
    // when no such moment waits.
    qint64 silenceDeadline() const;

private:
    enum Seen { SeenDetect = 1, SeenCmdState = 2, SeenAdjState = 4 };

    // The device's state is current: link up, records of this connection.
    bool current() const;
    bool searching() const;
    int referenceChannel() const;
    bool synchronised() const;
    bool holdsRole(int index) const;
    bool lost(int index) const;
    qint64 silenceLimitMs() const;
    AlarmReading deviceSilent(qint64 nowMs) const;

    const DeviceState &m_state;
    const AlarmSettings &m_settings;
    IsRaised m_isRaised;
    std::function<bool()> m_searching;
    int m_pollInterval = 1;

    bool m_everUp = false;
    qint64 m_lastRecordMs = 0;
    int m_seen = 0;
    bool m_baselinePending = false;
    std::array<bool, 4> m_channelArmed{};
    bool m_syncArmed = false;
    int m_acceptedMaster = 0;
    bool m_masterLatched = false;
    bool m_ownMasterChange = false;
    bool m_ppsSeen = false;
    bool m_ppsArmed = false;
    bool m_temperatureKnown = false;
    bool m_journalFailed = false;
    int m_journalMissing = 0;
    std::array<bool, 3> m_fileFailing{};
};
