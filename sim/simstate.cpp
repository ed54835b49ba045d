/*
 * Converts the simulated state to and from JSON and reads and writes it as a file. fromJson reads
 * through StrictReader and the local readers into a fresh default state, which is copied to the
 * target only when every check passes. merge writes the current state to JSON, lays the patch over
 * it and reads the result back with fromJson, so a patch passes the same checks as a whole file.
 * load and save wrap fromJson and toJson with file access and put the path in front of errors.
 */
#include "simstate.h"

#include "strictreader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

// The position of each name is the Mode value it stands for, both when toJson writes it and when
// readChoice's index is turned back into a Mode.
const char *const kModeNames[] = {"averaging", "switching"};

// Reference gives "reference", 1..6 give "backup1".."backup6", and any other value gives null.
QJsonValue roleToJson(int role)
{
    if (role == ChannelState::Reference)
        return QStringLiteral("reference");
    if (role >= 1 && role <= 6)
        return QStringLiteral("backup%1").arg(role);
    return QJsonValue(QJsonValue::Null);
}

// Writes each element of a fixed-size array as a JSON number, in order.
template <typename T, std::size_t N>
QJsonArray numbersToJson(const std::array<T, N> &values)
{
    QJsonArray array;
    for (T v : values)
        array.append(v);
    return array;
}

// null, "reference" or "backup1" .. "backup6".
bool readRole(StrictReader &r, const char *key, int *out)
{
    // A missing key leaves *out unchanged, and null sets NoRole.
    const QJsonValue v = r.value(key);
    if (v.isUndefined())
        return true;
    if (v.isNull()) {
        *out = ChannelState::NoRole;
        return true;
    }
    // Matches against roleToJson, so the strings accepted for roles from Reference to 6 are
    // exactly those toJson writes.
    for (int role = ChannelState::Reference; role <= 6; ++role) {
        if (v == roleToJson(role)) {
            *out = role;
            return true;
        }
    }
    return r.fail(key, QStringLiteral("expected \"reference\", \"backup1\" .. \"backup6\" or null"));
}

bool readChannel(const QJsonObject &json, const QString &path, ChannelState *ch, QString *error)
{
    // allowOnly runs first so an unknown key is reported before any value is read; the && chain
    // stops at the first reader that returns false.
    StrictReader r(json, path, error);
    return r.allowOnly({"signal", "error", "inGroup", "priority", "role", "qualifying", "estimation"})
        && r.readBool("signal", &ch->signal)
        && r.readBool("error", &ch->error)
        && r.readBool("inGroup", &ch->inGroup)
        && r.readInt("priority", 1, 4, &ch->priority)
        && readRole(r, "role", &ch->role)
        && r.readBool("qualifying", &ch->qualifying)
        && r.readInt("estimation", 0, 65535, &ch->estimation);
}

// The nested objects: each has a reader of its own, whose errors name the
// key ("dac.coarse: ...").
bool readDac(const QJsonObject &json, const QString &path, SimState::Dac *dac, QString *error)
{
    StrictReader r(json, path, error);
    // Both words are limited to 0..65535 because dac() sends each one as a quint16.
    return r.allowOnly({"coarse", "fine"}) && r.readInt("coarse", 0, 65535, &dac->coarse)
        && r.readInt("fine", 0, 65535, &dac->fine);
}

bool readPid(const QJsonObject &json, const QString &path, SimState::Pid *pid, QString *error)
{
    StrictReader r(json, path, error);
    return r.allowOnly({"p", "i", "d"}) && r.readNumber("p", &pid->p) && r.readNumber("i", &pid->i)
        && r.readNumber("d", &pid->d);
}

bool readPps(const QJsonObject &json, const QString &path, SimState::Pps *pps, QString *error)
{
    StrictReader r(json, path, error);
    return r.allowOnly({"status", "delay", "external"}) && r.readInt("status", -32768, 32767, &pps->status)
        && r.readInt("delay", -2147483647, 2147483647, &pps->delay) && r.readBool("external", &pps->external);
}

bool readFirmware(const QJsonObject &json, const QString &path, SimState::Firmware *firmware, QString *error)
{
    StrictReader r(json, path, error);
    // version and date are given the sizes of their NUL-padded fields in deviceInfo, and the byte
    // values are limited to 0..255 because each goes out as a single byte.
    return r.allowOnly({"version", "date", "comparator", "outerComparator", "plisCpu", "osf"})
        && r.readUtf8("version", SimState::Firmware::VersionSize, &firmware->version)
        && r.readUtf8("date", SimState::Firmware::DateSize, &firmware->date)
        && r.readInt("comparator", 0, 255, &firmware->comparator)
        && r.readInt("outerComparator", 0, 255, &firmware->outerComparator)
        && r.readInt("plisCpu", 0, 255, &firmware->plisCpu)
        && r.readIntegers("osf", 0, 255, &firmware->osf);
}

