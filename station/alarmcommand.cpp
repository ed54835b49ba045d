/*
 * Runs the configured alarm program once per call, with a time limit for each run, at most
 * kMaxRunning at a time and up to kMaxQueued argument lists waiting in m_waiting. run() either
 * starts a process, queues the arguments or drops them. start() connects each process's signals to
 * collect(), stopGroup() and finish(). finish() is the one place a run leaves m_running: it
 * reports the run and gives the freed slot to the oldest queued call. The destructor stops
 * whatever is still running.
 */
#include "alarmcommand.h"

#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// One run: the program in a process group of its own, so that the time
// limit stops what it started as well.
class AlarmCommand::Run : public QProcess
{
public:
    // Output and errors share one channel, and standard input is the null device, so a program
    // that reads its input gets end of file at once.
    explicit Run(QObject *parent) : QProcess(parent), timer(new QTimer(this))
    {
        setProcessChannelMode(QProcess::MergedChannels);
        setStandardInputFile(QProcess::nullDevice());
        timer->setSingleShot(true);
    }

    // A negative pid signals the whole group that setupChildProcess() created; a pid of 0 means no
    // process is running, and only QProcess::kill() is tried.
    void stopGroup()
    {
        const qint64 pid = processId();
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        kill();
    }

    // Reads what came, keeping the first line and dropping the rest, so a
    // chatty program neither blocks on its pipe nor fills the memory.
    void collect()
    {
        const QByteArray bytes = readAll();
        if (lineDone)
            return;
        // A chunk "ok\nnoise" keeps "ok" and ends the line. A chunk without a line end is kept
        // whole and the next chunk continues it. The cap counts bytes, four per character for
        // UTF-8, so 1200 bytes without a line end also end it.
        const int end = bytes.indexOf('\n');
        firstLine += bytes.left(end < 0 ? bytes.size() : end);
        if (end >= 0 || firstLine.size() > kMaxLineChars * 4)
            lineDone = true;
    }

    QString line() const
    {
        return QString::fromUtf8(firstLine).trimmed().left(kMaxLineChars);
    }

    QTimer *timer;
    QByteArray firstLine;
    bool lineDone = false;
    bool timedOut = false;

protected:
    // Runs in the child before the program is executed: setpgid(0, 0) puts the child in a new
    // process group whose id is its own pid.
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
    }
};

// A timeout of 0 or less becomes one second. An empty or blank command line leaves m_program
// empty, and isSet() then makes run() do nothing.
AlarmCommand::AlarmCommand(const QString &commandLine, int timeoutSeconds, QObject *parent)
    : QObject(parent), m_timeoutMs(qMax(1, timeoutSeconds) * 1000)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (!words.isEmpty()) {
        m_program = words.takeFirst();
        m_fixedArguments = words;
    }
}

AlarmCommand::~AlarmCommand()
{
    // Nothing outlives the console: a run still going is stopped.
    for (Run *run : qAsConst(m_running)) {
        // Disconnected first, so that a finished() during the wait does not reach finish() on an
        // object that is being destroyed.
        run->disconnect(this);
        run->stopGroup();
        run->waitForFinished(1000);
    }
}

void AlarmCommand::run(const QStringList &arguments)
{
    if (!isSet())
        return;
    if (m_running.size() < kMaxRunning) {
        start(arguments);
        return;
    }
    if (m_waiting.size() < kMaxQueued) {
        m_waiting.enqueue(arguments);
        return;
    }
    // Reported once: m_overflowSaid is reset only when finish() finds the queue empty. With four
    // runs going and 64 waiting, any further call is dropped.
    if (!m_overflowSaid)
        emit report(tr("Too many alarm commands wait to run: %1 is not run for this alarm.").arg(m_program), true);
    m_overflowSaid = true;
}

void AlarmCommand::start(const QStringList &arguments)
{
    auto *run = new Run(this);
    m_running.append(run);
    connect(run, &QProcess::readyRead, this, [run] { run->collect(); });
    connect(run->timer, &QTimer::timeout, this, [run] {
        run->timedOut = true;
        run->stopGroup();
    });
    // Only a failure to start is handled here; a crash or a stop on timeout ends in finished(),
    // which reports it.
    connect(run, &QProcess::errorOccurred, this, [this, run](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(run, tr("The alarm command %1 could not be started: %2").arg(m_program, run->errorString()), true);
    });
    connect(run, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, run](int exitCode, QProcess::ExitStatus status) {
                run->collect();
                const int seconds = m_timeoutMs / 1000;
                if (run->timedOut)
                    finish(run, tr("The alarm command %1 did not end within %2 s and was stopped.").arg(m_program).arg(seconds),
                           true);
                else if (status == QProcess::CrashExit)
                    finish(run, tr("The alarm command %1 ended abnormally: %2").arg(m_program, run->line()), true);
                else
                    finish(run, tr("The alarm command %1 ended with exit status %2: %3")
                                    .arg(m_program)
                                    .arg(exitCode)
                                    .arg(run->line()),
                           exitCode != 0);
            });
    // The timer starts before the process, so a program that fails to start still has its timer
    // stopped in finish().
    run->timer->start(m_timeoutMs);
    run->start(m_program, m_fixedArguments + arguments, QIODevice::ReadOnly);
}

void AlarmCommand::finish(Run *run, const QString &text, bool failure)
{
    // A run that has already left m_running has been reported, so a second call for it does
    // nothing.
    if (!m_running.removeOne(run))
        return;
    run->timer->stop();
    run->disconnect(this);
    // deleteLater() is needed because finish() is called from the run's own signals.
    run->deleteLater();
    emit report(text, failure);
    emit runEnded();
    // The freed slot goes straight to the oldest waiting call, so the running count never exceeds
    // kMaxRunning.
    if (m_waiting.isEmpty())
        m_overflowSaid = false;
    else
        start(m_waiting.dequeue());
}
