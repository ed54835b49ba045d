/*
 * Validates command keys and "KEY=MODE" assignments, and keeps the faults in a map by key, with
 * "*" as the fallback that forKey() reads.
 */
#include "faulttable.h"

#include <QStringList>

bool FaultTable::isValidKey(const QByteArray &key)
{
    if (key == AllCommands || key == "x")
        return true;
    if (key.size() != 3)
        return false;
    for (char c : key) {
        // Rejects space, control characters and anything above '~'.
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

bool FaultTable::parseAssignment(const QString &text, QByteArray *key, Fault *fault, QString *error)
{
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq < 0) {
        if (error)
            *error = QStringLiteral("bad fault \"%1\": expected KEY=MODE").arg(text);
        return false;
    }
    // The key is the text before the first '=', and everything after it goes to Fault::parse, e.g.
    // " P10 =late:300".
    const QByteArray k = text.left(eq).trimmed().toLatin1();
    if (!isValidKey(k)) {
        if (error)
            *error = QStringLiteral("bad command key \"%1\": expected three characters, \"x\" or \"*\"")
                         .arg(QString::fromLatin1(k));
        return false;
    }
    // `key` and `fault` are written only when both parts are valid.
    const std::optional<Fault> f = Fault::parse(text.mid(eq + 1), error);
    if (!f)
        return false;
    *key = k;
    *fault = *f;
    return true;
}

bool FaultTable::set(const QByteArray &key, const Fault &fault, QString *error)
{
    if (!isValidKey(key)) {
        if (error)
            *error = QStringLiteral("bad command key \"%1\": expected three characters, \"x\" or \"*\"")
                         .arg(QString::fromLatin1(key));
        return false;
    }
    // Setting a key again replaces its fault.
    m_faults.insert(key, fault);
    return true;
}

Fault FaultTable::forKey(const QByteArray &key) const
{
    auto it = m_faults.constFind(key);
    if (it != m_faults.constEnd())
        return it.value();
    // When there is no "*" entry, value() returns a default Fault, which is none.
    return m_faults.value(QByteArray(AllCommands));
}

QString FaultTable::describe() const
{
    QStringList parts;
    // QMap iterates in key order, so "*" comes before keys that start with a digit or a letter.
    for (auto it = m_faults.constBegin(); it != m_faults.constEnd(); ++it)
        parts << QString::fromLatin1(it.key()) + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char(' '));
}
