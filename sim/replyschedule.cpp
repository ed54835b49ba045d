/*
 * Turns one reply into timed chunks, counted from the end of the request, either byte by byte, as
 * one block, or in paced pieces.
 */
#include "replyschedule.h"

QVector<ReplySchedule::Chunk> ReplySchedule::plan(const Reply &reply, bool paced)
{
    QVector<Chunk> chunks;
    const QByteArray &b = reply.bytes;
    const qint64 startUs = qint64(reply.delayMs) * 1000;

    if (reply.byteIntervalMs > 0) {
        qint64 lineFreeUs = startUs;
        for (int i = 0; i < b.size(); ++i) {
            // Byte i is due at delay + i·interval. Pacing also keeps each byte one wire time after
            // the previous one: with a 1 ms interval, byte 0 goes at 86 us and byte 1 at 1086 us.
            qint64 at = startUs + qint64(i) * reply.byteIntervalMs * 1000;
            if (paced) {
                at = qMax(at, lineFreeUs) + wireTimeUs(1);
                lineFreeUs = at;
            }
            chunks.append({at, b.mid(i, 1)});
        }
        return chunks;
    }
    if (!paced) {
        if (!b.isEmpty())
            chunks.append({startUs, b});
        return chunks;
    }
    for (int from = 0; from < b.size(); from += PacedChunkBytes) {
        const int end = qMin(from + PacedChunkBytes, b.size());
        // Each chunk is due when its last byte would have crossed the line; a 20-byte reply gives
        // chunks at 694, 1388 and 1736 us after the delay.
        chunks.append({startUs + wireTimeUs(end), b.mid(from, end - from)});
    }
    return chunks;
}
