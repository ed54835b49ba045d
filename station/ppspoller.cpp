#include "ppspoller.h"

#include "commands.h"

PpsPoller::PpsPoller(const DeviceCommands &commands, QObject *parent) : QObject(parent), m_commands(commands)
{
    connect(&m_timer, &QTimer::timeout, this, &PpsPoller::poll);
}

void PpsPoller::start(int periodMs)
{
    m_timer.start(periodMs);
}

bool PpsPoller::poll()
{
    if (!m_commands.isLinkUp() || !m_commands.submitOnce)
        return false;
    return m_commands.submitOnce(DeviceRequest::plain(COMMAND_GET_1PPS_OFFSET));
}

void PpsPoller::takeLinkState(bool up)
{
    if (up) {
        poll();
        // The next read a whole period after this one.
        if (m_timer.isActive())
            m_timer.start();
    }
}
