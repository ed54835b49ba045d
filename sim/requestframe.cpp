/*
 * Reads request frames as received. sizeFor() derives the expected frame length from the first
 * command character, and payload() and isValid() both index the stored bytes with that length.
 */
#include "requestframe.h"

#include "protocol.h"

int RequestFrame::sizeFor(char firstCommandChar)
{
    switch (firstCommandChar) {
    // Each case adds its payload bytes to the 8-byte minimum; any other character means a frame
    // with no payload.
    case 'm': return MinimumSize + 4;   // 'm' '1'|'2'|'3' '0' + float32
    case '5': return MinimumSize + 8;   // two float32
    case 'T': return MinimumSize + 6;
    case 'c': return MinimumSize + 8;   // four int16
    case 'Q': return MinimumSize + 16;  // four float32
    case 'f': return MinimumSize + 16;
    case 'a': return MinimumSize + 4;   // four bytes
    case SerialNumberWrite: return 12;  // six bytes in place of command + payload
    default: return MinimumSize;
    }
}

QByteArray RequestFrame::keyOf(const QByteArray &frameBytes)
{
    // The serial-number write has no three-character command, so its key is just "x".
    if (frameBytes.size() >= 2 && frameBytes.at(1) == SerialNumberWrite)
        return QByteArray(1, SerialNumberWrite);
    QByteArray key = frameBytes.mid(1, 3);
    for (char &c : key) {
        if (c <= ' ' || c > '~')
            c = '.';
    }
    return key;
}

QByteArray RequestFrame::key() const
{
    return keyOf(m_bytes);
}

QByteArray RequestFrame::payload() const
{
    if (m_bytes.size() < 2)
        return QByteArray();
    const int size = sizeFor(m_bytes.at(1));
    // The payload runs from the end of the command up to the CRC and the two zero bytes. In a
    // 12-byte 'm' frame that is bytes 4..7; in a 12-byte 'x' frame it is bytes 2..7.
    const int start = m_bytes.at(1) == SerialNumberWrite ? 2 : 4;
    return m_bytes.mid(start, size - 4 - start);
}

bool RequestFrame::isValid() const
{
    // Because of the order of the || operands, m_bytes.at(1) is read only once the size is at
    // least MinimumSize.
    if (m_bytes.size() < MinimumSize || m_bytes.at(0) != StartByte
        || m_bytes.size() != sizeFor(m_bytes.at(1)))
        return false;
    const int crcAt = m_bytes.size() - 4;
    // The CRC covers bytes 1 to size-5; in an 8-byte frame those are the three command characters.
    return protocol::crc16(m_bytes, 1, crcAt - 1) == protocol::readLE<quint16>(m_bytes, crcAt);
}
