/*
 * Turns SIGINT and SIGTERM into stopRequested through a pipe. The handler only writes one byte to
 * the pipe, and a socket notifier on the read end, running in the event loop, drains it and emits
 * the signal. The pipe is static because the handler has no object to reach.
 */
#include "signalwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

int SignalWatcher::s_pipe[2] = {-1, -1};

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent)
{
    // If the pipe cannot be made, no handler is installed and both signals keep their default
    // action.
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        while (::read(s_pipe[0], &byte, 1) > 0) {
        }
        emit stopRequested();
    });

    struct sigaction action = {};
    action.sa_handler = &SignalWatcher::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    // The default handlers come back before the pipe is closed, so a late signal never writes to a
    // closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    delete m_notifier;
    for (int &fd : s_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void SignalWatcher::handle(int)
{
    const char byte = 1;
    // Only write() is called; on the non-blocking pipe a full buffer just drops the byte.
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
}
