#pragma once

// The commands the simulated device answers, by command key ("P10"). Each
// handler builds the reply payload from the state (and may change the state
// from the request payload); std::nullopt means the device stays silent.
// Teaching the device a command is one add() in standard().

#include "simstate.h"

#include <QByteArray>
#include <QHash>
#include <functional>
#include <optional>

class CommandTable
{
public:
    using Handler = std::function<std::optional<QByteArray>(SimState &state, const QByteArray &requestPayload)>;

    static const QByteArray IdentificationKey;  // "FN0"

    static CommandTable standard();

    void add(const QByteArray &key, Handler handler);
    const Handler *find(const QByteArray &key) const;
    QList<QByteArray> keys() const { return m_handlers.keys(); }

private:
    QHash<QByteArray, Handler> m_handlers;
};
