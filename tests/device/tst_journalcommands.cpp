// Journal download and clear, and the device information and serial number
// commands, against the simulator.

#include "linkbench.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

DeviceRequest journalInto(const QString &folder)
{
    return DeviceRequest::with(COMMAND_GET_HISTORY, request::Folder{folder});
}

DeviceRequest serialNumber(const char *number)
{
    return DeviceRequest::with(COMMAND_SET_SERIAL_NUMBER, request::SerialNumber{QString::fromLatin1(number)});
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record numbers of a journal file, in the order written.
QList<int> numbersIn(const QByteArray &file)
{
    QList<int> numbers;
    const QList<QByteArray> lines = file.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            numbers.append(lines[i].left(7).trimmed().toInt());
    }
    return numbers;
}

} // namespace

class TestJournalCommands : public QObject
{
    Q_OBJECT

private slots:
    void download_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("25, wrapped") << 25 << 25 << QStringList{"window black: History has been downloaded"};
        QTest::newRow("full table") << 810 << 810 << QStringList{"window black: History has been downloaded"};
        QTest::newRow("more than the table holds")
            << 1000 << 810
            << QStringList{"window red: The device announced 1000 journal records; the first 810 are loaded.",
                           "window black: History has been downloaded"};
        QTest::newRow("empty") << 0 << 0 << QStringList{"window black: No records in the history"};
    }

    void download()
    {
        QFETCH(int, count);
        QFETCH(int, loaded);
        LinkBench bench(QStringLiteral(R"({"journal": {"count": %1, "newest": %2}})").arg(count).arg(count / 3).toUtf8());
        QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
        QTemporaryDir folder;
        QSignalSpy announced(&bench.link(), &DeviceLink::journalAnnounced);
        QSignalSpy progress(&bench.link(), &DeviceLink::journalProgress);
        QSignalSpy ready(&bench.link(), &DeviceLink::journalSaved);

        const QStringList frames = bench.run(journalInto(folder.path()));
        QCOMPARE(frames.count("G00"), 1);
        QCOMPARE(frames.count("G-0"), loaded);
        QTEST(bench.messages(), "messages");
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toInt(), loaded);
        QCOMPARE(progress.count(), loaded);
        if (loaded == 0) {
            QCOMPARE(ready.count(), 0);
            QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
            return;
        }
        QCOMPARE(progress.last().first().toInt(), loaded);
        QCOMPARE(ready.count(), 1);
        const QString name = ready.first().first().toString();
        QVERIFY(name.startsWith(folder.path() + "//"));
        const QByteArray file = readAll(name);
        QVERIFY(file.startsWith("Number Date and time"));
        // Written from record 1 backwards around the table: the simulator's
        // journal reads 1, 2, 3 ... that way.
        QList<int> expected;
        for (int n = 1; n <= loaded; ++n)
            expected.append(n);
        if (count <= 810)
            QCOMPARE(numbersIn(file), expected);
        else
            QCOMPARE(numbersIn(file).size(), loaded);
    }

    // The link goes in the middle of a download: the requests can no longer
    // be written (the port is gone), or the device stops answering. The
    // download still reaches its announced count, so the page finishes, and
    // says how many records are missing; a silent device is not asked for
    // the whole rest of the table.
    void linkLostMidDownload_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<int>("maxRequests");  // record requests on the line
        QTest::newRow("requests cannot be written") << "port closed" << 5;
        QTest::newRow("device falls silent") << "silent" << 10;
    }

    void linkLostMidDownload()
    {
        QFETCH(QString, loss);
        QFETCH(int, maxRequests);
        LinkBench bench(R"({"journal": {"count": 25, "newest": 8}})");
        QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
        QTemporaryDir folder;
        QSignalSpy progress(&bench.link(), &DeviceLink::journalProgress);
        QSignalSpy ready(&bench.link(), &DeviceLink::journalSaved);
        QObject::connect(&bench.link(), &DeviceLink::journalProgress, [&](int done) {
            if (done != 5)
                return;
            if (loss == "silent")
                QVERIFY(bench.fault("G-0", "silent"));
            else
                bench.link().closePort();
        });

        const QStringList frames = bench.run(journalInto(folder.path()));
        QVERIFY2(frames.count("G-0") <= maxRequests, qPrintable(frames.join(' ')));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().first().toInt(), 25);
        QVERIFY2(bench.messages().contains("window red: 20 of 25 journal records did not arrive and are missing from the file."),
                 qPrintable(bench.messages().join('\n')));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(numbersIn(readAll(ready.first().first().toString())).size(), 5);
    }

    // From the third record on every reply comes 150 ms after the wait: each
    // would turn up in the next record's wait, a whole frame of the same
    // request. A record that did not come in its own wait is missing; its
    // late reply never stands for the record asked next.
    void lateRecordsAreMissingNotShifted()
    {
        LinkBench bench(R"({"journal": {"count": 6, "newest": 2}})");
        QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
        QTemporaryDir folder;
        QSignalSpy ready(&bench.link(), &DeviceLink::journalSaved);
        const int lateMs = LinkBench::CommandSleeps * SerialExchange::kStepMs + 150;
        QObject::connect(&bench.link(), &DeviceLink::journalProgress, [&](int done) {
            if (done == 2)
                QVERIFY(bench.fault("G-0", QStringLiteral("late:%1").arg(lateMs)));
        });

        const QStringList frames = bench.run(journalInto(folder.path()));
        QCOMPARE(frames.count("G-0"), 6);
        QVERIFY2(bench.messages().contains("window red: 4 of 6 journal records did not arrive and are missing from the file."),
                 qPrintable(bench.messages().join('\n')));
        QCOMPARE(ready.count(), 1);
        // Only the two records that came in time: the simulated table sends
        // records 3 and 2 first.
        QCOMPARE(numbersIn(readAll(ready.first().first().toString())), (QList<int>{3, 2}));
    }

    void failedFirstExchange()
    {
        LinkBench bench;
        QVERIFY(bench.ok());
        QVERIFY(bench.fault("G00", "silent"));
        QSignalSpy announced(&bench.link(), &DeviceLink::journalAnnounced);
        QSignalSpy failed(&bench.link(), &DeviceLink::journalFailed);
        QTemporaryDir folder;
        bench.run(journalInto(folder.path()));
        QCOMPARE(bench.messages(), QStringList{"window red: Loading failed!"});
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toInt(), 0);
        QCOMPARE(failed.count(), 1);
    }

    void clear_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("cleared") << "none" << "window black: History cleared successfully";
        QTest::newRow("no reply") << "silent" << "window red: Clear history failed!";
        QTest::newRow("bad CRC") << "badcrc" << "window red: Clear history failed!";
        QTest::newRow("wrong echo") << "badecho" << "window red: Clear history failed!";
    }

    void clear()
    {
        QFETCH(QString, fault);
        LinkBench bench;
        QVERIFY(bench.ok());
        QVERIFY(bench.fault("G!0", fault));
        QCOMPARE(bench.run(COMMAND_CLEAR_HISTORY), QStringList{"G!0"});
        QTEST(bench.messages().value(0), "message");
        if (fault == "none") { // the next download finds nothing
            QVERIFY(bench.fault("G!0", "none"));
            bench.clearRecords();
            QTemporaryDir folder;
            bench.run(journalInto(folder.path()));
            QCOMPARE(bench.messages(), QStringList{"window black: No records in the history"});
        }
    }

    void deviceInformationAndSerialNumber()
    {
        LinkBench bench;
        QVERIFY(bench.ok());
        QSignalSpy info(&bench.link(), &DeviceLink::deviceInfoRead);
        QSignalSpy title(&bench.link(), &DeviceLink::portEntryChanged);
        QCOMPARE(bench.run(COMMAND_GET_DEVICE_INFO), QStringList{"7N0"});
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.first().at(0).value<DeviceInfo>().serialNumber, QStringLiteral("123 45"));

        QCOMPARE(bench.run(serialNumber("123 46")), QStringList{"x"});
        QCOMPARE(bench.lastFrames().first().bytes.toHex(' '), QByteArray("01 78 31 32 33 20 34 36 46 ba 00 00"));
        QCOMPARE(bench.messages().last(), QStringLiteral("debug black: Serial number change command was successfully applied"));
        bench.run(COMMAND_GET_DEVICE_INFO);
        QCOMPARE(info.last().at(0).value<DeviceInfo>().serialNumber, QStringLiteral("123 46"));
        QCOMPARE(title.count(), 2);
        QVERIFY(title.last().first().toString().endsWith("123 46"));
    }

    void deviceInformationFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no reply") << "silent" << QStringList{};
        QTest::newRow("bad CRC") << "badcrc" << QStringList{};
        QTest::newRow("no start byte") << "badstart" << QStringList{"debug red: no 0x01 at start"};
    }

    void deviceInformationFaults()
    {
        QFETCH(QString, fault);
        LinkBench bench;
        QVERIFY(bench.ok());
        QVERIFY(bench.fault("7N0", fault));
        QSignalSpy info(&bench.link(), &DeviceLink::deviceInfoRead);
        bench.run(COMMAND_GET_DEVICE_INFO);
        QCOMPARE(info.count(), 0);
        QTEST(bench.messages(), "messages");
    }

    void serialNumberFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("17 bytes") << "short:1";
        QTest::newRow("no reply") << "silent";
        QTest::newRow("bad CRC") << "badcrc";
        QTest::newRow("wrong echo") << "badecho";
    }

    void serialNumberFailures()
    {
        QFETCH(QString, fault);
        LinkBench bench;
        QVERIFY(bench.ok());
        QVERIFY(bench.fault("x", fault));
        bench.run(serialNumber("123 46"));
        QCOMPARE(bench.messages(), QStringList{"debug red: Serial number change command has failed!"});
    }
};

QTEST_GUILESS_MAIN(TestJournalCommands)
#include "tst_journalcommands.moc"
