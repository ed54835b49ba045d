#include "parameterrequests.h"

#include "protocol.h"
#include "stateclock.h"

namespace {

using protocol::readFloat;

constexpr int kRegulatorSize = 44;

QByteArray aveValues(const SimState &state)
{
    QByteArray payload;
    for (double value : state.ave)
        protocol::appendFloat(payload, float(value));
    return payload;
}

QByteArray regulator(const SimState &state)
{
    // The fourth float is 0, which places the limit at offset 16. The five floats take 20 bytes,
    // and 24 zero bytes pad the payload to 44.
    QByteArray payload = protocol::floatPayload({float(state.pid.p), float(state.pid.i), float(state.pid.d), 0.0f,
                                                 float(state.rfdegLimit)});
    payload.append(kRegulatorSize - payload.size(), '\0');
    return payload;
}

// A request that changes the state and then answers with `encode`.
template <typename Change>
CommandTable::Handler changing(Change change, QByteArray (*encode)(const SimState &))
{
    // change runs before encode, so the reply shows the new state.
    return [change, encode](SimState &state, const QByteArray &payload) -> std::optional<SimAnswer> {
        change(state, payload);
        return SimAnswer(encode(state));
    };
}

// The change step for requests that only read.
void unchanged(SimState &, const QByteArray &) {}

// The encoder for requests whose reply payload is empty.
QByteArray nothing(const SimState &)
{
    return QByteArray();
}

QByteArray permission(const SimState &state)
{
    return QByteArray(1, state.aveEnabled ? 1 : 0);
}

QByteArray voltage(const SimState &state)
{
    return protocol::floatPayload({float(StateClock::voltageReading(state))});
}

QByteArray temperature(const SimState &state)
{
    return protocol::floatPayload({float(StateClock::temperatureReading(state))});
}

void setQualificationIntervals(SimState &state, const QByteArray &payload)
{
    for (int i = 0; i < SimState::ChannelCount; ++i)
        state.qualIntervals[std::size_t(i)] = protocol::readLE<qint16>(payload, 2 * i);
}

void setAve(SimState &state, const QByteArray &payload)
{
    for (int i = 0; i < SimState::ChannelCount; ++i)
        state.ave[std::size_t(i)] = double(readFloat(payload, 4 * i));
}

// New factors arrive as integral, proportional, derivative, then the limit.
void setRegulator(SimState &state, const QByteArray &payload)
{
    state.pid.i = double(readFloat(payload, 0));
    state.pid.p = double(readFloat(payload, 4));
    state.pid.d = double(readFloat(payload, 8));
    // The limit is the fourth float here, at offset 12, but at offset 16 in the regulator reply.
    state.rfdegLimit = double(readFloat(payload, 12));
}

void factorySettings(SimState &state, const QByteArray &)
{
    // Resets only the regulator factors and the limit; the AVE values, AVE permission and
    // intervals are untouched.
    state.pid = SimState::Pid();
    state.rfdegLimit = SimState::FactoryRfdegLimit;
}

} // namespace

void addParameterRequests(CommandTable &table)
{
    // Sets the intervals and answers with an empty payload.
    table.add("c10", changing(setQualificationIntervals, nothing));
    table.add("Q10", changing(setAve, aveValues));
    // Read commands ignore their payload and only encode.
    table.add("Q00", changing(unchanged, aveValues));
    table.add("X00", changing(unchanged, permission));
    table.add("X10", changing([](SimState &state, const QByteArray &) { state.aveEnabled = true; }, permission));
    table.add("X20", changing([](SimState &state, const QByteArray &) { state.aveEnabled = false; }, permission));
    table.add("PR0", changing(unchanged, regulator));
    table.add("f10", changing(setRegulator, regulator));
    table.add("r10", changing(factorySettings, regulator));
    table.add("610", changing(unchanged, voltage));
    table.add("680", changing(unchanged, temperature));
}
