/*
 * Registers the clock and 1PPS commands on the command table. The device clock is never stored. It
 * is the host clock plus clockOffset seconds, so setting the clock changes only that offset. The
 * 1PPS replies pack the pps fields little-endian. The synchronise command also clears the delay
 * after it has been reported.
 */
#include "timerequests.h"

#include "protocol.h"

namespace {

QDateTime deviceClock(const SimState &state)
{
    return state.runtime.hostClock().addSecs(state.clockOffset);
}

QByteArray clockText(const SimState &state)
{
    return deviceClock(state).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")).toLatin1();
}

// A setting that names no real date and time leaves the clock as it is.
void setClock(SimState &state, const QByteArray &payload)
{
    // The payload bytes are year minus 2000, month, day, hour, minute and second. Bytes after the
    // sixth are ignored.
    if (payload.size() < 6)
        return;
    const auto field = [&payload](int i) { return int(quint8(payload.at(i))); };
    const QDate date(2000 + field(0), field(1), field(2));
    const QTime time(field(3), field(4), field(5));
    if (!date.isValid() || !time.isValid())
        return;
    // The device clock starts at the whole second set, so the host's
    // fraction of a second is left out of the difference.
    QDateTime host = state.runtime.hostClock();
    host.setTime(QTime(host.time().hour(), host.time().minute(), host.time().second()));
    // With the host at 12:00:00.700 and a setting of 12:00:30, the offset becomes 30. The host's
    // own time spec keeps both sides comparable.
    state.clockOffset = int(host.secsTo(QDateTime(date, time, host.timeSpec())));
}

std::optional<SimAnswer> synchronise(SimState &state, const QByteArray &)
{
    QByteArray payload;
    protocol::appendLE<qint16>(payload, qint16(state.pps.status));
    protocol::appendLE<qint32>(payload, state.pps.delay);
    payload.append(char(state.pps.external ? 1 : 0));
    // The reply already carries the old delay. Only a synchronised state with external 1PPS resets
    // it, so a later P30 reports 0.
    if (state.pps.status == 0 && state.pps.external)
        state.pps.delay = 0;
    return SimAnswer(payload);
}

std::optional<SimAnswer> delay(SimState &state, const QByteArray &)
{
    QByteArray payload;
    protocol::appendLE<qint32>(payload, state.pps.delay);
    protocol::appendLE<qint16>(payload, qint16(state.pps.status));
    // The layout is 8 bytes (delay, status, then external as int16), unlike the 7 bytes of 310.
    protocol::appendLE<qint16>(payload, state.pps.external ? 1 : 0);
    return SimAnswer(payload);
}

} // namespace

void addTimeRequests(CommandTable &table)
{
    table.add("310", synchronise);
    table.add("P30", delay);
    table.add("T00", [](SimState &state, const QByteArray &) -> std::optional<SimAnswer> {
        return SimAnswer(clockText(state));
    });
    table.add("T10", [](SimState &state, const QByteArray &payload) -> std::optional<SimAnswer> {
        setClock(state, payload);
        // The reply is the clock after the setting, so an invalid setting shows the unchanged
        // clock.
        return SimAnswer(clockText(state));
    });
}
