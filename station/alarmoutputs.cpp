#include "alarmoutputs.h"

#include "alarmcommand.h"
#include "alarmjournal.h"
#include "alarmmonitor.h"
#include "alarmnotifier.h"
#include "alarmtexts.h"
#include "linkmessages.h"
#include "messagerouter.h"

AlarmOutputs::AlarmOutputs(AlarmMonitor &monitor, MessageRouter &router, std::unique_ptr<AlarmJournal> journal,
                           std::unique_ptr<AlarmNotifier> notifier, QObject *parent)
    : QObject(parent), m_monitor(monitor), m_router(router), m_journal(std::move(journal)),
      m_notifier(std::move(notifier))
{
    const auto sayRed = [this](const QString &line) { m_router.say(line, MessageColour::Red); };
    m_journal->setFailureReport(sayRed);
    if (m_notifier)
        m_notifier->setFailureReport(sayRed);
    const AlarmSettings &settings = monitor.settings();
    m_command = new AlarmCommand(settings.command, settings.commandTimeout, this);
    connect(m_command, &AlarmCommand::report, this, [this](const QString &text, bool failure) {
        if (failure)
            m_router.say(text, MessageColour::Red);
        else
            m_router.log(text);
    });

    connect(&monitor, &AlarmMonitor::raised, this, &AlarmOutputs::raised);
    connect(&monitor, &AlarmMonitor::cleared, this, &AlarmOutputs::cleared);
    connect(&monitor, &AlarmMonitor::acknowledged, this, &AlarmOutputs::acknowledged);
    connect(&monitor, &AlarmMonitor::changed, this, [this] { m_journal->saveActive(m_monitor.active()); });
}

AlarmOutputs::~AlarmOutputs() = default;

void AlarmOutputs::restore()
{
    QString problem;
    const QList<ActiveAlarm> stored = m_journal->loadActive(&problem);
    if (!problem.isEmpty())
        m_router.say(problem, MessageColour::Red);
    for (const ActiveAlarm &alarm : m_monitor.restore(stored)) {
        if (!alarm.acknowledged)
            m_router.say(AlarmTexts::line(alarm, AlarmTexts::Event::StillActive),
                         AlarmTexts::colour(AlarmTexts::Event::StillActive));
    }
}

void AlarmOutputs::raised(const ActiveAlarm &alarm)
{
    const QString text = AlarmTexts::line(alarm, AlarmTexts::Event::Raised);
    m_router.say(text, AlarmTexts::colour(AlarmTexts::Event::Raised));
    m_journal->write(alarm, AlarmJournal::State::Raised, alarm.value, text);
    notify(alarm, true, text);
    m_command->run({alarm.rule, QString::number(alarm.channel), QStringLiteral("raised"), text});
}

void AlarmOutputs::cleared(const ActiveAlarm &alarm, double value)
{
    const QString text = AlarmTexts::line(alarm, AlarmTexts::Event::Cleared);
    m_router.say(text, AlarmTexts::colour(AlarmTexts::Event::Cleared));
    m_journal->write(alarm, AlarmJournal::State::Cleared, value, text);
    notify(alarm, false, text);
    m_command->run({alarm.rule, QString::number(alarm.channel), QStringLiteral("cleared"), text});
}

void AlarmOutputs::acknowledged(const ActiveAlarm &alarm)
{
    const QString text = AlarmTexts::line(alarm, AlarmTexts::Event::Acknowledged);
    m_router.say(text, AlarmTexts::colour(AlarmTexts::Event::Acknowledged));
    m_journal->write(alarm, AlarmJournal::State::Acknowledged, alarm.value, text);
}

void AlarmOutputs::notify(const ActiveAlarm &alarm, bool raise, const QString &text)
{
    if (!m_notifier)
        return;
    AlarmNote note;
    note.key = alarm.rule + QLatin1Char('/') + QString::number(alarm.channel);
    note.summary = AlarmTexts::title(alarm);
    note.body = text;
    note.severity = alarm.severity;
    note.raised = raise;
    m_notifier->notify(note);
}
