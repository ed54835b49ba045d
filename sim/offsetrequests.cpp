/*
 * Registers the offset, drift, RFDEG-limit and phase-correction commands. The first three are made
 * from one lambda that writes a SimState field through a member pointer and echoes the value.
 */
#include "offsetrequests.h"

#include "protocol.h"

namespace {

struct Setting {
    const char *key;
    double SimState::*field;
};

const Setting kSettings[] = {
    {"m10", &SimState::offset},
    {"m20", &SimState::trend},
    {"m30", &SimState::rfdegLimit},
};

} // namespace

void addOffsetRequests(CommandTable &table)
{
    for (const Setting &setting : kSettings) {
        double SimState::*const field = setting.field;
        table.add(setting.key, [field](SimState &state, const QByteArray &payload) -> std::optional<SimAnswer> {
            // The value is stored and echoed as the received float32, so the double field holds
            // only float precision.
            const float value = protocol::readFloat(payload, 0);
            state.*field = double(value);
            return SimAnswer(protocol::floatPayload({value}));
        });
    }
    table.add("500", [](SimState &state, const QByteArray &payload) -> std::optional<SimAnswer> {
        // The two floats at offsets 0 and 4 are stored as a pair; the reply carries no payload.
        state.phaseCorrection = {double(protocol::readFloat(payload, 0)), double(protocol::readFloat(payload, 4))};
        return SimAnswer();
    });
}