bool readChannels(const QJsonValue &json, std::array<ChannelState, SimState::ChannelCount> *channels,
                  QString *error)
{
    // A missing key keeps the default channels. A shorter array only reads its leading channels:
    // one element touches channel 0 and leaves channels 1..3 as constructed.
    if (json.isUndefined())
        return true;
    // toArray gives an empty array for a non-array, so the isArray test is what rejects other
    // types.
    const QJsonArray array = json.toArray();
    if (!json.isArray() || array.size() > SimState::ChannelCount) {
        if (error)
            *error = QStringLiteral("channels: expected an array of at most 4 objects");
        return false;
    }
    for (int i = 0; i < array.size(); ++i) {
        // The path "channels[2]." prefixes readChannel's errors; chopped(1) drops the dot for the
        // element's own error, giving "channels[2]: expected an object".
        const QString path = QStringLiteral("channels[%1].").arg(i);
        if (!array.at(i).isObject()) {
            if (error)
                *error = path.chopped(1) + QStringLiteral(": expected an object");
            return false;
        }
        if (!readChannel(array.at(i).toObject(), path, &(*channels)[std::size_t(i)], error))
            return false;
    }
    return true;
}

bool readJournal(const QJsonValue &json, JournalTable *journal, QString *error)
{
    // A missing journal keeps the default; otherwise errors are reported under "journal".
    return json.isUndefined() || JournalTable::fromJson(json, QStringLiteral("journal"), journal, error);
}

// Objects merge key by key, arrays element by element, anything else replaces.
QJsonValue mergeValue(const QJsonValue &base, const QJsonValue &patch)
{
    // Objects merge recursively: base {"dac":{"coarse":1,"fine":2}} with patch {"dac":{"fine":5}}
    // gives {"dac":{"coarse":1,"fine":5}}.
    if (base.isObject() && patch.isObject()) {
        QJsonObject merged = base.toObject();
        const QJsonObject p = patch.toObject();
        for (auto it = p.begin(); it != p.end(); ++it)
            merged.insert(it.key(), mergeValue(merged.value(it.key()), it.value()));
        return merged;
    }
    // Arrays merge by index: base [1,2,3] with patch [9] gives [9,2,3], and a longer patch appends
    // its extra elements, so an array can never get shorter.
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
    // For mismatched types, scalars and null, the patch wins, so "role": null in a patch clears a
    // role.
    return patch;
}

} // namespace

// These channel settings are what fromJson starts from, so they apply to any channel a file leaves
// out: channels 0 and 1 in the group, channel 2 qualifying, and channel 3 with only a priority.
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
    // Channels are written in array order, so element i is channel i, as readChannels reads it
    // back.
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
    // Writes the same keys that fromJson allows, so merge can read this output back; an empty
    // masterResult is written as null.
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
        {QStringLiteral("rfdNoise"), numbersToJson(rfdNoise)},
        {QStringLiteral("dac"), QJsonObject{{QStringLiteral("coarse"), dac.coarse},
                                            {QStringLiteral("fine"), dac.fine}}},
        {QStringLiteral("temperature"), temperature},
        {QStringLiteral("voltage"), voltage},
        {QStringLiteral("clockOffset"), clockOffset},
        {QStringLiteral("qualIntervals"), numbersToJson(qualIntervals)},
        {QStringLiteral("ave"), numbersToJson(ave)},
        {QStringLiteral("pid"), QJsonObject{{QStringLiteral("p"), pid.p},
                                            {QStringLiteral("i"), pid.i},
                                            {QStringLiteral("d"), pid.d}}},
        {QStringLiteral("rfdegLimit"), rfdegLimit},
        {QStringLiteral("pps"), QJsonObject{{QStringLiteral("status"), pps.status},
                                            {QStringLiteral("delay"), pps.delay},
                                            {QStringLiteral("external"), pps.external}}},
        {QStringLiteral("masterResult"), masterResult.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                : QJsonValue(masterResult)},
        {QStringLiteral("phaseCorrection"), numbersToJson(phaseCorrection)},
        {QStringLiteral("firmware"), QJsonObject{{QStringLiteral("version"), firmware.version},
                                                 {QStringLiteral("date"), firmware.date},
                                                 {QStringLiteral("comparator"), firmware.comparator},
                                                 {QStringLiteral("outerComparator"), firmware.outerComparator},
                                                 {QStringLiteral("plisCpu"), firmware.plisCpu},
                                                 {QStringLiteral("osf"), numbersToJson(firmware.osf)}}},
        {QStringLiteral("journal"), journal.toJson()},
    };
}

