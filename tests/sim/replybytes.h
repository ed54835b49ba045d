#pragma once

// Byte layouts the simulator's tests write out by hand: requests, replies as
// the console expects them, little-endian fields, and a device built from a
// JSON patch of its default state.

#include "protocol.h"
#include "simdevice.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

namespace replybytes {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

inline QByteArray request(const char *command, const QByteArray &payload = QByteArray())
{
    return protocol::buildRequest(command[0], command[1], command[2], payload);
}

// The serial-number write: 0x01, 'x', the six bytes, the CRC of bytes 1..7
// low byte first, two zero bytes.
inline QByteArray serialWriteRequest(const QByteArray &sixBytes)
{
    QByteArray frame = hex("01") + QByteArray("x") + sixBytes;
    const quint16 crc = protocol::crc16(frame, 1, frame.size() - 1);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame + hex("0000");
}

// A reply as the console expects it: 0x01, the three header characters,
// four zero bytes, the payload, the CRC of bytes 1.. low byte first, two
// zero bytes.
inline QByteArray replyFrame(const char *header, const QByteArray &payload)
{
    QByteArray frame = hex("01") + QByteArray(header, 3) + hex("00000000") + payload;
    const quint16 crc = protocol::crc16(frame, 1, frame.size() - 1);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame + hex("0000");
}

inline QByteArray le32(float value)
{
    quint32 raw;
    std::memcpy(&raw, &value, sizeof raw);
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((raw >> (8 * i)) & 0xFF));
    return bytes;
}

inline SimDevice deviceWith(const QByteArray &patch)
{
    SimDevice device;
    QString error;
    if (!patch.isEmpty() && !device.state().merge(QJsonDocument::fromJson(patch).object(), &error))
        qFatal("bad test patch %s: %s", patch.constData(), qPrintable(error));
    return device;
}

} // namespace replybytes
