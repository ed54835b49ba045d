#pragma once

// A request from the console as it arrives on the line:
//   0x01, three command characters, payload, CRC-16 (low byte first) over
//   everything after the start byte, two zero bytes.
// The payload size follows from the first command character. The one
// exception is the serial-number write: 0x01, 'x', six payload bytes, CRC,
// two zero bytes (12 bytes).

#include <QByteArray>

class RequestFrame
{
public:
    static constexpr char StartByte = 0x01;
    static constexpr char SerialNumberWrite = 'x';
    static constexpr int MinimumSize = 8;

    explicit RequestFrame(const QByteArray &bytes) : m_bytes(bytes) {}

    // Whole frame size announced by the first command character.
    static int sizeFor(char firstCommandChar);

    const QByteArray &bytes() const { return m_bytes; }

    // The command as it names the request in faults and logs: the three
    // command characters ("P10"), or "x" for the serial-number write.
    // Characters outside printable ASCII are shown as '.'.
    QByteArray key() const;
    static QByteArray keyOf(const QByteArray &frameBytes);

    QByteArray payload() const;

    // Complete (size as announced) and the CRC matches.
    bool isValid() const;

private:
    QByteArray m_bytes;
};
