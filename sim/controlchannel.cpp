/*
 * Feeds standard input to the control interpreter whenever it becomes readable and writes each
 * answer to standard output. A partial line waits in m_pending until its newline arrives.
 */
#include "controlchannel.h"

#include "controlinterpreter.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

ControlChannel::ControlChannel(ControlInterpreter &interpreter, QObject *parent)
    : QObject(parent),
      m_interpreter(interpreter),
      m_notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlChannel::onReadable);
}

void ControlChannel::onReadable()
{
    char buffer[4096];
    ssize_t n;
    do {
        // A read interrupted by a signal is retried.
        n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    // Disabling the notifier stops it from firing again on a stream that will only keep returning
    // zero or an error.
    if (n <= 0) {
        // End of input, or a terminal we may not read from (background job).
        m_notifier->setEnabled(false);
        return;
    }
    m_pending.append(buffer, int(n));

    const bool quit = m_interpreter.executeLines(&m_pending, [](const QByteArray &answer) {
        std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
        // Flushing after each answer lets a reader on a pipe see it at once.
        std::fflush(stdout);
    });
    if (quit) {
        m_notifier->setEnabled(false);
        emit quitRequested();
    }
}
