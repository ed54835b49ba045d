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
        n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        // End of input, or a terminal we may not read from (background job).
        m_notifier->setEnabled(false);
        return;
    }
    m_pending.append(buffer, int(n));

    int newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(newline));
        m_pending.remove(0, newline + 1);
        const ControlInterpreter::Result result = m_interpreter.execute(line);
        if (!result.output.isEmpty()) {
            std::fwrite(result.output.constData(), 1, size_t(result.output.size()), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        if (result.quit) {
            m_notifier->setEnabled(false);
            emit quitRequested();
            return;
        }
    }
}
