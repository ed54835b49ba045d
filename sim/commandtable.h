#pragma once

// The commands the simulated device answers, by command key ("P10"). Each
// handler builds the reply from the state (and may change the state from the
// request payload); std::nullopt means the device stays silent. Teaching the
// device a command is one add() in standard() or in one of the request
// families it calls (channelrequests, offsetrequests, timerequests,
// parameterrequests, journalrequests, deviceinforequests).

#include "simstate.h"

#include <QByteArray>
#include <QHash>
#include <functional>
#include <optional>

// What a handler answers: the reply payload and, for a reply whose byte 3
// carries a status character instead of the echoed third command character
// (the master command), that character.
struct SimAnswer {
    SimAnswer(const QByteArray &payload = QByteArray(), std::optional<char> statusByte = std::nullopt)
        : payload(payload), statusByte(statusByte) {}

    QByteArray payload;
    std::optional<char> statusByte;
};

class CommandTable
{
public:
    using Handler = std::function<std::optional<SimAnswer>(SimState &state, const QByteArray &requestPayload)>;

    static const QByteArray IdentificationKey;  // "FN0"

    static CommandTable standard();

    void add(const QByteArray &key, Handler handler);
    const Handler *find(const QByteArray &key) const;
    QList<QByteArray> keys() const { return m_handlers.keys(); }

private:
    QHash<QByteArray, Handler> m_handlers;
};
