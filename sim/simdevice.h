#pragma once

// The simulated device: turns one request frame into the reply (or none),
// from its state, its command table and the faults set for the command.

#include "commandtable.h"
#include "faulttable.h"
#include "reply.h"
#include "simstate.h"

#include <QDeadlineTimer>

class SimDevice
{
public:
    explicit SimDevice(const SimState &state = SimState(),
                       const CommandTable &commands = CommandTable::standard());

    // `frame` is a complete request with a correct CRC.
    Reply handle(const QByteArray &frame);

    SimState &state() { return m_state; }
    const SimState &state() const { return m_state; }
    FaultTable &faults() { return m_faults; }
    const FaultTable &faults() const { return m_faults; }

    // `ms` milliseconds of device time have passed (countdowns, drifting
    // readings; see stateclock.h). The running simulator calls it every second.
    void advance(qint64 ms);

    // Nothing is answered for `seconds` (as if the cable were pulled);
    // 0 ends a silent period at once.
    void silenceFor(double seconds);
    bool isSilenced() const;

private:
    SimState m_state;
    CommandTable m_commands;
    FaultTable m_faults;
    QDeadlineTimer m_silentUntil;
};
