#pragma once

// Control lines, one command a line:
//   fault KEY MODE     set a fault for a command key ("P10", "*"); see fault.h
//   clear              all faults off, silent period ended
//   silence SECONDS    answer nothing for SECONDS (fractions allowed)
//   set JSONOBJECT     merge keys into the state (see simstate.h)
//   dump               the state as JSON on one line
//   quit               stop the simulator
// Every command gets one line back: "ok", "error: ..." or, for dump, the
// JSON. Blank lines and lines starting with '#' get nothing.

#include "simdevice.h"

#include <QByteArray>
#include <QString>

#include <functional>

class ControlInterpreter
{
public:
    struct Result {
        QByteArray output;   // the answer line, without newline; empty = none
        bool quit = false;
    };

    explicit ControlInterpreter(SimDevice &device) : m_device(device) {}

    Result execute(const QString &line);

    // Runs every complete line at the front of `pending` (up to each '\n')
    // and removes it; each answer goes to `answer` with its newline. True
    // when a line asked to quit: the lines after it stay in `pending`.
    bool executeLines(QByteArray *pending, const std::function<void(const QByteArray &)> &answer);

private:
    SimDevice &m_device;
};
