#pragma once

// Cuts the byte stream from the console into request frames. Bytes before a
// start byte (0x01) are skipped; the frame size follows from the first
// command character; a frame may arrive in any number of pieces. A start byte
// whose next byte is not a printable command character is taken as noise.
//
// A candidate frame whose CRC does not match is reported and only its bytes
// up to the next start byte inside it are dropped, so a real frame that
// follows a stray 0x01 is still found.

#include <QByteArray>
#include <QVector>

class FrameParser
{
public:
    struct Item {
        enum Kind {
            Request,     // complete frame, CRC correct
            BadCrc,      // complete frame, CRC wrong: not answered
            Skipped,     // bytes outside any frame
            Incomplete,  // start of a frame whose rest never came (see dropPartialFrame)
        };
        Kind kind;
        QByteArray bytes;
    };

    // Adds received bytes; returns what they completed, in order.
    QVector<Item> feed(const QByteArray &bytes);

    // Bytes of a frame begun but not yet complete are waiting.
    bool hasPartialFrame() const { return !m_buffer.isEmpty(); }

    // The line went quiet in the middle of a frame: gives that frame up as
    // Incomplete and reads the bytes after it again.
    QVector<Item> dropPartialFrame();

private:
    void parse(QVector<Item> *items);
    // Removes the start byte and whatever follows it up to the next start
    // byte within the first `span` bytes; returns the removed bytes.
    QByteArray dropCandidate(int span);

    QByteArray m_buffer;
};
