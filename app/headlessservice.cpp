/*
 * Runs the console core without windows. start() builds the core, routes every message line to
 * standard error, checks that there is something to poll, locks a named port, then starts the link
 * and jobs. stop() undoes this in order and ends the event loop.
 */
#include "headlessservice.h"

#include "consolecore.h"
#include "devicestate.h"
#include "messagerouter.h"
#include "station.h"
#include "stderrlines.h"

#include <QDir>

HeadlessService::HeadlessService(const QString &configPath, QObject *parent)
    : QObject(parent), m_configPath(configPath)
{
}

HeadlessService::~HeadlessService()
{
    stop();
}

void HeadlessService::refuse(const QString &reason)
{
    StderrLines::write(reason, MessageColour::Red);
}

bool HeadlessService::start()
{
    m_core = std::make_unique<ConsoleCore>(m_configPath);
    m_core->installCatalogue();
    const ConfigValues &config = m_core->config();
    MessageRouter &messages = m_core->station().messages();
    connect(&messages, &MessageRouter::line, this, &StderrLines::write);

    // With an empty port but scanning on, start goes ahead and no port lock is taken.
    if (config.COM.trimmed().isEmpty() && config.AnalyseAtStart == 0) {
        refuse(tr("The configuration %1 names no port (Settings/COM) and the search of every port is off "
                  "(Settings/AnalyseAtStart=0): there is no device to poll.")
                   .arg(QDir::toNativeSeparators(m_core->configFile().path())));
        return false;
    }
    if (!config.COM.trimmed().isEmpty() && !m_lock.acquire(config.COM)) {
        refuse(m_lock.refusal());
        return false;
    }

    StderrLines::write(tr("Quelmar %1 without windows, configuration %2.")
                           .arg(QCoreApplication::applicationVersion(),
                                QDir::toNativeSeparators(m_core->configFile().path())),
                       MessageColour::Black);
    // Only from here does stop() have anything to undo; after a refusal it returns at once.
    m_running = true;
    m_core->startLink();
    m_core->startJobs();
    for (const MessageLine &line : m_core->startupLines())
        messages.say(line.text, line.colour);
    // The windowed console greys its values; here it is said.
    connect(&m_core->station().state(), &DeviceState::staleChanged, this, [&messages](bool stale) {
        if (stale)
            messages.show(tr("The device does not answer: the values reported are out of date."), MessageColour::Red);
    });
    return true;
}

void HeadlessService::stop()
{
    // stop() runs once, so the destructor's call after an explicit stop(), or after a refused
    // start, does nothing.
    if (m_stopped || !m_running)
        return;
    m_stopped = true;
    m_core->station().requestStop();
    m_core->noteClosed();
    m_core->stopLink();
    m_core->writeConfigBack();
    m_lock.release();
    StderrLines::write(tr("Stopped."), MessageColour::Black);
    QCoreApplication::exit(0);
}
