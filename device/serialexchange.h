#pragma once

// The one request/reply exchange on the serial port. Every request of the
// device link goes through here: drop stale input, write the frame in one
// call, flush, wait for the expected byte count, read everything, check.

#include "protocol.h"

#include <QByteArray>
#include <functional>

class QSerialPort;

class SerialExchange
{
public:
    // Waits are counted in steps of 50 ms: 200 steps (10 s) for the four
    // status reads, 20 steps (1 s) for every command.
    static constexpr int kStepMs = 50;
    static constexpr int kStatusSleeps = 200;
    static constexpr int kCommandSleeps = 20;
    // The wait for the rest of a reply ends this many bytes' wire time early.
    static constexpr int kEarlyBytes = 8;

    // `keepGoing` is asked between wait steps; when it turns false (the link
    // is stopping) a wait gives up at once.
    explicit SerialExchange(QSerialPort *port, std::function<bool()> keepGoing = {});

    struct Reply {
        protocol::ReplyStatus status = protocol::ReplyStatus::NotArrived;
        QByteArray bytes;   // everything read (empty when the reply did not arrive)
        qint64 available = 0; // bytes that were there when the wait ended
        bool written = true;  // false when the request could not be written
    };

    // Drops input that arrived outside an exchange.
    void dropStaleInput();
    // Writes the frame in one call and flushes; returns the bytes written (0 or less on failure).
    qint64 writeFrame(const QByteArray &frame);
    // Builds and writes the 8-byte request with three command characters.
    qint64 sendShortRequest(char c1, char c2, char c3);
    // Waits until at least `expected` bytes are available, in steps of at most
    // 50 ms and at most `maxSleeps` steps, waking as soon as the first bytes
    // are there; once part of the reply is there, it waits for the wire time
    // of the rest (less kEarlyBytes, within the limit) before it looks again.
    bool awaitReply(int expected, int maxSleeps);
    // Microseconds `bytes` take on the line at the port's rate.
    qint64 wireTimeUs(qint64 bytes) const;
    // Reads and returns everything available.
    QByteArray readAll();

    // One complete exchange of `request` for a reply with `payloadSize`
    // payload bytes; `echo` are the bytes expected from reply byte 1 on.
    Reply exchange(const QByteArray &request, int payloadSize, const QByteArray &echo,
                   int maxSleeps);

private:
    QSerialPort *m_port;
    std::function<bool()> m_keepGoing;
};
