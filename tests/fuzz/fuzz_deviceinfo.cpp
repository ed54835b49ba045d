// Device information replies and the serial number in the port's entry.
//
// Input: the new serial number (length byte, UTF-8), the port's display
// entry (the same), then a '7' 'N' '0' reply.
// Rules: any reply that passes the check decodes; a serial number is at most
// its 8-byte field in characters (bytes that are not UTF-8 read as U+FFFD,
// three bytes each in UTF-8, so not in bytes); only the text after the last '#' of the entry changes,
// and an entry without '#' becomes the serial number.

#include "deviceinfo.h"
#include "fuzzcheck.h"
#include "protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const QString serial = in.text();
    const QString entry = in.text();
    const QByteArray reply = in.rest();

    if (protocol::checkReply(reply, 32) == protocol::ReplyStatus::Valid) {
        const DeviceInfo info = DeviceInfo::decode(reply);
        FUZZ_CHECK(info.serialNumber.size() <= 8);
        FUZZ_CHECK(info.softwareVersNumber.toUtf8().size() <= 8 * 3);
        FUZZ_CHECK(info.OSFvers.size() >= 5);
    }
    // Decoding never reads outside what it is given.
    DeviceInfo::decode(reply);

    const QByteArray six = serialNumberBytes(serial);
    FUZZ_CHECK(six.size() == 6);

    const QString renamed = entryWithSerialNumber(entry, serial);
    const int hash = entry.lastIndexOf(QLatin1Char('#'));
    if (hash < 0) {
        FUZZ_CHECK(renamed == serial);
    } else {
        FUZZ_CHECK(renamed.left(hash + 1) == entry.left(hash + 1));
        if (!entry.mid(hash + 1).trimmed().isEmpty() && !serial.contains(QLatin1Char('#')))
            FUZZ_CHECK(renamed.lastIndexOf(QLatin1Char('#')) == hash);
    }
    return 0;
}
