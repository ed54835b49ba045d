/*
 * Writes a MetricsSnapshot as one indented JSON object for the /status path. The helpers map an
 * absent optional, a non-finite float or an invalid time to null, and build the channel array, the
 * FLL object and the alarm object. document assembles these with the snapshot's other fields under
 * fixed keys. The values come from the same snapshot the exposition uses, but where the exposition
 * leaves a value out, the document writes null.
 */
#include "statusjson.h"

#include "metricssnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

template <typename T>
QJsonValue known(const std::optional<T> &value)
{
    // Absent values are written as null rather than left out, so every key is always present.
    if (!value)
        return QJsonValue::Null;
    // JSON has no NaN or infinity.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(*value))
            return QJsonValue::Null;
    }
    // The value is passed to QJsonValue as it is, so an int, bool or double keeps its JSON type.
    return QJsonValue(*value);
}

QJsonValue time(const QDateTime &utc)
{
    // An invalid time, such as lastReplyUtc before the first reply, is written as null rather than
    // as an empty string.
    return utc.isValid() ? QJsonValue(utc.toString(Qt::ISODateWithMs)) : QJsonValue::Null;
}

QJsonArray channels(const MetricsSnapshot &s)
{
    QJsonArray all;
    for (const ChannelSnapshot &c : s.channels) {
        // QJsonObject keeps its keys sorted, so the output order is alphabetical, not the order
        // written here.
        all.append(QJsonObject{
            {QStringLiteral("channel"), c.number},
            {QStringLiteral("name"), c.name},
            {QStringLiteral("signalPresent"), c.signal},
            {QStringLiteral("role"), c.role()},
            {QStringLiteral("statusCode"), int(c.code)},
            {QStringLiteral("error"), c.error},
            {QStringLiteral("frequencyDifference"), known(c.frequencyDifference)},
            {QStringLiteral("adev1s"), known(c.adev1s)},
            {QStringLiteral("priority"), c.priority},
            {QStringLiteral("inGroup"), c.inGroup},
        });
    }
    return all;
}

QJsonObject fll(const MetricsSnapshot::Fll &f)
{
    return {
        {QStringLiteral("dacCoarse"), known(f.dacCoarse)},
        {QStringLiteral("dacFine"), known(f.dacFine)},
        {QStringLiteral("pidProportional"), known(f.p)},
        {QStringLiteral("pidIntegral"), known(f.i)},
        {QStringLiteral("pidDerivative"), known(f.d)},
        {QStringLiteral("frequencyDifferenceLimit"), known(f.limit)},
        {QStringLiteral("supplyVoltage"), known(f.voltage)},
    };
}

QJsonObject alarms(const MetricsSnapshot &s)
{
    QJsonArray active;
    for (const AlarmEntry &alarm : s.alarms) {
        active.append(QJsonObject{
            {QStringLiteral("rule"), alarm.rule},
            {QStringLiteral("channel"), alarm.channel},
            {QStringLiteral("severity"), alarm.severe ? QStringLiteral("alarm") : QStringLiteral("warning")},
            {QStringLiteral("raised"), time(alarm.raisedUtc)},
            {QStringLiteral("value"), known(std::optional<double>(alarm.value))},
            {QStringLiteral("acknowledged"), alarm.acknowledged},
        });
    }
    QJsonObject byRule;
    // Every rule gets an entry, 0 when it has no alarm. A rule named twice collapses into one key.
    for (const QString &rule : s.alarmRules)
        byRule.insert(rule, s.activeCount(rule));
    // The alarm object always has these three keys, even when no alarm monitor is present.
    return {
        {QStringLiteral("monitorPresent"), s.alarmsAvailable},
        {QStringLiteral("active"), active},
        {QStringLiteral("activeByRule"), byRule},
    };
}

} // namespace

namespace StatusJson {

QByteArray document(const MetricsSnapshot &s)
{
    const QJsonObject root{
        {QStringLiteral("time"), time(s.takenUtc)},
        {QStringLiteral("version"), s.version},
        {QStringLiteral("port"), s.port},
        {QStringLiteral("linkUp"), s.linkUp},
        {QStringLiteral("deviceAnswering"), s.answering},
        {QStringLiteral("lastReply"), time(s.lastReplyUtc)},
        {QStringLiteral("lastReplyAgeSeconds"), s.replyAgeSeconds()},
        {QStringLiteral("serialNumber"), s.serialNumber},
        {QStringLiteral("firmware"), s.firmware},
        {QStringLiteral("channels"), channels(s)},
        {QStringLiteral("outputFrequencyOffset"), known(s.outputOffset)},
        {QStringLiteral("outputFrequencyTrend"), known(s.outputTrend)},
        {QStringLiteral("mode"), s.modeName()},
        {QStringLiteral("syncState"), s.syncState},
        {QStringLiteral("synchronising"), s.synchronising},
        {QStringLiteral("initialEstimationRemainingSeconds"), s.estimationSeconds},
        {QStringLiteral("ppsOffsetSeconds"), known(s.ppsOffsetSeconds)},
        {QStringLiteral("ppsExternalPresent"), known(s.ppsExternal)},
        {QStringLiteral("temperatureCelsius"), known(s.temperature)},
        {QStringLiteral("fll"), fll(s.fll)},
        {QStringLiteral("alarms"), alarms(s)},
        {QStringLiteral("residentMemoryBytes"), s.residentBytes ? QJsonValue(double(*s.residentBytes)) : QJsonValue()},
    };
    // The document is indented, for scripts and readers alike.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace StatusJson
