#include "protocol.h"

namespace protocol {

quint16 crc16(const char *data, int length)
{
    quint16 crc = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

static QByteArray finishFrame(QByteArray frame)
{
    appendLE<quint16>(frame, crc16(frame, 1, frame.size() - 1));
    frame.append('\0');
    frame.append('\0');
    return frame;
}

QByteArray buildRequest(char c1, char c2, char c3, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(8 + payload.size());
    frame.append(kStartByte);
    frame.append(c1);
    frame.append(c2);
    frame.append(c3);
    frame.append(payload);
    return finishFrame(frame);
}

QByteArray buildSerialNumberRequest(const QByteArray &sixBytes)
{
    QByteArray frame;
    frame.append(kStartByte);
    frame.append('x');
    frame.append(sixBytes.left(6));
    frame.append(6 - qMin(6, sixBytes.size()), '\0');
    return finishFrame(frame);
}

ReplyStatus checkReply(const QByteArray &reply, int payloadSize, const QByteArray &echo)
{
    if (reply.size() < replySize(payloadSize))
        return ReplyStatus::NotArrived;
    if (reply.at(0) != kStartByte)
        return ReplyStatus::NoStartByte;
    if (!echo.isEmpty() && reply.mid(1, echo.size()) != echo)
        return ReplyStatus::WrongEcho;
    const int crcAt = crcPosition(payloadSize);
    if (crc16(reply, 1, crcAt - 1) != readLE<quint16>(reply, crcAt))
        return ReplyStatus::CrcMismatch;
    return ReplyStatus::Valid;
}

QByteArray replyEcho(const QByteArray &request)
{
    if (request.size() < 2)
        return QByteArray();
    if (request.at(1) == 'm' && request.size() >= 3)
        return request.mid(1, 2);
    return request.mid(1, 1);
}

FrameSearch findReply(const QByteArray &bytes, int payloadSize, const QByteArray &echo)
{
    FrameSearch search;
    const int size = replySize(payloadSize);
    const int lastStart = bytes.size() - size;
    if (lastStart < 0)
        return search;
    int candidate = -1; // the last complete frame that begins with 0x01
    for (int at = lastStart; at >= 0; --at) {
        if (bytes.at(at) != kStartByte)
            continue;
        const QByteArray frame = bytes.mid(at, size);
        if (checkReply(frame, payloadSize, echo) == ReplyStatus::Valid)
            return {at, ReplyStatus::Valid};
        if (candidate < 0)
            candidate = at;
    }
    search.status = checkReply(bytes.mid(qMax(candidate, 0), size), payloadSize, echo);
    return search;
}

float readFloat(const QByteArray &bytes, int offset)
{
    const quint32 raw = readLE<quint32>(bytes, offset);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

void appendFloat(QByteArray &bytes, float value)
{
    quint32 raw;
    std::memcpy(&raw, &value, sizeof raw);
    appendLE<quint32>(bytes, raw);
}

QByteArray floatPayload(std::initializer_list<float> values)
{
    QByteArray payload;
    for (float v : values)
        appendFloat(payload, v);
    return payload;
}

} // namespace protocol
