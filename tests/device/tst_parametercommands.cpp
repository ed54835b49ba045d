// The AVE reads and the temperature and voltage readings against the
// simulator: what a read keeps and tells, what the graphs get for channels
// without signal or without a fresh record, and readings out of range.

#include "linkbench.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

class TestParameterCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QList<double>>(); }
    void aveReads_data();
    void aveReads();
    void temperatureFeedsTheGraphs_data();
    void temperatureFeedsTheGraphs();
    void samplesNeverRepeatFrequencyDifferences();
    void readingsOutsideTheirRangeAreRefused_data();
    void readingsOutsideTheirRangeAreRefused();
};

void TestParameterCommands::aveReads_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("debugLevel");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("18 values, quiet") << 18 << 0 << QStringList{};
    QTest::newRow("18 values, told")
        << 18 << 1
        << QStringList{"debug blue: Get AVE command was successfully applied", "debug blue: AVE 0 3e-10",
                       "debug blue: AVE 1 0", "debug blue: AVE 2 -1e-12", "debug blue: AVE 3 5e-11"};
    QTest::newRow("19 permission, quiet") << 19 << 0 << QStringList{};
    QTest::newRow("19 permission, told")
        << 19 << 1 << QStringList{"debug blue: Read AVE permission command was successfully applied"};
}

void TestParameterCommands::aveReads()
{
    QFETCH(int, command);
    QFETCH(int, debugLevel);
    QFETCH(QStringList, messages);

    LinkBench bench(R"({"ave": [3e-10, 0, -1e-12, 5e-11], "aveEnabled": true})");
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    bench.link().setDebugLevel(debugLevel);
    bench.run(command);
    QCOMPARE(bench.messages(), messages);

    // Each read reports what it read, and only that.
    const AveReading ave = bench.lastAve();
    if (command == COMMAND_GET_AVE) {
        const float expected[4] = {3e-10f, 0.0f, -1e-12f, 5e-11f};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ave.values[std::size_t(i)], expected[i]);
        QCOMPARE(bench.lastAvePermission(), false);
    } else {
        QCOMPARE(bench.lastAvePermission(), true);
        QCOMPARE(ave.values[0], 0.0f);
    }
}

void TestParameterCommands::temperatureFeedsTheGraphs_data()
{
    QTest::addColumn<QVector<int>>("stat");
    QTest::addColumn<QList<double>>("rfd");
    QTest::addColumn<QList<double>>("rfdeg");

    QTest::newRow("every channel with signal")
        << QVector<int>{3, 11, 5, 1} << QList<double>{1, 2, 3, 4} << QList<double>{-1, -2, -3, -4};
    QTest::newRow("channel 3 without signal")
        << QVector<int>{3, 11, 0, 1} << QList<double>{1, 2, 0, 4} << QList<double>{-1, -2, 0, -4};
    QTest::newRow("no signal at all")
        << QVector<int>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0};
}

// The temperature first, then the same temperature with the channels' rfd and
// rfdeg from the ADJ_STATE record read just before.
void TestParameterCommands::temperatureFeedsTheGraphs()
{
    QFETCH(QVector<int>, stat);
    QFETCH(QList<double>, rfd);
    QFETCH(QList<double>, rfdeg);

    LinkBench bench(R"({"temperature": 38.25, "rfd": [1, 2, 3, 4], "rfdeg": [-1, -2, -3, -4]})");
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    DeviceLink &link = bench.link();
    QVERIFY(bench.setChannelCodes(stat));
    QCOMPARE(link.readStatusRecord(DeviceLink::StatusRecord::AdjState), 1);
    bench.clearRecords();
    QSignalSpy temperature(&link, &DeviceLink::temperatureRead);
    QSignalSpy graphs(&link, &DeviceLink::graphSample);

    QCOMPARE(bench.run(COMMAND_GET_TEMPERATURE), QStringList{"680"});
    QCOMPARE(bench.notifications().size(), 2);
    QVERIFY(bench.notifications().at(0).startsWith("temperatureRead("));
    QCOMPARE(temperature.count(), 1);
    QCOMPARE(graphs.count(), 1);
    const double t = temperature.at(0).at(0).toDouble();
    QVERIFY2(qAbs(t - 38.25) < 0.31, qPrintable(QString::number(t)));  // drifts a little
    QCOMPARE(graphs.at(0).at(0).toDouble(), t);
    QCOMPARE(graphs.at(0).at(1).value<QList<double>>(), rfd);
    QCOMPARE(graphs.at(0).at(2).value<QList<double>>(), rfdeg);
}

