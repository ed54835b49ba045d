/*
 * Builds, clears and converts journal tables. A generated table keeps its Generator so that toJson
 * writes the short form back. A listed table, or any table after clear, is written as an array of
 * records. fromJson chooses the form by JSON type and reports the first problem under a path such
 * as journal[3].date.
 */
#include "journaltable.h"

#include "journalgenerator.h"
#include "strictreader.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Used both for writing and for reading, so written dates and times read back unchanged.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

QJsonValue textOrNull(bool valid, const QString &text)
{
    // An invalid date or time is written as null, which readMoment turns back into an invalid
    // value.
    return valid ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

QJsonObject entryToJson(const JournalEntry &entry)
{
    QJsonArray rfd;
    for (double v : entry.rfd)
        rfd.append(v);
    return QJsonObject{
        {QStringLiteral("number"), entry.number},
        {QStringLiteral("event"), entry.event},
        {QStringLiteral("cause"), entry.cause},
        {QStringLiteral("date"), textOrNull(entry.date.isValid(), entry.date.toString(kDateFormat))},
        {QStringLiteral("time"), textOrNull(entry.time.isValid(), entry.time.toString(kTimeFormat))},
        {QStringLiteral("channelFlags"), entry.channelFlags},
        {QStringLiteral("dac1"), entry.dac1},
        {QStringLiteral("dac2"), entry.dac2},
        {QStringLiteral("offset"), entry.offset},
        {QStringLiteral("trend"), entry.trend},
        {QStringLiteral("rfd"), rfd},
    };
}

// A QDate or a QTime written in `format`, or null for none.
template <typename T>
bool readMoment(StrictReader &r, const char *key, const QString &format, T *out)
{
    const QJsonValue v = r.value(key);
    // An absent key leaves *out as it was.
    if (v.isUndefined())
        return true;
    if (v.isNull()) {
        *out = T();
        return true;
    }
    const T moment = T::fromString(v.toString(), format);
    // A non-string, or text that is not a real date, such as "31.02.2026", fails and names the
    // expected format.
    if (!v.isString() || !moment.isValid())
        return r.fail(key, QStringLiteral("expected \"%1\" or null").arg(format));
    *out = moment;
    return true;
}

bool readEntry(const QJsonObject &json, const QString &path, JournalEntry *entry, QString *error)
{
    StrictReader r(json, path, error);
    // allowOnly runs first so that an unknown key is reported before any value. The && chain stops
    // at the first failing field, and that message is the one reported.
    return r.allowOnly({"number", "event", "cause", "date", "time", "channelFlags", "dac1", "dac2", "offset",
                        "trend", "rfd"})
        && r.readInt("number", 0, 65535, &entry->number)
        && r.readInt("event", 0, 255, &entry->event)
        && r.readInt("cause", 0, 255, &entry->cause)
        && readMoment(r, "date", kDateFormat, &entry->date)
        && readMoment(r, "time", kTimeFormat, &entry->time)
        && r.readInt("channelFlags", 0, 65535, &entry->channelFlags)
        && r.readInt("dac1", 0, 65535, &entry->dac1)
        && r.readInt("dac2", 0, 65535, &entry->dac2)
        && r.readNumber("offset", &entry->offset)
        && r.readNumber("trend", &entry->trend)
        && r.readNumbers("rfd", &entry->rfd);
}

bool readListed(const QJsonArray &array, const QString &path, JournalTable *out, QString *error)
{
    QVector<JournalEntry> entries(array.size());
    for (int i = 0; i < array.size(); ++i) {
        const QString at = QStringLiteral("%1[%2]").arg(path).arg(i);
        if (!array.at(i).isObject()) {
            if (error)
                *error = at + QStringLiteral(": expected an object");
            return false;
        }
        // Set before reading so that a record without "number" gets its position plus 1; the third
        // element gets 3.
        entries[i].number = i + 1;
        if (!readEntry(array.at(i).toObject(), at + QLatin1Char('.'), &entries[i], error))
            return false;
    }
    *out = JournalTable::listed(entries);
    return true;
}

bool readGenerated(const QJsonObject &json, const QString &path, JournalTable *out, QString *error)
{
    // Keys are reported as the path, a dot, then the key, e.g. journal.count.
    StrictReader r(json, path + QLatin1Char('.'), error);
    JournalTable::Generator generator;
    if (!r.allowOnly({"count", "newest"}) || !r.readInt("count", 0, JournalTable::MaxCount, &generator.count))
        return false;
    // The default of count / 2, e.g. 7 for 15, is set before reading so it stands when "newest" is
    // absent.
    generator.newest = generator.count / 2;
    // With a count of 0 the allowed range collapses to 0..0.
    if (!r.readInt("newest", 0, qMax(0, generator.count - 1), &generator.newest))
        return false;
    *out = JournalTable::generated(generator);
    return true;
}

} // namespace

JournalTable JournalTable::generated(const Generator &generator)
{
    JournalTable table;
    table.m_entries = JournalGenerator::records(generator.count, generator.newest);
    // Remembered so that toJson can write the short form.
    table.m_generator = generator;
    return table;
}

JournalTable JournalTable::listed(const QVector<JournalEntry> &entries)
{
    JournalTable table;
    table.m_entries = entries;
    return table;
}

void JournalTable::clear()
{
    m_entries.clear();
    // A cleared table is no longer as generated, so it is written back as an empty array.
    m_generator.reset();
}

QJsonValue JournalTable::toJson() const
{
    // The short form while generated; the entries are rebuilt from it when read.
    if (m_generator) {
        return QJsonObject{{QStringLiteral("count"), m_generator->count},
                           {QStringLiteral("newest"), m_generator->newest}};
    }
    QJsonArray array;
    for (const JournalEntry &entry : m_entries)
        array.append(entryToJson(entry));
    return array;
}

bool JournalTable::fromJson(const QJsonValue &json, const QString &path, JournalTable *out, QString *error)
{
    // An array means listed records and an object means generated ones. Anything else, null
    // included, is an error.
    if (json.isArray())
        return readListed(json.toArray(), path, out, error);
    if (json.isObject())
        return readGenerated(json.toObject(), path, out, error);
    if (error)
        *error = path + QStringLiteral(": expected {\"count\": N, \"newest\": K} or an array of records");
    return false;
}
