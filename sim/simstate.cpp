#include "simstate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <cmath>

namespace {

const char *const kModeNames[] = {"averaging", "switching"};

QJsonValue roleToJson(int role)
{
    if (role == ChannelState::Reference)
        return QStringLiteral("reference");
    if (role >= 1 && role <= 6)
        return QStringLiteral("backup%1").arg(role);
    return QJsonValue(QJsonValue::Null);
}

template <std::size_t N>
QJsonArray numbersToJson(const std::array<double, N> &values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

// Reads typed values out of a JSON object and remembers the first error with
// the path of the offending key ("channels[2].priority: ...").
class StrictReader
{
public:
    StrictReader(const QJsonObject &object, const QString &path, QString *error)
        : m_object(object), m_path(path), m_error(error) {}

    bool allowOnly(std::initializer_list<const char *> keys)
    {
        QSet<QString> known;
        for (const char *k : keys)
            known.insert(QLatin1String(k));
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!known.contains(it.key()))
                return fail(it.key(), QStringLiteral("unknown key"));
        }
        return true;
    }

    bool readBool(const char *key, bool *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return fail(key, QStringLiteral("expected true or false"));
        *out = v.toBool();
        return true;
    }

    bool readInt(const char *key, int min, int max, int *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < min || d > max)
            return fail(key, QStringLiteral("expected an integer %1..%2").arg(min).arg(max));
        *out = int(d);
        return true;
    }

    bool readNumber(const char *key, double *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble())
            return fail(key, QStringLiteral("expected a number"));
        *out = v.toDouble();
        return true;
    }

    bool readString(const char *key, int maxLength, QString *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isString() || (maxLength >= 0 && v.toString().size() > maxLength)) {
            return fail(key, maxLength >= 0
                                 ? QStringLiteral("expected a string of at most %1 characters").arg(maxLength)
                                 : QStringLiteral("expected a string"));
        }
        *out = v.toString();
        return true;
    }

    template <std::size_t N>
    bool readNumbers(const char *key, std::array<double, N> *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const QJsonArray array = v.toArray();
        if (!v.isArray() || array.size() > int(N))
            return fail(key, QStringLiteral("expected an array of at most %1 numbers").arg(N));
        for (int i = 0; i < array.size(); ++i) {
            if (!array.at(i).isDouble())
                return fail(key, QStringLiteral("element %1 is not a number").arg(i));
            (*out)[std::size_t(i)] = array.at(i).toDouble();
        }
        return true;
    }

    bool readChoice(const char *key, const QStringList &choices, int *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const int index = choices.indexOf(v.toString());
        if (!v.isString() || index < 0)
            return fail(key, QStringLiteral("expected one of: %1").arg(choices.join(QStringLiteral(", "))));
        *out = index;
        return true;
    }

    bool readRole(const char *key, int *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (v.isNull()) {
            *out = ChannelState::NoRole;
            return true;
        }
        for (int role = ChannelState::Reference; role <= 6; ++role) {
            if (v == roleToJson(role)) {
                *out = role;
                return true;
            }
        }
        return fail(key, QStringLiteral("expected \"reference\", \"backup1\" .. \"backup6\" or null"));
    }

    // A nested object or array element: `childPath` extends this reader's path.
    bool child(const char *key, QJsonObject *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isObject())
            return fail(key, QStringLiteral("expected an object"));
        *out = v.toObject();
        return true;
    }

    QString childPath(const char *key) const { return m_path + QLatin1String(key); }

    bool fail(const QString &key, const QString &message)
    {
        if (m_error)
            *m_error = m_path + key + QStringLiteral(": ") + message;
        return false;
    }
    bool fail(const char *key, const QString &message) { return fail(QString::fromLatin1(key), message); }

private:
    QJsonObject m_object;
    QString m_path;
    QString *m_error;
};

bool readChannel(const QJsonObject &json, const QString &path, ChannelState *ch, QString *error)
{
    StrictReader r(json, path, error);
    return r.allowOnly({"signal", "error", "inGroup", "priority", "role", "qualifying", "estimation"})
        && r.readBool("signal", &ch->signal)
        && r.readBool("error", &ch->error)
        && r.readBool("inGroup", &ch->inGroup)
        && r.readInt("priority", 1, 4, &ch->priority)
        && r.readRole("role", &ch->role)
        && r.readBool("qualifying", &ch->qualifying)
        && r.readInt("estimation", 0, 65535, &ch->estimation);
}

// Objects merge key by key, arrays element by element, anything else replaces.
QJsonValue mergeValue(const QJsonValue &base, const QJsonValue &patch)
{
    if (base.isObject() && patch.isObject()) {
        QJsonObject merged = base.toObject();
        const QJsonObject p = patch.toObject();
        for (auto it = p.begin(); it != p.end(); ++it)
            merged.insert(it.key(), mergeValue(merged.value(it.key()), it.value()));
        return merged;
    }
    if (base.isArray() && patch.isArray()) {
        QJsonArray merged = base.toArray();
        const QJsonArray p = patch.toArray();
        for (int i = 0; i < p.size(); ++i) {
            if (i < merged.size())
                merged[i] = mergeValue(merged.at(i), p.at(i));
            else
                merged.append(p.at(i));
        }
        return merged;
    }
    return patch;
}

} // namespace