// A sample carries the channels' frequency differences only when a status
// read brought them since the previous sample, and never across a silence:
// otherwise they are left out (NaN), never repeated. The temperature is the
// reply's own.
void TestParameterCommands::samplesNeverRepeatFrequencyDifferences()
{
    LinkBench bench(R"({"rfd": [1, 2, 3, 4], "rfdeg": [-1, -2, -3, -4]})");
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    DeviceLink &link = bench.link();
    QVERIFY(bench.setChannelCodes({3, 11, 12, 13}));
    QList<QList<double>> samples; // rfd of each sample, the temperature last
    QObject::connect(&link, &DeviceLink::graphSample, [&samples](double t, const QList<double> &rfd) {
        samples.append(rfd + QList<double>{t});
    });
    const auto nothingRead = [](const QList<double> &sample) {
        return std::all_of(sample.begin(), sample.end() - 1, [](double v) { return qIsNaN(v); })
            && !qIsNaN(sample.last());
    };
    const QList<double> first{1, 2, 3, 4};
    const QList<double> second{5, 6, 7, 8};

    QCOMPARE(link.readStatusRecord(DeviceLink::StatusRecord::AdjState), 1);
    bench.run(COMMAND_GET_TEMPERATURE);
    QCOMPARE(samples.last().mid(0, 4), first);
    // No record read since: nothing of the channels.
    bench.run(COMMAND_GET_TEMPERATURE);
    QVERIFY(nothingRead(samples.last()));

    // A record, then a silence (any status read unanswered), then the
    // temperature answered before the next record: as after an outage.
    QVERIFY(bench.sim().control(R"(set {"rfd": [5, 6, 7, 8]})"));
    QCOMPARE(link.readStatusRecord(DeviceLink::StatusRecord::AdjState), 1);
    QVERIFY(bench.fault("P10", "silent"));
    QCOMPARE(link.readStatusRecord(DeviceLink::StatusRecord::Detect), 0);
    QVERIFY(bench.fault("P10", "none"));
    bench.run(COMMAND_GET_TEMPERATURE);
    QVERIFY(nothingRead(samples.last()));
    // ADJ_STATE itself unanswered.
    QVERIFY(bench.fault("PA0", "silent"));
    QCOMPARE(link.readStatusRecord(DeviceLink::StatusRecord::AdjState), 0);
    bench.run(COMMAND_GET_TEMPERATURE);
    QVERIFY(nothingRead(samples.last()));

    QVERIFY(bench.fault("PA0", "none"));
    QCOMPARE(link.readStatusRecord(DeviceLink::StatusRecord::AdjState), 1);
    bench.run(COMMAND_GET_TEMPERATURE);
    QCOMPARE(samples.last().mid(0, 4), second);
    QCOMPARE(samples.size(), 5);
}

// A reading outside what the device can measure (bytes that were not meant
// for it) is refused with a line, and feeds neither the window nor the graphs.
void TestParameterCommands::readingsOutsideTheirRangeAreRefused_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("line");
    QTest::newRow("temperature of a DAC reply") << R"({"temperature": 8.62357e9})" << int(COMMAND_GET_TEMPERATURE)
                                                << "debug red: The device reported a temperature of 8.62357e+09 °C, "
                                                   "outside what it can measure (-55 to 125 °C): the reading is not used.";
    QTest::newRow("temperature below the range") << R"({"temperature": -80})" << int(COMMAND_GET_TEMPERATURE)
                                                 << "debug red: The device reported a temperature of -80* °C*";
    QTest::newRow("voltage") << R"({"voltage": 230})" << int(COMMAND_GET_VOLTAGE)
                             << "debug red: The device reported a voltage of 230* V, outside what it can measure (-60 "
                                "to 60 V): the reading is not used.";
}

void TestParameterCommands::readingsOutsideTheirRangeAreRefused()
{
    QFETCH(QString, state);
    QFETCH(int, command);
    QFETCH(QString, line);
    LinkBench bench(state.toUtf8());
    QVERIFY2(bench.ok(), qPrintable(bench.errorString()));
    bench.run(command);
    QCOMPARE(bench.notifications(), QStringList());
    QCOMPARE(bench.messages().size(), 1);
    const QString said = bench.messages().first();
    // '*' stands for any text (the slow swing of the simulated readings).
    QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(line)).match(said).hasMatch(),
             qPrintable(said));
}

QTEST_GUILESS_MAIN(TestParameterCommands)
#include "tst_parametercommands.moc"
