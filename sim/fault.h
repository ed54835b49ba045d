#pragma once

// A deliberate misbehaviour of the simulated device for one command.
//
// Text form (command line, control lines):
//   none          answer normally
//   silent        no reply
//   late:MS       answer after MS milliseconds
//   bytewise[:MS] one byte at a time, MS (default 2) milliseconds apart
//   badcrc        CRC wrong
//   badstart      byte 0 is not 0x01
//   badecho       byte 1 does not echo the command (CRC still right)
//   short[:N]     last N bytes (default 2) missing
//   extra         one byte more than the frame
//   foreignid     identification text of another device (no "Tarvo")

#include "reply.h"

#include <QString>
#include <optional>

class Fault
{
public:
    enum class Kind { None, Silent, Late, Bytewise, BadCrc, BadStart, BadEcho, Short, Extra, ForeignId };

    static constexpr int DefaultByteIntervalMs = 2;
    static constexpr int DefaultShortBy = 2;
    static constexpr char ExtraByte = 0x5A;

    Fault() = default;
    Fault(Kind kind, int value = 0) : m_kind(kind), m_value(value) {}

    // Identification text sent under ForeignId.
    static QString foreignIdentification() { return QStringLiteral("OTHER-DEV #1"); }

    static std::optional<Fault> parse(const QString &text, QString *error = nullptr);
    QString toString() const;

    Kind kind() const { return m_kind; }
    int value() const { return m_value; }

    // Changes a well-formed reply the way this fault says. ForeignId does
    // nothing here: it changes the identification text, not the frame.
    void applyTo(Reply &reply) const;

    bool operator==(const Fault &other) const { return m_kind == other.m_kind && m_value == other.m_value; }

private:
    Kind m_kind = Kind::None;
    int m_value = 0;
};
