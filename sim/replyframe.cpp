/*
 * Builds reply frames; build() calls updateCrc() last, so the checksum covers the echoed header
 * and the payload already in place.
 */
#include "replyframe.h"

#include "protocol.h"

QByteArray ReplyFrame::build(const QByteArray &echo, const QByteArray &payload)
{
    QByteArray reply(Overhead + payload.size(), '\0');
    reply[0] = 0x01;
    // Up to three echo bytes are copied; any that are missing stay zero, as bytes 4..7 do.
    for (int i = 0; i < 3 && i < echo.size(); ++i)
        reply[1 + i] = echo.at(i);
    reply.replace(HeaderSize, payload.size(), payload);
    updateCrc(reply);
    return reply;
}

void ReplyFrame::updateCrc(QByteArray &reply)
{
    const int crcAt = reply.size() - 4;
    if (crcAt < 1)
        return;
    const quint16 crc = protocol::crc16(reply, 1, crcAt - 1);
    reply[crcAt] = char(crc & 0xFF);
    reply[crcAt + 1] = char(crc >> 8);
}
