/*
 * Converts faults between text and Fault values through the kKinds table, and applies a fault to a
 * finished reply. parse() and toString() both read that table, so a kind's name, whether it takes
 * a value and its default all sit in one entry.
 */
#include "fault.h"

#include "replyframe.h"

namespace {

struct KindName {
    Fault::Kind kind;
    const char *name;
    bool takesValue;
    int defaultValue;  // -1: the value is required
};

const KindName kKinds[] = {
    {Fault::Kind::None, "none", false, 0},
    {Fault::Kind::Silent, "silent", false, 0},
    {Fault::Kind::Late, "late", true, -1},
    {Fault::Kind::Bytewise, "bytewise", true, Fault::DefaultByteIntervalMs},
    {Fault::Kind::BadCrc, "badcrc", false, 0},
    {Fault::Kind::BadStart, "badstart", false, 0},
    {Fault::Kind::BadEcho, "badecho", false, 0},
    {Fault::Kind::Short, "short", true, Fault::DefaultShortBy},
    {Fault::Kind::Extra, "extra", false, 0},
    {Fault::Kind::ForeignId, "foreignid", false, 0},
};

// An unlisted kind falls back to the "none" entry.
const KindName &describe(Fault::Kind kind)
{
    for (const KindName &k : kKinds) {
        if (k.kind == kind)
            return k;
    }
    return kKinds[0];
}

} // namespace

std::optional<Fault> Fault::parse(const QString &text, QString *error)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    // The name is lowercased, so "LATE:300" is accepted; text without a colon is taken as the
    // whole name.
    const QString name = text.left(colon).trimmed().toLower();
    const QString valueText = colon < 0 ? QString() : text.mid(colon + 1).trimmed();

    for (const KindName &k : kKinds) {
        if (name != QLatin1String(k.name))
            continue;
        // Each break leads to the error below: "silent:5" gives a value that is not taken, "late"
        // lacks its required value, and "short:-1" or "short:x" has a bad number. "short" with no
        // value gives Short with 2.
        if (!k.takesValue) {
            if (colon >= 0)
                break;
            return Fault(k.kind);
        }
        if (colon < 0) {
            if (k.defaultValue < 0)
                break;
            return Fault(k.kind, k.defaultValue);
        }
        bool ok = false;
        const int value = valueText.toInt(&ok);
        if (!ok || value < 0)
            break;
        return Fault(k.kind, value);
    }
    if (error) {
        *error = QStringLiteral("bad fault \"%1\" (none, silent, late:MS, bytewise[:MS], badcrc, "
                                "badstart, badecho, short[:N], extra, foreignid)").arg(text);
    }
    return std::nullopt;
}

QString Fault::toString() const
{
    const KindName &k = describe(m_kind);
    QString text = QLatin1String(k.name);
    // Only kinds that take a value show it, so the text is "late:300" but plain "badcrc".
    if (k.takesValue)
        text += QStringLiteral(":%1").arg(m_value);
    return text;
}

void Fault::applyTo(Reply &reply) const
{
    // An empty reply is left as it is and gets no note.
    if (reply.bytes.isEmpty())
        return;
    QByteArray &b = reply.bytes;
    switch (m_kind) {
    case Kind::None:
    case Kind::ForeignId:
        return;
    case Kind::Silent:
        b.clear();
        break;
    case Kind::Late:
        reply.delayMs = m_value;
        break;
    case Kind::Bytewise:
        reply.byteIntervalMs = m_value;
        break;
    case Kind::BadCrc:
        b[b.size() - 4] = char(b.at(b.size() - 4) ^ 0x55);
        b[b.size() - 3] = char(b.at(b.size() - 3) ^ 0x55);
        break;
    case Kind::BadStart:
        b[0] = 0x02;
        break;
    case Kind::BadEcho:
        b[1] = char(b.at(1) ^ 0x20);
        // The CRC is recomputed after bit 0x20 of byte 1 is flipped, so only the echo is wrong.
        ReplyFrame::updateCrc(b);
        break;
    case Kind::Short:
        // qMin keeps the chop within the reply, so short:100 on a 12-byte reply empties it.
        b.chop(qMin(m_value, b.size()));
        break;
    case Kind::Extra:
        b.append(ExtraByte);
        break;
    }
    // Every kind except None and ForeignId reaches this line, including Silent with its bytes now
    // cleared.
    reply.note = QStringLiteral("fault ") + toString();
}
