/*
 * Type-checked reads out of one JSON object, each with the same pattern. A missing key returns
 * true and leaves the output alone. A bad value goes through fail(), which writes path, key and
 * message into the optional error string and returns false, again with the output unchanged. Only
 * a good value is written to the output.
 */
#include "strictreader.h"

#include <QSet>

bool StrictReader::isInteger(const QJsonValue &v, int min, int max)
{
    // A non-number becomes NaN, which fails every comparison. The floor test rejects fractions
    // such as 2.5.
    const double d = v.toDouble(std::nan(""));
    return v.isDouble() && d == std::floor(d) && d >= min && d <= max;
}

bool StrictReader::allowOnly(std::initializer_list<const char *> keys)
{
    QSet<QString> known;
    for (const char *k : keys)
        known.insert(QLatin1String(k));
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        // Keys are checked in the object's own iteration order, and the first unknown key is
        // reported.
        if (!known.contains(it.key()))
            return fail(it.key(), QStringLiteral("unknown key"));
    }
    return true;
}

bool StrictReader::readBool(const char *key, bool *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    if (!v.isBool())
        return fail(key, QStringLiteral("expected true or false"));
    *out = v.toBool();
    return true;
}

bool StrictReader::readInt(const char *key, int min, int max, int *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    if (!isInteger(v, min, max))
        return fail(key, QStringLiteral("expected an integer %1..%2").arg(min).arg(max));
    *out = int(v.toDouble());
    return true;
}

bool StrictReader::readNumber(const char *key, double *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    if (!v.isDouble())
        return fail(key, QStringLiteral("expected a number"));
    *out = v.toDouble();
    return true;
}

bool StrictReader::readString(const char *key, int maxLength, QString *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    // The length is QString::size(), counted in UTF-16 units. A negative maxLength skips the
    // length test.
    if (!v.isString() || (maxLength >= 0 && v.toString().size() > maxLength)) {
        return fail(key, maxLength >= 0
                             ? QStringLiteral("expected a string of at most %1 characters").arg(maxLength)
                             : QStringLiteral("expected a string"));
    }
    *out = v.toString();
    return true;
}

bool StrictReader::readUtf8(const char *key, int maxBytes, QString *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    // The limit is on encoded bytes, not characters: "Ч" counts as 2.
    if (!v.isString() || v.toString().toUtf8().size() > maxBytes)
        return fail(key, QStringLiteral("expected a string of at most %1 bytes in UTF-8").arg(maxBytes));
    *out = v.toString();
    return true;
}

bool StrictReader::readOptionalCharacter(const char *key, QString *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    if (v.isNull()) {
        // An explicit null clears the output, while a missing key leaves it as it was.
        out->clear();
        return true;
    }
    if (!v.isString() || v.toString().size() != 1)
        return fail(key, QStringLiteral("expected null or a string of one character"));
    *out = v.toString();
    return true;
}

bool StrictReader::readChoice(const char *key, const QStringList &choices, int *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    const int index = choices.indexOf(v.toString());
    // A non-string converts to an empty string, so the isString test is needed to reject it even
    // if the lookup matched.
    if (!v.isString() || index < 0)
        return fail(key, QStringLiteral("expected one of: %1").arg(choices.join(QStringLiteral(", "))));
    *out = index;
    return true;
}

bool StrictReader::child(const char *key, QJsonObject *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    if (!v.isObject())
        return fail(key, QStringLiteral("expected an object"));
    *out = v.toObject();
    return true;
}

bool StrictReader::fail(const QString &key, const QString &message)
{
    // With a path of "dac." and a key of "coarse", the message starts "dac.coarse: ". A null error
    // pointer just returns false.
    if (m_error)
        *m_error = m_path + key + QStringLiteral(": ") + message;
    return false;
}
