// Date/time replies and the setting the date/time page sends.
//
// Input: a computer time (seconds since the epoch), the day and second
// shifts, then a date/time reply.
// Rules: a reply reads as a valid clock only when its texts are a date
// "dd.MM.yyyy" and a time "hh:mm:ss", which then show back as those texts;
// any shift gives a time of day and six payload bytes.

#include "devicedatetime.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const qint64 seconds = in.take<qint64>() % (400LL * 365 * 86400);
    const qint32 days = in.take<qint32>();
    const qint32 secondsShift = in.take<qint32>();
    const QByteArray reply = in.rest();

    const devicedatetime::Reading reading = devicedatetime::parseReply(reply);
    if (reading.isValid()) {
        FUZZ_CHECK(reading.date.toString(QStringLiteral("dd.MM.yyyy")) == reading.dateText);
        FUZZ_CHECK(reading.time.toString(QStringLiteral("hh:mm:ss")) == reading.timeText);
    }

    const QDateTime computer = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const devicedatetime::Setting setting = devicedatetime::shifted(computer, days, secondsShift);
    FUZZ_CHECK(setting.time.isValid());
    if (setting.date.isValid()) {
        const QByteArray payload = devicedatetime::setPayload(setting.date, setting.time);
        FUZZ_CHECK(payload.size() == 6);
    }
    return 0;
}
