#pragma once

// When each byte of a reply goes out, counted from the moment the request
// was complete. With pacing, a byte is delivered once it would have crossed
// a 115200-baud line (10 bits a byte, about 86.8 us); without it, at once.

#include "reply.h"

#include <QByteArray>
#include <QVector>

class ReplySchedule
{
public:
    struct Chunk {
        qint64 atUs;       // microseconds after the request
        QByteArray bytes;
    };

    static constexpr int BaudRate = 115200;
    static constexpr int BitsPerByte = 10;
    // Paced replies go out in pieces of this many bytes (about 0.7 ms each).
    static constexpr int PacedChunkBytes = 8;

    static qint64 wireTimeUs(int byteCount) { return qint64(byteCount) * BitsPerByte * 1000000 / BaudRate; }

    static QVector<Chunk> plan(const Reply &reply, bool paced);
};
