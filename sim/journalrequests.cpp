/*
 * Answers the journal download commands from state.journal. state.runtime.journalCursor is the
 * only value kept between requests: announce and clear set it to 0, and each next-record request
 * encodes the slot under it and advances it.
 */
#include "journalrequests.h"

#include "protocol.h"
#include "recordencoder.h"

namespace {

QByteArray recordCount(const SimState &state)
{
    QByteArray payload;
    // Capped at MaxCount so the count fits the uint16 field.
    protocol::appendLE<quint16>(payload, quint16(qMin(state.journal.size(), JournalTable::MaxCount)));
    return payload;
}

std::optional<SimAnswer> announce(SimState &state, const QByteArray &)
{
    state.runtime.journalCursor = 0;
    return SimAnswer(recordCount(state));
}

std::optional<SimAnswer> nextRecord(SimState &state, const QByteArray &)
{
    const QVector<JournalEntry> &entries = state.journal.entries();
    if (entries.isEmpty())
        return SimAnswer(QByteArray(RecordEncoder::JournalRecordSize, '\0'));
    // The journal may have been replaced by a shorter one since the last record.
    int &cursor = state.runtime.journalCursor;
    // An out-of-range cursor restarts at 0. For example, cursor 5 after the journal was replaced
    // by 3 records.
    if (cursor < 0 || cursor >= entries.size())
        cursor = 0;
    const QByteArray record = RecordEncoder::journalRecord(entries.at(cursor));
    // After the last slot the cursor wraps: index 2 of 3 goes to 0.
    cursor = (cursor + 1) % entries.size();
    return SimAnswer(record);
}

std::optional<SimAnswer> clear(SimState &state, const QByteArray &)
{
    state.journal.clear();
    state.runtime.journalCursor = 0;
    return SimAnswer(recordCount(state));
}

} // namespace

void addJournalRequests(CommandTable &table)
{
    table.add("G00", announce);
    table.add("G-0", nextRecord);
    table.add("G!0", clear);
}
