// Reply checks and little-endian field reads on any bytes.
//
// Input: a byte choosing the payload size among those the device uses, a
// byte choosing how many echo characters are checked (0 to 2), two echo
// characters, a 32-bit offset, then the reply.
// Rules: a reply passes only when it is long enough, starts with 0x01,
// echoes the characters and carries the CRC of its bytes; readLE reads a
// field only when it lies wholly inside the bytes, at any offset.

#include "fuzzcheck.h"
#include "protocol.h"

#include <limits>

namespace {

template <typename T>
void checkRead(const QByteArray &bytes, qint64 offset)
{
    if (offset < std::numeric_limits<int>::min() || offset > std::numeric_limits<int>::max())
        return;
    const T value = protocol::readLE<T>(bytes, int(offset));
    const bool inside = offset >= 0 && offset + qint64(sizeof(T)) <= bytes.size();
    if (!inside) {
        FUZZ_CHECK(value == T(0));
        return;
    }
    quint64 raw = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        raw |= quint64(quint8(bytes[int(offset) + int(i)])) << (8 * i);
    T expected;
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the low bytes of raw come first");
    std::memcpy(&expected, &raw, sizeof(T));
    FUZZ_CHECK(value == expected);
}

void checkReadsAround(const QByteArray &bytes, qint64 offset)
{
    for (qint64 shift = -9; shift <= 9; ++shift) {
        checkRead<quint8>(bytes, offset + shift);
        checkRead<quint16>(bytes, offset + shift);
        checkRead<qint16>(bytes, offset + shift);
        checkRead<quint32>(bytes, offset + shift);
        checkRead<qint32>(bytes, offset + shift);
        checkRead<quint64>(bytes, offset + shift);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const int payloadSize = kPayloadSizes[in.take<uint8_t>() % kPayloadSizeCount];
    const int echoLength = in.take<uint8_t>() % 3;
    const QByteArray echo = in.bytes(2).left(echoLength);
    const qint64 offset = in.take<qint32>();
    const QByteArray reply = in.rest();

    const protocol::ReplyStatus status = protocol::checkReply(reply, payloadSize, echo);
    const bool complete = reply.size() >= protocol::replySize(payloadSize);
    const int crcAt = protocol::crcPosition(payloadSize);
    switch (status) {
    case protocol::ReplyStatus::NotArrived:
        FUZZ_CHECK(!complete);
        break;
    case protocol::ReplyStatus::NoStartByte:
        FUZZ_CHECK(complete && reply[0] != protocol::kStartByte);
        break;
    case protocol::ReplyStatus::WrongEcho:
        FUZZ_CHECK(complete && !echo.isEmpty() && reply.mid(1, echo.size()) != echo);
        break;
    case protocol::ReplyStatus::CrcMismatch:
    case protocol::ReplyStatus::Valid: {
        FUZZ_CHECK(complete && reply[0] == protocol::kStartByte);
        FUZZ_CHECK(echo.isEmpty() || reply.mid(1, echo.size()) == echo);
        const quint16 carried = quint16(quint8(reply[crcAt]) | (quint8(reply[crcAt + 1]) << 8));
        const bool crcMatches = protocol::crc16(reply.constData() + 1, crcAt - 1) == carried;
        FUZZ_CHECK(crcMatches == (status == protocol::ReplyStatus::Valid));
        break;
    }
    }

    checkReadsAround(reply, offset);
    checkReadsAround(reply, 0);
    checkReadsAround(reply, reply.size());
    checkReadsAround(reply, std::numeric_limits<int>::max());
    checkReadsAround(reply, std::numeric_limits<int>::min());
    return 0;
}