SimState::SimState()
{
    ChannelState &reference = channels[0];
    reference.signal = true;
    reference.inGroup = true;
    reference.priority = 1;
    reference.role = ChannelState::Reference;

    ChannelState &backup = channels[1];
    backup.signal = true;
    backup.inGroup = true;
    backup.priority = 2;
    backup.role = 1;

    ChannelState &qualifying = channels[2];
    qualifying.signal = true;
    qualifying.priority = 3;
    qualifying.qualifying = true;
    qualifying.estimation = 34500;

    channels[3].priority = 4;
}

QJsonObject SimState::toJson() const
{
    QJsonArray channelArray;
    for (const ChannelState &ch : channels) {
        channelArray.append(QJsonObject{
            {QStringLiteral("signal"), ch.signal},
            {QStringLiteral("error"), ch.error},
            {QStringLiteral("inGroup"), ch.inGroup},
            {QStringLiteral("priority"), ch.priority},
            {QStringLiteral("role"), roleToJson(ch.role)},
            {QStringLiteral("qualifying"), ch.qualifying},
            {QStringLiteral("estimation"), ch.estimation},
        });
    }
    return QJsonObject{
        {QStringLiteral("identification"), identification},
        {QStringLiteral("serialNumber"), serialNumber},
        {QStringLiteral("channels"), channelArray},
        {QStringLiteral("syncState"), syncState},
        {QStringLiteral("initEstimation"), initEstimation},
        {QStringLiteral("mode"), QLatin1String(kModeNames[int(mode)])},
        {QStringLiteral("aveEnabled"), aveEnabled},
        {QStringLiteral("offset"), offset},
        {QStringLiteral("trend"), trend},
        {QStringLiteral("weight"), numbersToJson(weight)},
        {QStringLiteral("rfd"), numbersToJson(rfd)},
        {QStringLiteral("rfdeg"), numbersToJson(rfdeg)},
        {QStringLiteral("adev"), numbersToJson(adev)},
        {QStringLiteral("dac"), QJsonObject{{QStringLiteral("coarse"), dac.coarse},
                                            {QStringLiteral("fine"), dac.fine}}},
        {QStringLiteral("temperature"), temperature},
        {QStringLiteral("voltage"), voltage},
    };
}

bool SimState::fromJson(const QJsonObject &json, SimState *out, QString *error)
{
    SimState s;
    StrictReader r(json, QString(), error);
    int modeIndex = int(s.mode);
    QJsonObject dacJson;
    const bool ok = r.allowOnly({"identification", "serialNumber", "channels", "syncState",
                                 "initEstimation", "mode", "aveEnabled", "offset", "trend",
                                 "weight", "rfd", "rfdeg", "adev", "dac", "temperature", "voltage"})
        && r.readString("identification", -1, &s.identification)
        && r.readString("serialNumber", 6, &s.serialNumber)
        && r.readInt("syncState", -32768, 32767, &s.syncState)
        && r.readInt("initEstimation", 0, 65535, &s.initEstimation)
        && r.readChoice("mode", {QLatin1String(kModeNames[0]), QLatin1String(kModeNames[1])}, &modeIndex)
        && r.readBool("aveEnabled", &s.aveEnabled)
        && r.readNumber("offset", &s.offset)
        && r.readNumber("trend", &s.trend)
        && r.readNumbers("weight", &s.weight)
        && r.readNumbers("rfd", &s.rfd)
        && r.readNumbers("rfdeg", &s.rfdeg)
        && r.readNumbers("adev", &s.adev)
        && r.readNumber("temperature", &s.temperature)
        && r.readNumber("voltage", &s.voltage)
        && r.child("dac", &dacJson);
    if (!ok)
        return false;
    s.mode = Mode(modeIndex);

    StrictReader dacReader(dacJson, r.childPath("dac."), error);
    if (!dacReader.allowOnly({"coarse", "fine"})
        || !dacReader.readInt("coarse", 0, 65535, &s.dac.coarse)
        || !dacReader.readInt("fine", 0, 65535, &s.dac.fine))
        return false;

    const QJsonValue channelsValue = json.value(QStringLiteral("channels"));
    if (!channelsValue.isUndefined()) {
        const QJsonArray array = channelsValue.toArray();
        if (!channelsValue.isArray() || array.size() > ChannelCount)
            return r.fail("channels", QStringLiteral("expected an array of at most 4 objects"));
        for (int i = 0; i < array.size(); ++i) {
            const QString path = QStringLiteral("channels[%1].").arg(i);
            if (!array.at(i).isObject()) {
                if (error)
                    *error = path.chopped(1) + QStringLiteral(": expected an object");
                return false;
            }
            if (!readChannel(array.at(i).toObject(), path, &s.channels[std::size_t(i)], error))
                return false;
        }
    }

    *out = s;
    return true;
}

bool SimState::merge(const QJsonObject &patch, QString *error)
{
    const QJsonObject merged = mergeValue(toJson(), patch).toObject();
    return fromJson(merged, this, error);
}

bool SimState::load(const QString &path, SimState *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(
                path, doc.isNull() ? parseError.errorString() : QStringLiteral("expected a JSON object"));
        }
        return false;
    }
    QString readError;
    if (!fromJson(doc.object(), out, &readError)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, readError);
        return false;
    }
    return true;
}

bool SimState::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented)) < 0
        || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
