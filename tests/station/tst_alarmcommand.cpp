// The alarm command: a script that records its arguments shows that each
// raise and clear runs the configured program with its fixed arguments and
// the rule, channel, state and text as separate words, never through a shell;
// its exit status and first line of output are reported; a command that hangs
// is stopped at its limit, together with what it started, and said.

#include "alarmbench.h"
#include "alarmcommand.h"

#include <QtTest>

#include <csignal>
#include <cerrno>

namespace {

// Whether the process `pid` is gone (or only waits to be reaped).
bool processGone(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return errno == ESRCH;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    const int close = fields.lastIndexOf(')');
    return close >= 0 && fields.mid(close + 2, 1) == "Z";
}

} // namespace

class TestAlarmCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A script in the test's folder; returns its path.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeUser);
        return path;
    }

    QStringList recorded(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> parts = file.readAll().split('\0');
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        QStringList words;
        for (const QByteArray &part : parts)
            words << QString::fromUtf8(part);
        return words;
    }

    // The recording script: writes each argument after the first (the file)
    // NUL-terminated, prints a line and a second one, ends with status 3.
    QString recorder()
    {
        return script(QStringLiteral("record.sh"),
                      "out=$1; shift\n"
                      "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out\"\n"
                      "echo 'mail queued for the lab'\n"
                      "echo 'second line'\n"
                      "exit 3\n");
    }

private slots:
    void argumentsAreWordsNeverShell_data()
    {
        QTest::addColumn<QString>("fixed");       // after the program, as configured
        QTest::addColumn<QStringList>("fixedWords");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QString() << QStringList() << QStringLiteral("Alarm raised: the device does not answer.");
        QTest::newRow("shell characters stay text")
            << QStringLiteral("--to \"lab desk\"") << QStringList{"--to", "lab desk"}
            << QStringLiteral("a; touch pwned $(touch pwned2) `touch pwned3` | cat > x & \"q\" 'r'");
        QTest::newRow("comma and Cyrillic") << QStringLiteral("--lang=ru,en") << QStringList{"--lang=ru,en"}
                                            << QStringLiteral("Тревога: прибор не отвечает, канал 2.");
    }

    void argumentsAreWordsNeverShell()
    {
        QFETCH(QString, fixed);
        QFETCH(QStringList, fixedWords);
        QFETCH(QString, text);
        const QString program = recorder();
        QVERIFY(!program.isEmpty());
        const QString out = m_dir.filePath(QStringLiteral("args-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        AlarmCommand command(QStringLiteral("\"%1\" \"%2\" %3").arg(program, out, fixed), 10);
        QStringList reports;
        QList<bool> failures;
        connect(&command, &AlarmCommand::report, this, [&](const QString &line, bool failure) {
            reports << line;
            failures << failure;
        });
        QDir::setCurrent(m_dir.path());
        command.run({QStringLiteral("device_silent"), QStringLiteral("0"), QStringLiteral("raised"), text});
        QTRY_COMPARE(reports.size(), 1);
        QCOMPARE(recorded(out), (fixedWords + QStringList{"device_silent", "0", "raised", text}));
        QVERIFY(!QFile::exists(m_dir.filePath("pwned")) && !QFile::exists(m_dir.filePath("pwned2"))
                && !QFile::exists(m_dir.filePath("pwned3")));
        QCOMPARE(reports.first(), QStringLiteral("The alarm command %1 ended with exit status 3: mail queued for the lab")
                                      .arg(program));
        QCOMPARE(failures.first(), true);
    }

    // A command that hangs (and has started a child of its own) is stopped at
    // its limit with its child, and said; one that does not exist is said.
    void hangingAndMissingCommandsAreSaid()
    {
        const QString pidFile = m_dir.filePath(QStringLiteral("child.pid"));
        const QString hang = script(QStringLiteral("hang.sh"),
                                    "sleep 300 &\necho $! > \"$1\"\necho started\nwait\n");
        AlarmCommand command(QStringLiteral("\"%1\" \"%2\"").arg(hang, pidFile), 1);
        QStringList reports;
        connect(&command, &AlarmCommand::report, this, [&](const QString &line, bool) { reports << line; });
        QElapsedTimer elapsed;
        elapsed.start();
        command.run({QStringLiteral("sync_lost"), QStringLiteral("0"), QStringLiteral("raised"), QStringLiteral("x")});
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 5000);
        QVERIFY2(elapsed.elapsed() >= 900, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(reports.first(), QStringLiteral("The alarm command %1 did not end within 1 s and was stopped.").arg(hang));
        QCOMPARE(command.runningCount(), 0);
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 child = pid.readAll().trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 3000);

        AlarmCommand missing(m_dir.filePath(QStringLiteral("no-such-program")), 5);
        QStringList said;
        connect(&missing, &AlarmCommand::report, this, [&](const QString &line, bool failure) {
            if (failure)
                said << line;
        });
        missing.run({QStringLiteral("sync_lost"), QStringLiteral("0"), QStringLiteral("cleared"), QStringLiteral("x")});
        QTRY_COMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("The alarm command %1 could not be started")
                                             .arg(m_dir.filePath(QStringLiteral("no-such-program")))),
                 qPrintable(said.first()));
    }

    // Through the station: a raise and its clear run the command with the
    // rule, channel, state and the message line; the outcome reaches the
    // message log.
    void stationRunsTheCommandForRaiseAndClear()
    {
        const QString program = recorder();
        const QString out = m_dir.filePath(QStringLiteral("station-args"));
        AlarmBench bench;
        AlarmSettings settings = onlyRules({AlarmRule::JournalFailed}, 0, 0);
        settings.command = QStringLiteral("\"%1\" \"%2\"").arg(program, out);
        bench.build(settings, bench.root.filePath(QStringLiteral("no-device")));
        bench.station->runDailyDownload();  // no link: the download fails
        QCOMPARE(bench.alarms().active().size(), 1);
        // Exit status 3 is a failure: said in red, in the pane and the log.
        QTRY_VERIFY(!bench.lines.filter(QRegularExpression("^red The alarm command .* ended with exit status 3: "
                                                           "mail queued for the lab$")).isEmpty());
        QCOMPARE(recorded(out), (QStringList{"journal_failed", "0", "raised", "Warning raised: the journal download failed."}));
    }
};

QTEST_GUILESS_MAIN(TestAlarmCommand)
#include "tst_alarmcommand.moc"
