/*
 * Registers the simulated device's synchronisation, mode, channel-membership, priority and master
 * commands in a command table. Membership and master requests pass the work to ChannelGroup, while
 * the other commands change SimState directly and answer from it.
 */
#include "channelrequests.h"

#include "channelgroup.h"

#include <algorithm>

namespace {

constexpr int kInitialEstimation = 60000;  // 600 s in hundredths

// Builds a three-byte command key from single characters, so keys with a varying middle character
// can be made in a loop.
QByteArray key(char c1, char c2, char c3)
{
    const char bytes[] = {c1, c2, c3};
    return QByteArray(bytes, 3);
}

// Always answered with an empty payload after `change`.
template <typename Change>
CommandTable::Handler acknowledging(Change change)
{
    // The lambda holds its own copy of `change`, so the handler does not depend on the caller's
    // object once registered.
    return [change](SimState &state, const QByteArray &payload) -> std::optional<SimAnswer> {
        change(state, payload);
        return SimAnswer();
    };
}

void addSynchronisation(CommandTable &table)
{
    table.add("W10", acknowledging([](SimState &state, const QByteArray &) {
                  state.syncState = 1;
                  state.initEstimation = kInitialEstimation;
              }));
    table.add("W20", acknowledging([](SimState &state, const QByteArray &) {
                  state.syncState = 0;
                  state.initEstimation = 0;
              }));
}

void addModes(CommandTable &table)
{
    const struct {
        char code;
        SimState::Mode mode;
    } modes[] = {{'1', SimState::Mode::Averaging}, {'2', SimState::Mode::Switching}};
    for (const auto &m : modes) {
        const char code = m.code;
        const SimState::Mode mode = m.mode;
        // code and mode are captured by value because the loop variable m is gone by the time the
        // handler runs; the reply payload is that one mode character, e.g. "2" for switching.
        table.add(key('M', code, '0'), [code, mode](SimState &state, const QByteArray &) -> std::optional<SimAnswer> {
            state.mode = mode;
            return SimAnswer(QByteArray(1, code));
        });
    }
}

void addMembership(CommandTable &table)
{
    for (int channel = 1; channel <= SimState::ChannelCount; ++channel) {
        const char c = char('0' + channel);
        // Keys are o1c to include and o2c to exclude, with c the channel digit, e.g. "o13"
        // includes channel 3.
        table.add(key('o', '1', c),
                  acknowledging([channel](SimState &state, const QByteArray &) { ChannelGroup::include(state, channel); }));
        table.add(key('o', '2', c),
                  acknowledging([channel](SimState &state, const QByteArray &) { ChannelGroup::exclude(state, channel); }));
    }
}

// Priorities outside 1..4 are refused as a whole; the reply shows the
// priorities in force.
void addPriorities(CommandTable &table)
{
    table.add("a10", [](SimState &state, const QByteArray &payload) -> std::optional<SimAnswer> {
        // The priority bytes are binary values 1..4, not digits. Nothing is stored unless every
        // byte is in range and there is exactly one per channel; an empty payload passes the range
        // test but fails the count, and the reply then only reports the stored priorities.
        const bool acceptable = std::all_of(payload.begin(), payload.end(), [](char p) { return p >= 1 && p <= 4; });
        if (acceptable && payload.size() == SimState::ChannelCount) {
            for (int i = 0; i < SimState::ChannelCount; ++i)
                state.channels[std::size_t(i)].priority = payload.at(i);
        }
        QByteArray reply;
        for (const ChannelState &ch : state.channels)
            reply.append(char(ch.priority));
        return SimAnswer(reply + QByteArray(4, '\0'));
    });
}

// Any channel character is answered; the ones the device has not get '7'.
void addMaster(CommandTable &table)
{
    for (char c = '0'; c <= '9'; ++c) {
        const int channel = c - '0';
        table.add(key('S', c, '0'), [channel](SimState &state, const QByteArray &) -> std::optional<SimAnswer> {
            // A set masterResult overrides the outcome: its first character becomes the status and
            // changeMaster is not called, so the group stays as it is.
            if (!state.masterResult.isEmpty())
                return SimAnswer(QByteArray(), state.masterResult.at(0).toLatin1());
            return SimAnswer(QByteArray(), ChannelGroup::changeMaster(state, channel));
        });
    }
}

} // namespace

void addChannelRequests(CommandTable &table)
{
    addSynchronisation(table);
    addModes(table);
    addMembership(table);
    addPriorities(table);
    addMaster(table);
}
