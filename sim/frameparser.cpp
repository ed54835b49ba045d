/*
 * Splits the received byte stream into request frames. feed appends to m_buffer and runs parse,
 * which collects stray bytes as Skipped items, waits while a frame is still short, and emits
 * Request or BadCrc items in stream order. The bad-CRC path and dropPartialFrame both call
 * dropCandidate, which discards only the bytes up to the next start byte so that the rest is
 * scanned again.
 */
#include "frameparser.h"

#include "requestframe.h"

namespace {

bool isCommandChar(char c)
{
    // Printable ASCII without space, 0x21..0x7E.
    return c > ' ' && c <= '~';
}

} // namespace

QVector<FrameParser::Item> FrameParser::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QVector<Item> items;
    parse(&items);
    return items;
}

QVector<FrameParser::Item> FrameParser::dropPartialFrame()
{
    QVector<Item> items;
    // Each pass drops one candidate and re-parses what follows. dropCandidate always removes at
    // least one byte, so the loop ends once the buffer is empty.
    while (!m_buffer.isEmpty()) {
        items.append({Item::Incomplete, dropCandidate(m_buffer.size())});
        parse(&items);
    }
    return items;
}

QByteArray FrameParser::dropCandidate(int span)
{
    // The search starts at index 1 to skip the candidate's own start byte. For example, with span
    // 10 and another start byte at 4, four bytes are dropped and the second start byte is left at
    // the front.
    int next = m_buffer.indexOf(RequestFrame::StartByte, 1);
    if (next < 0 || next > span)
        next = span;
    const QByteArray dropped = m_buffer.left(next);
    m_buffer.remove(0, next);
    return dropped;
}

void FrameParser::parse(QVector<Item> *items)
{
    QByteArray skipped;
    auto flushSkipped = [&] {
        if (!skipped.isEmpty())
            items->append({Item::Skipped, skipped});
        skipped.clear();
    };

    for (;;) {
        const int start = m_buffer.indexOf(RequestFrame::StartByte);
        if (start < 0) {
            skipped.append(m_buffer);
            m_buffer.clear();
            break;
        }
        skipped.append(m_buffer.left(start));
        m_buffer.remove(0, start);
        // The command character is needed to know the frame size, so wait with the start byte
        // kept.
        if (m_buffer.size() < 2)
            break;
        if (!isCommandChar(m_buffer.at(1))) {
            // Only the start byte is noise; the byte after it may be a start byte itself.
            skipped.append(m_buffer.left(1));
            m_buffer.remove(0, 1);
            continue;
        }
        const int size = RequestFrame::sizeFor(m_buffer.at(1));
        if (m_buffer.size() < size)
            break;

        // Skipped bytes are reported before the frame that follows them.
        flushSkipped();
        const RequestFrame frame(m_buffer.left(size));
        if (frame.isValid()) {
            items->append({Item::Request, frame.bytes()});
            m_buffer.remove(0, size);
        } else {
            items->append({Item::BadCrc, frame.bytes()});
            // A real frame hidden inside the bad candidate is found on the next pass.
            dropCandidate(size);
        }
    }
    flushSkipped();
}
