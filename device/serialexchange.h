#pragma once

// The one request/reply exchange on the serial port. Every request of the
// device link goes through here (status reads, commands, journal records,
// steering steps, the identification probe), under one rule: before the
// request whatever is left in the port is dropped; after it the reply is the
// last complete frame read whose start byte, echo and CRC are right for this
// request. Bytes before that frame (a late reply to an earlier request, the
// tail of a cut one) are dropped and counted. A reply that did not come in
// its wait and would look like the next request's (the same echo and size)
// is waited for and dropped before that request goes out.

#include "protocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <functional>
#include <optional>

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
    // A frame that is this request's by its start byte and echo but fails
    // its CRC is the device's damaged answer: the wait for a good one ends
    // when no byte has come for this long after it, not at the limit. Any
    // other bytes (a late reply to an earlier request, a cut reply's tail)
    // leave the wait going on for this request's own reply.
    static constexpr int kSettleMs = 100;
    // The longest a late reply is waited out before the next request that
    // would take it for its own (counted from the end of the wait it missed).
    static constexpr int kLateWaitMs = 1000;

    // `keepGoing` is asked between wait steps; when it turns false (the link
    // is stopping) a wait gives up at once.
    explicit SerialExchange(QSerialPort *port, std::function<bool()> keepGoing = {});

    // From 1 on, the bytes dropped before a reply are said through the
    // link's logging category at info level (else at debug level).
    void setDebugLevel(int level) { m_debugLevel = level; }

    struct Reply {
        protocol::ReplyStatus status = protocol::ReplyStatus::NotArrived;
        QByteArray bytes;     // the reply frame (empty unless status is Valid)
        qint64 available = 0; // bytes read when the wait ended
        int discarded = 0;    // bytes read before the frame
        // Bytes of earlier replies dropped before the request went out (a
        // late reply waited out, or what was left in the port).
        int lateBefore = 0;
        bool written = true;  // false when the request could not be written
    };

    // Drops input that arrived outside an exchange; returns how many bytes.
    int dropStaleInput();
    // Writes the frame in one call and flushes; returns the bytes written (0 or less on failure).
    qint64 writeFrame(const QByteArray &frame);
    // Microseconds `bytes` take on the line at the port's rate.
    qint64 wireTimeUs(qint64 bytes) const;

    // One complete exchange of `request` for a reply with `payloadSize`
    // payload bytes, waiting at most `maxSleeps` steps of 50 ms. The wait
    // wakes as soon as bytes come; once part of a reply is there it waits
    // for the wire time of the rest (less kEarlyBytes, within the limit)
    // before it looks again.
    Reply exchange(const QByteArray &request, int payloadSize, int maxSleeps);

private:
    // A request whose reply did not come in its wait: when the next request
    // expects a reply that would look the same (the same echo and size: the
    // next journal record, the next steering step, the voltage after the
    // temperature), the late reply is waited for first, for as long as the
    // unanswered request waited (kLateWaitMs at most), and dropped. Either way the unanswered
    // request is then forgotten.
    struct Unanswered {
        QByteArray echo;
        int payloadSize = 0;
        qint64 waitMs = 0;
        QElapsedTimer since; // since its wait ended
    };
    // Returns the bytes dropped.
    int awaitLateTwin(const QByteArray &echo, int payloadSize);
    // Reads what arrives until a frame for the request is among it, the
    // line has settled without one, the limit is reached or the link stops.
    QByteArray collect(int payloadSize, const QByteArray &echo, int maxSleeps, protocol::FrameSearch *found);
    void waitForBytes(qint64 ms);
    void noteDiscarded(const QByteArray &request, int count) const;

    QSerialPort *m_port;
    std::function<bool()> m_keepGoing;
    int m_debugLevel = 0;
    std::optional<Unanswered> m_unanswered;
};
