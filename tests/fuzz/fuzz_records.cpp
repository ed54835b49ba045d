// The four status records: any payload decodes, and encoding what was decoded
// gives the payload's bytes back (the record's size of them; bytes beyond a
// short payload come back as zeros).
//
// Input: a byte choosing the record, then the payload.

#include "fuzzcheck.h"
#include "records.h"

namespace {

template <typename Record>
void roundTrip(const QByteArray &payload)
{
    const QByteArray encoded = Record::decode(payload).encode();
    FUZZ_CHECK(encoded.size() == Record::Size);
    if (payload.size() >= Record::Size) {
        FUZZ_CHECK(encoded == payload.left(Record::Size));
    } else {
        // Fields are at most 4 bytes long: every byte more than 3 before the
        // end of a short payload lies in a whole field; a field the end cuts
        // off reads as 0, and so does everything after.
        const int whole = qMax(0, payload.size() - 3);
        FUZZ_CHECK(encoded.left(whole) == payload.left(whole));
        FUZZ_CHECK(encoded.mid(payload.size()) == QByteArray(Record::Size - payload.size(), '\0'));
    }
    FUZZ_CHECK(Record::decode(encoded).encode() == encoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t which = in.take<uint8_t>();
    const QByteArray payload = in.rest();
    switch (which % 4) {
    case 0: roundTrip<DETECT>(payload); break;
    case 1: roundTrip<ADJ_CMD_STATE>(payload); break;
    case 2: roundTrip<ADJ_STATE>(payload); break;
    case 3: roundTrip<VAR_STRUCT>(payload); break;
    }
    return 0;
}
