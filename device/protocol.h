#pragma once

// Frames, CRC and reply checks of the device's serial protocol.
// Pure functions on byte arrays: no port, no widget, no thread.

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <initializer_list>

namespace protocol {

constexpr char kStartByte = 0x01;

// CRC-16/MODBUS: initial 0xFFFF, reflected polynomial 0xA001, no final XOR.
quint16 crc16(const char *data, int length);
inline quint16 crc16(const QByteArray &bytes, int from, int count)
{
    return crc16(bytes.constData() + from, count);
}

// A request: 0x01, three command characters, payload, CRC of everything
// after the start byte (low byte first), two zero bytes.
QByteArray buildRequest(char c1, char c2, char c3, const QByteArray &payload = QByteArray());

// The serial-number write: 0x01, 'x', six payload bytes, CRC over bytes 1..7,
// two zero bytes (12 bytes); the one request without three command characters.
QByteArray buildSerialNumberRequest(const QByteArray &sixBytes);

// Byte size of a reply that carries `payloadSize` payload bytes: 8 header
// bytes, the payload, the CRC at 8 + payloadSize and two trailing bytes.
constexpr int replySize(int payloadSize) { return 12 + payloadSize; }
constexpr int crcPosition(int payloadSize) { return 8 + payloadSize; }

// Outcome of a reply check. The first four values are the exchange result
// codes the device link reports for status reads (0..3); WrongEcho is what a
// command sees when the echoed command characters do not match.
enum class ReplyStatus : int {
    NotArrived = 0,
    Valid = 1,
    CrcMismatch = 2,
    NoStartByte = 3,
    WrongEcho = 4,
};

// Checks a reply with `payloadSize` payload bytes: complete (at least
// replySize bytes; extra bytes are ignored), byte 0 = 0x01, bytes 1.. equal
// `echo` (empty = not checked), CRC over bytes 1 .. 7 + payloadSize.
ReplyStatus checkReply(const QByteArray &reply, int payloadSize, const QByteArray &echo = QByteArray());

// What every reply to `request` echoes from byte 1 on: the first command
// character ('x' for the serial-number write), and for the 'm' commands the
// second one too. The device settles nothing more of the header (byte 3 of
// the master command's reply carries a status instead).
QByteArray replyEcho(const QByteArray &request);

// Where the reply to a request lies in the bytes read after it.
struct FrameSearch {
    int at = -1;                                 // start of the frame; -1 when there is none
    ReplyStatus status = ReplyStatus::NotArrived; // Valid, or why the bytes hold no frame
};

// The last complete frame in `bytes` whose start byte, `echo` and CRC are
// right for a reply with `payloadSize` payload bytes. Bytes before it are
// left over from earlier replies (a late reply, the tail of a cut one);
// bytes after it are not part of it. Without such a frame the status says
// what is wrong: too few bytes (NotArrived), or, judged from the last place
// a complete frame could start at an 0x01 (byte 0 when there is none), a
// missing start byte, a wrong echo or a CRC mismatch.
FrameSearch findReply(const QByteArray &bytes, int payloadSize, const QByteArray &echo);

// Little-endian field access. A field that does not lie wholly inside
// `bytes` reads as 0; the bound is taken from the size, so no offset near the
// ends of the int range can wrap around.
template <typename T>
T readLE(const QByteArray &bytes, int offset)
{
    if (offset < 0 || bytes.size() < int(sizeof(T)) || offset > bytes.size() - int(sizeof(T)))
        return T(0);
    return qFromLittleEndian<T>(bytes.constData() + offset);
}
float readFloat(const QByteArray &bytes, int offset);

template <typename T>
void appendLE(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian<T>(value, raw);
    bytes.append(raw, int(sizeof(T)));
}
void appendFloat(QByteArray &bytes, float value);

// Payload of float32 values in order.
QByteArray floatPayload(std::initializer_list<float> values);

} // namespace protocol
