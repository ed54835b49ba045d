#pragma once

// The alarm command: a program of the laboratory (to send mail or a text
// message with its own tools) run for each raise and clear, with the rule,
// the channel, the state and the text as separate arguments after the
// configured program and fixed arguments. Never through a shell; each run
// has a time limit, after which the program and whatever it started are
// stopped. Its exit status and the first line of its output go to the
// message log; a program that does not start or does not end in time is
// said in the pane too. At most a few run at once, the others wait their
// turn in a bounded queue.

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>

class AlarmCommand : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRunning = 4;
    static constexpr int kMaxQueued = 64;
    // The first line of the output is kept up to this many characters.
    static constexpr int kMaxLineChars = 300;

    // `commandLine`: the program and its fixed arguments, split into words
    // at spaces, double quotes keeping words together (QProcess::splitCommand),
    // but never run by a shell.
    AlarmCommand(const QString &commandLine, int timeoutSeconds, QObject *parent = nullptr);
    ~AlarmCommand() override;

    bool isSet() const { return !m_program.isEmpty(); }
    QString program() const { return m_program; }
    int runningCount() const { return m_running.size(); }

    // Runs the command with `arguments` appended (or queues it).
    void run(const QStringList &arguments);

signals:
    // A line about a run: for the message log, and the pane as well when
    // `failure`.
    void report(const QString &text, bool failure);
    // A run ended (finished, failed to start or stopped).
    void runEnded();

private:
    class Run;
    void start(const QStringList &arguments);
    void finish(Run *run, const QString &text, bool failure);

    QString m_program;
    QStringList m_fixedArguments;
    int m_timeoutMs;
    QList<Run *> m_running;
    QQueue<QStringList> m_waiting;
    bool m_overflowSaid = false;
};
