// Journal records, their lines and the journal file's name.
//
// Input: a text (length byte, UTF-8) taken as the port's display entry, then
// 44-byte records (at most the 810 the console keeps).
// Rules: a record encodes back to its bytes; the writing order visits every
// record exactly once; the file has a header and one line per record; the
// device suffix of the file name never holds '/', '\', '.' or a control
// character, so no reply can steer the path.

#include "fuzzcheck.h"
#include "journal.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const QString entry = in.text();

    const QString suffix = journal::fileSuffix(entry);
    for (const QChar c : suffix.mid(1)) {
        FUZZ_CHECK(c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char('.'));
        FUZZ_CHECK(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format);
        FUZZ_CHECK(c.unicode() >= 0x20);
    }
    FUZZ_CHECK(suffix.isEmpty() || (suffix.startsWith(QLatin1Char('#')) && suffix.count(QLatin1Char('#')) == 1));
    const QString name = journal::fileName(QStringLiteral("/journal"), QDateTime(QDate(2026, 1, 2), QTime(1, 2, 3), Qt::UTC),
                                           entry);
    FUZZ_CHECK(name == QStringLiteral("/journal//20260102_010203") + suffix + QStringLiteral(".log"));

    QVector<JournalRecord> records;
    while (in.remaining() > 0 && records.size() < kJournalCapacity) {
        const QByteArray bytes = in.bytes(JournalRecord::Size);
        const JournalRecord record = JournalRecord::decode(bytes);
        if (bytes.size() == JournalRecord::Size)
            FUZZ_CHECK(record.encode() == bytes);
        records.append(record);
    }

    const QVector<int> order = journal::writingOrder(records);
    FUZZ_CHECK(order.size() == records.size());
    QSet<int> seen;
    for (int i : order) {
        FUZZ_CHECK(i >= 0 && i < records.size());
        seen.insert(i);
    }
    FUZZ_CHECK(seen.size() == records.size());
    for (int i = 0; i < records.size(); ++i) {
        if (records[i].number == 1) {
            FUZZ_CHECK(records[order.first()].number == 1);
            break;
        }
    }

    const QByteArray file = journal::fileContents(records);
    FUZZ_CHECK(file.count('\n') == records.size() + 1);
    return 0;
}
