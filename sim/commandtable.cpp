/*
 * Assembles the standard command table from the status reads registered here plus every request
 * family, each stored under its key and looked up through find() when a request arrives.
 */
#include "commandtable.h"

#include "channelrequests.h"
#include "deviceinforequests.h"
#include "journalrequests.h"
#include "offsetrequests.h"
#include "parameterrequests.h"
#include "recordencoder.h"
#include "timerequests.h"

const QByteArray CommandTable::IdentificationKey = QByteArrayLiteral("FN0");

namespace {

// A read-only status command: the payload depends on the state alone.
CommandTable::Handler reading(QByteArray (*encode)(const SimState &))
{
    return [encode](SimState &state, const QByteArray &) -> std::optional<SimAnswer> {
        return SimAnswer(encode(state));
    };
}

QByteArray identification(const SimState &state)
{
    // Adapts RecordEncoder::identification, which takes the identification text, to the state-only
    // shape that reading() expects.
    return RecordEncoder::identification(state.identification);
}

} // namespace

CommandTable CommandTable::standard()
{
    CommandTable table;
    table.add(IdentificationKey, reading(identification));
    table.add("P10", reading(RecordEncoder::detect));
    table.add("PC0", reading(RecordEncoder::adjCmdState));
    // Each read of the frequency differences draws new noise (rfdNoise).
    table.add("PA0", [](SimState &state, const QByteArray &) -> std::optional<SimAnswer> {
        // The counter is raised before encoding, so the encoder already sees this read counted.
        ++state.runtime.adjReads;
        return SimAnswer(RecordEncoder::adjState(state));
    });
    table.add("PV0", reading(RecordEncoder::varStruct));
    table.add("PD0", reading(RecordEncoder::dac));
    // QHash::insert replaces, so a family that adds a key already present overrides the earlier
    // handler; the order of these calls decides which one wins.
    addChannelRequests(table);
    addOffsetRequests(table);
    addTimeRequests(table);
    addParameterRequests(table);
    addJournalRequests(table);
    addDeviceInfoRequests(table);
    return table;
}

void CommandTable::add(const QByteArray &key, Handler handler)
{
    m_handlers.insert(key, std::move(handler));
}

const CommandTable::Handler *CommandTable::find(const QByteArray &key) const
{
    auto it = m_handlers.constFind(key);
    // The pointer points into the hash and stays valid only while no handler is added.
    return it == m_handlers.constEnd() ? nullptr : &it.value();
}