bool SimState::fromJson(const QJsonObject &json, SimState *out, QString *error)
{
    // *out is assigned only after every reader has succeeded, so a failed read leaves it
    // untouched.
    SimState s;
    StrictReader r(json, QString(), error);
    // The mode is read as an index into kModeNames and turned into a Mode only after the whole
    // chain succeeds.
    int modeIndex = int(s.mode);
    // Nested objects are fetched with child() first, then read by their own readers with a path
    // prefix from childPath, such as "dac.".
    QJsonObject dacJson;
    QJsonObject pidJson;
    QJsonObject ppsJson;
    QJsonObject firmwareJson;
    const bool ok = r.allowOnly({"identification", "serialNumber", "channels", "syncState",
                                 "initEstimation", "mode", "aveEnabled", "offset", "trend",
                                 "weight", "rfd", "rfdeg", "adev", "rfdNoise", "dac", "temperature", "voltage",
                                 "clockOffset", "qualIntervals", "ave", "pid", "rfdegLimit", "pps",
                                 "masterResult", "phaseCorrection", "firmware", "journal"})
        && r.readString("identification", -1, &s.identification)
        && r.readString("serialNumber", SerialNumberLength, &s.serialNumber)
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
        && r.readNumbers("rfdNoise", &s.rfdNoise)
        && r.readNumber("temperature", &s.temperature)
        && r.readNumber("voltage", &s.voltage)
        && r.readInt("clockOffset", -2147483647, 2147483647, &s.clockOffset)
        && r.readIntegers("qualIntervals", -32768, 32767, &s.qualIntervals)
        && r.readNumbers("ave", &s.ave)
        && r.readNumber("rfdegLimit", &s.rfdegLimit)
        && r.readOptionalCharacter("masterResult", &s.masterResult)
        && r.readNumbers("phaseCorrection", &s.phaseCorrection)
        && r.child("dac", &dacJson)
        && r.child("pid", &pidJson)
        && r.child("pps", &ppsJson)
        && r.child("firmware", &firmwareJson)
        && readDac(dacJson, r.childPath("dac."), &s.dac, error)
        && readPid(pidJson, r.childPath("pid."), &s.pid, error)
        && readPps(ppsJson, r.childPath("pps."), &s.pps, error)
        && readFirmware(firmwareJson, r.childPath("firmware."), &s.firmware, error)
        && readChannels(json.value(QStringLiteral("channels")), &s.channels, error)
        && readJournal(json.value(QStringLiteral("journal")), &s.journal, error);
    if (!ok)
        return false;
    // Only now, once every reader has succeeded, is the index turned into a Mode and the whole
    // state copied out.
    s.mode = Mode(modeIndex);
    *out = s;
    return true;
}

bool SimState::merge(const QJsonObject &patch, QString *error)
{
    // Keys missing from the patch keep their current values: {"offset": 2.5} changes only the
    // offset.
    QJsonObject merged = mergeValue(toJson(), patch).toObject();
    // A journal is replaced as a whole: merged record by record it could
    // never get shorter.
    if (patch.contains(QStringLiteral("journal")))
        merged.insert(QStringLiteral("journal"), patch.value(QStringLiteral("journal")));
    // runtime is not part of the JSON, and fromJson assigns a state built from defaults, so
    // runtime is saved before the read and restored after it.
    const Runtime kept = runtime;
    // On failure fromJson has not touched *this, so the state stays as it was before the merge.
    if (!fromJson(merged, this, error))
        return false;
    runtime = kept;
    return true;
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
    // doc.isNull separates a parse error from valid JSON that is not an object, which decides the
    // message placed after the path.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(
                path, doc.isNull() ? parseError.errorString() : QStringLiteral("expected a JSON object"));
        }
        return false;
    }
    QString readError;
    // The error is collected separately so the path can go in front of it, as in "path:
    // dac.coarse: ...".
    if (!fromJson(doc.object(), out, &readError)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, readError);
        return false;
    }
    return true;
}

bool SimState::save(const QString &path, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed save
    // leaves any existing file as it was.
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
