// `quelmar --headless` as a service manager runs it: started without a
// display, stopped with SIGTERM, its files written; the refusals (no port to
// poll, a port another console owns) and the port's lock that goes with its
// process; and the same files as the windowed console writes.

#include "headlessprocess.h"
#include "simprocess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>
#include <csignal>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first file of a folder, whole.
QByteArray firstFile(const QString &folder)
{
    const QStringList files = filesIn(folder);
    return files.isEmpty() ? QByteArray() : readAll(folder + QLatin1Char('/') + files.first());
}

QVariantMap serviceKeys(const SimProcess &sim)
{
    return {{"Settings/COM", sim.linkPath()}, {"Settings/AnalyseAtStart", 0}};
}

// The message log's texts without their times.
QStringList loggedTexts(const QByteArray &log)
{
    QStringList texts;
    for (const QByteArray &line : log.split('\n')) {
        if (!line.isEmpty())
            texts.append(QString::fromUtf8(line.mid(9)));
    }
    return texts;
}

} // namespace

class TestHeadless : public QObject
{
    Q_OBJECT

private slots:
    void runsAsAServiceAndStopsOnSigterm()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        HeadlessProcess service;
        QVariantMap keys = serviceKeys(sim);
        keys.insert("Signal_names/Channel_1", "Hydrogen maser");
        QCOMPARE(service.prepare(keys), QString());
        QVERIFY(service.start());
        QVERIFY2(service.waitForError("Connected to", 10000), qPrintable(service.errorText()));
        // A sample reaches the day's data file.
        QTRY_VERIFY_WITH_TIMEOUT(firstFile(service.rootPath("data")).count('\n') >= 2, 15000);

        // No window system: no platform plugin in the process.
        const QByteArray maps = readAll(QStringLiteral("/proc/%1/maps").arg(service.processId()));
        QVERIFY(maps.contains("libQt5Core"));
        QVERIFY2(!maps.contains("/platforms/") && !maps.contains("XcbQpa"), "a platform plugin was loaded");

        QCOMPARE(service.terminate(), 0);

        // The message log from start to end, the parameter log, the data file.
        const QStringList logged = loggedTexts(firstFile(service.rootPath("log")));
        QCOMPARE(logged.value(0), QStringLiteral("Program started."));
        QVERIFY2(logged.filter(QRegularExpression("^Connected to ")).size() == 1, qPrintable(logged.join('\n')));
        QCOMPARE(logged.last(), QStringLiteral("Program is closed."));
        // The parameter log's header (its rows come once a minute).
        QVERIFY(firstFile(service.rootPath("log/Parameters")).startsWith("Time "));

        // Every message on standard error, one line each with its level.
        const QStringList lines = service.errorText().split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.filter(QRegularExpression("^info: Connected to ")).size() == 1);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith("info: ") || line.startsWith("error: "), qPrintable(line));

        // The configuration was written back, with what it held.
        QSettings written(service.configPath(), QSettings::IniFormat);
        QCOMPARE(written.value("Settings/COM").toString(), sim.linkPath());
        QCOMPARE(written.value("Signal_names/Channel_1").toString(), QStringLiteral("Hydrogen maser"));
        QCOMPARE(written.value("Settings/Language").toString(), QStringLiteral("EN"));
    }

    void refusesWithoutAPortToPoll()
    {
        HeadlessProcess service;
        QCOMPARE(service.prepare({{"Settings/COM", ""}, {"Settings/AnalyseAtStart", 0}}), QString());
        QVERIFY(service.start());
        QVERIFY(service.process().state() == QProcess::NotRunning || service.process().waitForFinished(10000));
        QCOMPARE(service.process().exitCode(), 1);
        QVERIFY2(service.errorText().contains("error: The configuration ")
                     && service.errorText().contains("names no port"),
                 qPrintable(service.errorText()));
        // Nothing ran: no message log was begun.
        QVERIFY(filesIn(service.rootPath("log")).isEmpty());
    }

    void secondInstanceOnThePortRefuses_data()
    {
        QTest::addColumn<bool>("windowed");
        QTest::newRow("a second service") << false;
        QTest::newRow("the windowed console") << true;
    }

    void secondInstanceOnThePortRefuses()
    {
        QFETCH(bool, windowed);
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        HeadlessProcess first;
        QCOMPARE(first.prepare(serviceKeys(sim)), QString());
        QVERIFY(first.start());
        QVERIFY2(first.waitForError("Connected to", 10000), qPrintable(first.errorText()));

        HeadlessProcess second;
        QCOMPARE(second.prepare(serviceKeys(sim)), QString());
        QVERIFY(windowed ? second.startWindowed() : second.start());
        const QString refusal = QStringLiteral("is in use by another Quelmar (process %1 ").arg(first.processId());
        QVERIFY2(second.waitForError(refusal, 10000), qPrintable(second.errorText()));
        if (windowed) {
            // The refusal is a message box as well; the test closes it.
            second.process().kill();
        } else {
            QVERIFY(second.process().state() == QProcess::NotRunning || second.process().waitForFinished(5000));
            QCOMPARE(second.process().exitCode(), 1);
        }
        QVERIFY(!second.errorText().contains("Connected to"));
        QCOMPARE(first.terminate(), 0);
    }

    // A console that was killed leaves its lock behind, and the next one
    // takes the port all the same.
    void lockGoesWithItsProcess()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        HeadlessProcess killed;
        QCOMPARE(killed.prepare(serviceKeys(sim)), QString());
        QVERIFY(killed.start());
        QVERIFY2(killed.waitForError("Connected to", 10000), qPrintable(killed.errorText()));
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.process().waitForFinished(5000));

        HeadlessProcess next;
        QCOMPARE(next.prepare(serviceKeys(sim)), QString());
        QVERIFY(next.start());
        QVERIFY2(next.waitForError("Connected to", 10000), qPrintable(next.errorText()));
        QCOMPARE(next.terminate(), 0);
    }

    // The service writes the windowed console's message log, parameter log
    // and data file, line for line apart from the times.
    void writesTheFilesOfTheWindowedConsole()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QByteArray messageLogs[2];
        QByteArray parameterLogs[2];
        QByteArray dataFiles[2];
        for (int windowed = 0; windowed < 2; ++windowed) {
            HeadlessProcess console;
            QCOMPARE(console.prepare(serviceKeys(sim)), QString());
            QVERIFY(windowed ? console.startWindowed() : console.start());
            QTRY_VERIFY_WITH_TIMEOUT(firstFile(console.rootPath("data")).count('\n') >= 2, 20000);
            QCOMPARE(console.terminate(), 0);
            messageLogs[windowed] = firstFile(console.rootPath("log"));
            parameterLogs[windowed] = firstFile(console.rootPath("log/Parameters"));
            dataFiles[windowed] = firstFile(console.rootPath("data"));
        }
        // The folder lines name each run's own folder.
        const auto texts = [](const QByteArray &log) {
            return loggedTexts(log).join('\n').replace(QRegularExpression("/[^ ]*/"), "ROOT/");
        };
        QCOMPARE(texts(messageLogs[0]), texts(messageLogs[1]));
        // Header and row layout; the values are the device's of the moment.
        for (const QByteArray *files : {parameterLogs, dataFiles}) {
            const QList<QByteArray> service = files[0].split('\n');
            const QList<QByteArray> windowedRows = files[1].split('\n');
            QCOMPARE(service.value(0), windowedRows.value(0));
            QCOMPARE(service.value(1).size(), windowedRows.value(1).size());
        }
    }
};

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
