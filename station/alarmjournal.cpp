/*
 * Writes the alarm journal and the file of alarms still active, and reads that file back at start.
 * write() appends one line built by line() to the file of the clock's current UTC date, adding the
 * header when that file is new. saveActive() and loadActive() convert ActiveAlarm lists to and
 * from a JSON object holding an "alarms" array. Write failures go to the LogFailure member, which
 * the owner connects through setFailureReport().
 */
#include "alarmjournal.h"

#include "alarmsettings.h"
#include "clock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtNumeric>

namespace {

const char kHeader[] = "# time\trule\tchannel\tseverity\tstate\tvalue\ttext\n";

const char *stateWord(AlarmJournal::State state)
{
    switch (state) {
    case AlarmJournal::State::Raised: return "raised";
    case AlarmJournal::State::Cleared: return "cleared";
    case AlarmJournal::State::Acknowledged: return "acknowledged";
    }
    return "";
}

QString valueText(double value)
{
    // Six significant digits: 42 gives "42" and 0.1234567 gives "0.123457". NaN, meaning no value,
    // gives "-".
    return qIsNaN(value) ? QStringLiteral("-") : QString::number(value, 'g', 6);
}

QJsonObject toJson(const ActiveAlarm &alarm)
{
    QJsonObject o;
    o.insert(QStringLiteral("rule"), alarm.rule);
    o.insert(QStringLiteral("channel"), alarm.channel);
    o.insert(QStringLiteral("severity"), alarmSeverityWord(alarm.severity));
    // The time is stored with milliseconds, unlike the journal lines, and fromJson() reads it back
    // with the same format.
    o.insert(QStringLiteral("raised"), alarm.raisedUtc.toUTC().toString(Qt::ISODateWithMs));
    // JSON has no NaN, so a missing value is stored as null; fromJson() turns anything that is not
    // a number back into NaN.
    o.insert(QStringLiteral("value"), qIsNaN(alarm.value) ? QJsonValue() : QJsonValue(alarm.value));
    o.insert(QStringLiteral("acknowledged"), alarm.acknowledged);
    return o;
}

// Fills `alarm` and returns whether it is usable: it needs a rule, a channel of 0..4 and a valid
// raise time. A missing channel reads as -1 and is refused. Any severity other than "warning"
// becomes an alarm.
bool fromJson(const QJsonObject &o, ActiveAlarm *alarm)
{
    alarm->rule = o.value(QStringLiteral("rule")).toString();
    alarm->channel = o.value(QStringLiteral("channel")).toInt(-1);
    alarm->severity = o.value(QStringLiteral("severity")).toString() == QLatin1String("warning") ? ActiveAlarm::Warning
                                                                                                 : ActiveAlarm::Alarm;
    alarm->raisedUtc = QDateTime::fromString(o.value(QStringLiteral("raised")).toString(), Qt::ISODateWithMs);
    const QJsonValue value = o.value(QStringLiteral("value"));
    alarm->value = value.isDouble() ? value.toDouble() : qQNaN();
    alarm->acknowledged = o.value(QStringLiteral("acknowledged")).toBool();
    return !alarm->rule.isEmpty() && alarm->channel >= 0 && alarm->channel <= 4 && alarm->raisedUtc.isValid();
}

} // namespace

AlarmJournal::AlarmJournal(const QString &folder, const Clock &clock) : m_folder(folder), m_clock(clock) {}

QString AlarmJournal::currentFileName() const
{
    // This is the same name write() builds, so the file changes at midnight UTC, e.g.
    // 20261214.log.
    return m_folder + QLatin1Char('/') + m_clock.currentUtc().date().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral(".log");
}

QString AlarmJournal::stateFileName() const
{
    return m_folder + QStringLiteral("/active.json");
}

QByteArray AlarmJournal::line(const QDateTime &utc, const ActiveAlarm &alarm, State state, double value,
                              const QString &text)
{
    // A tab or a line end in the text would break the columns.
    QString shown = text;
    shown.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QStringList fields = {utc.toUTC().toString(Qt::ISODate),
                                alarm.rule,
                                QString::number(alarm.channel),
                                alarmSeverityWord(alarm.severity),
                                QLatin1String(stateWord(state)),
                                valueText(value),
                                shown};
    return fields.join(QLatin1Char('\t')).toUtf8();
}

void AlarmJournal::write(const ActiveAlarm &alarm, State state, double value, const QString &text)
{
    const QDateTime now = m_clock.currentUtc();
    QDir().mkpath(m_folder);
    QFile file(m_folder + QLatin1Char('/') + now.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    // The header goes only into a file that does not exist yet, so each daily file begins with it
    // exactly once.
    const bool fresh = !file.exists();
    QByteArray bytes = fresh ? QByteArray(kHeader) : QByteArray();
    bytes += line(now, alarm, state, value, text) + '\n';
    // The file is opened, appended to and flushed for each line, and closed when `file` goes out
    // of scope. A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
        m_failure.failed(tr("Cannot write the alarm journal %1: %2").arg(LogFailure::shownPath(file), file.errorString()));
        return;
    }
    m_failure.succeeded();
}

void AlarmJournal::saveActive(const QList<ActiveAlarm> &alarms)
{
    QJsonArray list;
    for (const ActiveAlarm &alarm : alarms)
        list.append(toJson(alarm));
    QJsonObject root;
    root.insert(QStringLiteral("alarms"), list);
    QDir().mkpath(m_folder);
    // QSaveFile writes a temporary file and replaces active.json only on commit(), so a failed
    // write leaves the previous file whole.
    QSaveFile file(stateFileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit())
        m_failure.failed(
            tr("Cannot write the alarm state file %1: %2").arg(LogFailure::shownPath(file), file.errorString()));
}

QList<ActiveAlarm> AlarmJournal::loadActive(QString *problem) const
{
    problem->clear();
    QFile file(stateFileName());
    if (!file.exists())
        return {};
    // The size is checked before anything is read, and the read() below is bounded as well.
    if (file.size() > kMaxStateBytes) {
        *problem = tr("The alarm state file %1 is larger than %2 bytes and was not read.")
                       .arg(LogFailure::shownPath(file))
                       .arg(kMaxStateBytes);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = tr("Cannot read the alarm state file %1: %2").arg(LogFailure::shownPath(file), file.errorString());
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxStateBytes), &error);
    // object() of a document that is not an object is empty, so `list` is empty then; the check
    // below returns before `list` is used.
    const QJsonArray list = document.object().value(QStringLiteral("alarms")).toArray();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = tr("The alarm state file %1 is damaged (%2); the alarms active before the start are not listed.")
                       .arg(LogFailure::shownPath(file), error.errorString());
        return {};
    }
    QList<ActiveAlarm> alarms;
    for (const QJsonValue &entry : list) {
        ActiveAlarm alarm;
        // Invalid entries are skipped without a problem text. At most kMaxStateAlarms valid
        // entries are kept and the rest are dropped.
        if (alarms.size() < kMaxStateAlarms && fromJson(entry.toObject(), &alarm))
            alarms.append(alarm);
    }
    return alarms;
}
