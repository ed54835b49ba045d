#include "alarmtexts.h"

#include "alarmsettings.h"
#include "linkmessages.h"

#include <QtNumeric>

namespace {

AlarmRule ruleOf(const ActiveAlarm &alarm)
{
    AlarmRule rule = AlarmRule::DeviceSilent;
    alarmRuleFromId(alarm.rule, &rule);
    return rule;
}

QString number(double value)
{
    return QString::number(value, 'g', 4);
}

} // namespace

QString AlarmTexts::title(const ActiveAlarm &alarm)
{
    switch (ruleOf(alarm)) {
    case AlarmRule::MasterChanged: return tr("Master channel changed");
    case AlarmRule::SyncLost: return tr("Synchronisation lost");
    case AlarmRule::ChannelLost: return tr("Channel %1 lost").arg(alarm.channel);
    case AlarmRule::DeviceSilent: return tr("Device not answering");
    case AlarmRule::FreqDiff: return tr("Frequency difference of channel %1 beyond its limit").arg(alarm.channel);
    case AlarmRule::Temperature: return tr("Device temperature outside its band");
    case AlarmRule::PpsLost: return tr("External 1PPS lost");
    case AlarmRule::JournalFailed: return tr("Journal download failed");
    case AlarmRule::MessageLogWrite: return tr("Message log not written");
    case AlarmRule::ParameterLogWrite: return tr("Parameter log not written");
    case AlarmRule::DataFileWrite: return tr("Data files not written");
    }
    return alarm.rule;
}

QString AlarmTexts::description(const ActiveAlarm &alarm)
{
    const bool known = !qIsNaN(alarm.value);
    switch (ruleOf(alarm)) {
    case AlarmRule::MasterChanged:
        return known ? tr("the master channel changed to channel %1").arg(number(alarm.value))
                     : tr("the master channel changed");
    case AlarmRule::SyncLost: return tr("the device lost its synchronisation");
    case AlarmRule::ChannelLost: return tr("channel %1 lost its signal or reports an error").arg(alarm.channel);
    case AlarmRule::DeviceSilent:
        return known ? tr("the device does not answer (no status record for %1 s)").arg(number(alarm.value))
                     : tr("the device does not answer");
    case AlarmRule::FreqDiff:
        return tr("the frequency difference of channel %1 is %2, beyond its limit")
            .arg(alarm.channel)
            .arg(number(alarm.value));
    case AlarmRule::Temperature:
        return tr("the device temperature is %1 °C, outside its band").arg(number(alarm.value));
    case AlarmRule::PpsLost: return tr("the external 1PPS is lost");
    case AlarmRule::JournalFailed:
        return known ? tr("journal records missing from the download: %1").arg(number(alarm.value))
                     : tr("the journal download failed");
    case AlarmRule::MessageLogWrite: return tr("the message log cannot be written");
    case AlarmRule::ParameterLogWrite: return tr("the parameter log cannot be written");
    case AlarmRule::DataFileWrite: return tr("the data files cannot be written");
    }
    return alarm.rule;
}

QString AlarmTexts::severity(ActiveAlarm::Severity severity)
{
    return severity == ActiveAlarm::Warning ? tr("Warning") : tr("Alarm");
}

QString AlarmTexts::value(const ActiveAlarm &alarm)
{
    if (qIsNaN(alarm.value))
        return QString();
    switch (ruleOf(alarm)) {
    case AlarmRule::MasterChanged: return tr("channel %1").arg(number(alarm.value));
    case AlarmRule::DeviceSilent: return tr("%1 s").arg(number(alarm.value));
    case AlarmRule::Temperature: return tr("%1 °C").arg(number(alarm.value));
    case AlarmRule::JournalFailed: return tr("%1 missing").arg(number(alarm.value));
    default: break;
    }
    return number(alarm.value);
}

QString AlarmTexts::state(bool acknowledged)
{
    return acknowledged ? tr("Acknowledged") : tr("Not acknowledged");
}

QString AlarmTexts::line(const ActiveAlarm &alarm, Event event)
{
    const bool warning = alarm.severity == ActiveAlarm::Warning;
    switch (event) {
    case Event::Raised:
        return warning ? tr("Warning raised: %1.").arg(description(alarm))
                       : tr("Alarm raised: %1.").arg(description(alarm));
    case Event::Cleared:
        return warning ? tr("Warning cleared: %1.").arg(title(alarm)) : tr("Alarm cleared: %1.").arg(title(alarm));
    case Event::Acknowledged:
        return warning ? tr("Warning acknowledged: %1.").arg(title(alarm))
                       : tr("Alarm acknowledged: %1.").arg(title(alarm));
    case Event::StillActive:
        return tr("Still active since %1, from before the start: %2.")
            .arg(alarm.raisedUtc.toLocalTime().toString(QStringLiteral("dd.MM.yy hh:mm:ss")), description(alarm));
    }
    return QString();
}

QString AlarmTexts::colour(Event event)
{
    switch (event) {
    case Event::Raised:
    case Event::StillActive: return MessageColour::Red;
    case Event::Cleared: return MessageColour::Green;
    case Event::Acknowledged: break;
    }
    return MessageColour::Black;
}
