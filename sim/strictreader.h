#pragma once

// Reads typed values out of one JSON object of a state file and remembers the
// first error with the path of the offending key ("channels[2].priority:
// ..."). Every read leaves its output alone when the key is missing, so the
// output keeps its default; a wrong type or a value out of range is an error.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <initializer_list>

class StrictReader
{
public:
    // `path` is put in front of every key named in an error ("dac.").
    StrictReader(const QJsonObject &object, const QString &path, QString *error)
        : m_object(object), m_path(path), m_error(error) {}

    // Any key outside `keys` is an error.
    bool allowOnly(std::initializer_list<const char *> keys);

    bool readBool(const char *key, bool *out);
    bool readInt(const char *key, int min, int max, int *out);
    bool readNumber(const char *key, double *out);
    // A string of at most `maxLength` characters (-1: any length).
    bool readString(const char *key, int maxLength, QString *out);
    // A string whose UTF-8 form has at most `maxBytes` bytes.
    bool readUtf8(const char *key, int maxBytes, QString *out);
    // null (stored as an empty string) or a string of exactly one character.
    bool readOptionalCharacter(const char *key, QString *out);
    // One of `choices`; `out` gets its index.
    bool readChoice(const char *key, const QStringList &choices, int *out);

    // Up to N numbers; elements after the array's end keep their values.
    template <std::size_t N>
    bool readNumbers(const char *key, std::array<double, N> *out);
    // Up to N integers in min..max, likewise.
    template <std::size_t N>
    bool readIntegers(const char *key, int min, int max, std::array<int, N> *out);

    // A nested object, to be read by a reader of its own (see childPath).
    bool child(const char *key, QJsonObject *out);
    QString childPath(const char *key) const { return m_path + QLatin1String(key); }

    // The raw value (undefined when the key is missing), for values of a form
    // of their own; report a problem with fail().
    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }

    // Records the error and returns false.
    bool fail(const QString &key, const QString &message);
    bool fail(const char *key, const QString &message) { return fail(QString::fromLatin1(key), message); }

private:
    // A JSON number that is a whole number in min..max.
    static bool isInteger(const QJsonValue &v, int min, int max);

    QJsonObject m_object;
    QString m_path;
    QString *m_error;
};

template <std::size_t N>
bool StrictReader::readNumbers(const char *key, std::array<double, N> *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    const QJsonArray array = v.toArray();
    if (!v.isArray() || array.size() > int(N))
        return fail(key, QStringLiteral("expected an array of at most %1 numbers").arg(N));
    for (int i = 0; i < array.size(); ++i) {
        if (!array.at(i).isDouble())
            return fail(key, QStringLiteral("element %1 is not a number").arg(i));
    }
    for (int i = 0; i < array.size(); ++i)
        (*out)[std::size_t(i)] = array.at(i).toDouble();
    return true;
}

template <std::size_t N>
bool StrictReader::readIntegers(const char *key, int min, int max, std::array<int, N> *out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return true;
    const QJsonArray array = v.toArray();
    if (!v.isArray() || array.size() > int(N))
        return fail(key, QStringLiteral("expected an array of at most %1 integers").arg(N));
    for (int i = 0; i < array.size(); ++i) {
        if (!isInteger(array.at(i), min, max))
            return fail(key, QStringLiteral("element %1 is not an integer %2..%3").arg(i).arg(min).arg(max));
    }
    for (int i = 0; i < array.size(); ++i)
        (*out)[std::size_t(i)] = int(array.at(i).toDouble());
    return true;
}
