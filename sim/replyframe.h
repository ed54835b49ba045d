#pragma once

// A reply frame as the device sends it:
//   byte 0 0x01; bytes 1..3 echo the command characters (byte 3 carries a
//   status character instead for the master command); bytes 4..7 zero;
//   payload from byte 8; CRC-16 over bytes 1 .. 7 + payload size, low byte
//   first; two zero bytes. 12 + payload size bytes in all.

#include <QByteArray>

class ReplyFrame
{
public:
    static constexpr int HeaderSize = 8;
    static constexpr int Overhead = 12;

    static QByteArray build(const QByteArray &echo, const QByteArray &payload);

    // Writes the CRC of a reply (whose bytes 1 .. size-5 are final) into
    // its place.
    static void updateCrc(QByteArray &reply);
};
