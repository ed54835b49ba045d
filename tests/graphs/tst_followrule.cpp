// The follow rule: time margin, value margins with the exact-zero bound rule,
// the temperature's doubled span, visible graphs only.

#include "followrule.h"

#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(QCPRange)
Q_DECLARE_METATYPE(ValueMargin)

class TestFollowRule : public QObject
{
    Q_OBJECT

private slots:
    void valueRange_data()
    {
        QTest::addColumn<QCPRange>("data");
        QTest::addColumn<ValueMargin>("margin");
        QTest::addColumn<QCPRange>("expected");
        // span 10, centre 6
        QTest::newRow("tenth on each side") << QCPRange(2, 12) << ValueMargin::Tenth << QCPRange(1, 13);
        QTest::newRow("around zero") << QCPRange(-4, 6) << ValueMargin::Tenth << QCPRange(-5, 7);
        // lower - span/10 = 1 - 1 = 0 exactly: replaced by centre - span = 6 - 10
        QTest::newRow("lower bound exactly zero") << QCPRange(1, 11) << ValueMargin::Tenth << QCPRange(-4, 12);
        // upper + span/10 = -1 + 1 = 0 exactly: replaced by centre + span = -6 + 10
        QTest::newRow("upper bound exactly zero") << QCPRange(-11, -1) << ValueMargin::Tenth << QCPRange(-12, 4);
        QTest::newRow("data from zero keep a margin below") << QCPRange(0, 5) << ValueMargin::Tenth
                                                            << QCPRange(-0.5, 5.5);
        QTest::newRow("temperature: twice the span, centred") << QCPRange(40, 42) << ValueMargin::Doubled
                                                               << QCPRange(39, 43);
        QTest::newRow("temperature below zero") << QCPRange(-3, -1) << ValueMargin::Doubled << QCPRange(-4, 0);
    }

    void valueRange()
    {
        QFETCH(QCPRange, data);
        QFETCH(ValueMargin, margin);
        QFETCH(QCPRange, expected);
        const QCPRange shown = followValueRange(data, margin);
        QCOMPARE(shown.lower, expected.lower);
        QCOMPARE(shown.upper, expected.upper);
    }

    void timeRangeLeavesTenSecondsAtTheRight()
    {
        const QCPRange shown = followTimeRange(QCPRange(1700000000, 1700000600));
        QCOMPARE(shown.lower, 1700000000.0);
        QCOMPARE(shown.upper, 1700000610.0);
    }

    // The stability plot: logarithmic axes fit the positive data with room
    // by factors, and span two decades at least so that they get decade ticks.
    void logLog_data()
    {
        QTest::addColumn<QVector<double>>("keys");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QCPRange>("expectedKeys");
        QTest::addColumn<QCPRange>("expectedValues");
        QTest::newRow("wide") << QVector<double>{1, 10, 10000} << QVector<double>{1e-11, 1e-12, 1e-14}
                              << QCPRange(1 / 1.5, 15000) << QCPRange(0.5e-14, 2e-11);
        // [5/1.5, 120] spans 36 times: widened by sqrt(100/36) both ways.
        QTest::newRow("narrow, widened") << QVector<double>{5, 80} << QVector<double>{2e-12, 1e-13}
                                         << QCPRange(2, 200) << QCPRange(0.5e-13 / std::sqrt(1.25), 4e-12 * std::sqrt(1.25));
        // A zero has no place on a logarithmic axis and does not count.
        QTest::newRow("zero left out") << QVector<double>{1, 10, 10000} << QVector<double>{1e-11, 0, 1e-14}
                                       << QCPRange(1 / 1.5, 15000) << QCPRange(0.5e-14, 2e-11);
    }

    void logLog()
    {
        QFETCH(QVector<double>, keys);
        QFETCH(QVector<double>, values);
        QFETCH(QCPRange, expectedKeys);
        QFETCH(QCPRange, expectedValues);
        QCustomPlot plot;
        plot.addGraph()->setData(keys, values);
        QVERIFY(applyFollowRule(&plot, ValueMargin::LogLog));
        QVERIFY(qFuzzyCompare(plot.xAxis->range().lower, expectedKeys.lower));
        QVERIFY(qFuzzyCompare(plot.xAxis->range().upper, expectedKeys.upper));
        QVERIFY(qFuzzyCompare(plot.yAxis->range().lower, expectedValues.lower));
        QVERIFY(qFuzzyCompare(plot.yAxis->range().upper, expectedValues.upper));
    }

    // Hidden graphs do not count: the axes fit the visible ones.
    void onlyVisibleGraphsCount()
    {
        QCustomPlot plot;
        QCPGraph *shown = plot.addGraph();
        QCPGraph *hidden = plot.addGraph();
        shown->setData({100, 110, 120}, {2, 12, 7});
        hidden->setData({0, 500}, {-1000, 1000});
        hidden->setVisible(false);
        QVERIFY(applyFollowRule(&plot, ValueMargin::Tenth));
        QCOMPARE(plot.xAxis->range().lower, 100.0);
        QCOMPARE(plot.xAxis->range().upper, 130.0);
        QCOMPARE(plot.yAxis->range().lower, 1.0);
        QCOMPARE(plot.yAxis->range().upper, 13.0);
    }

    // With nothing visible to fit, the axes stay put however often the rule
    // runs (the margins would otherwise grow them on every sample).
    void nothingToFitLeavesTheAxes_data()
    {
        QTest::addColumn<bool>("hideTheGraph");
        QTest::addColumn<bool>("onlyNan");
        QTest::newRow("no data") << false << false;
        QTest::newRow("graph hidden") << true << false;
        QTest::newRow("only missing values") << false << true;
    }

    void nothingToFitLeavesTheAxes()
    {
        QFETCH(bool, hideTheGraph);
        QFETCH(bool, onlyNan);
        QCustomPlot plot;
        QCPGraph *graph = plot.addGraph();
        if (hideTheGraph || onlyNan)
            graph->setData({100, 110}, onlyNan ? QVector<double>{qQNaN(), qQNaN()} : QVector<double>{1, 2});
        graph->setVisible(!hideTheGraph);
        plot.xAxis->setRange(50, 60);
        plot.yAxis->setRange(-1, 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!applyFollowRule(&plot, ValueMargin::Tenth));
        QCOMPARE(plot.xAxis->range().lower, 50.0);
        QCOMPARE(plot.xAxis->range().upper, 60.0);
        QCOMPARE(plot.yAxis->range().lower, -1.0);
        QCOMPARE(plot.yAxis->range().upper, 1.0);
    }

    // Data without spread (one sample, or a constant value such as a channel
    // without signal) get a fixed span; following again and again gives the
    // same view rather than one growing with every sample.
    void constantDataGiveAStableView_data()
    {
        QTest::addColumn<ValueMargin>("margin");
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("value");
        QTest::addColumn<QCPRange>("expectedValues");
        QTest::addColumn<QCPRange>("expectedTimes");
        // 40 +/- 1 % is [39.6, 40.4]; doubled round its centre.
        QTest::newRow("one temperature sample") << ValueMargin::Doubled << 1 << 40.0 << QCPRange(39.2, 40.8)
                                                << QCPRange(990, 1010);
        QTest::newRow("constant temperature") << ValueMargin::Doubled << 50 << 40.0 << QCPRange(39.2, 40.8)
                                              << QCPRange(1000, 1255);
        // 0 +/- 1, then a tenth of the span of 2 on each side.
        QTest::newRow("channel without signal") << ValueMargin::Tenth << 50 << 0.0 << QCPRange(-1.2, 1.2)
                                                << QCPRange(1000, 1255);
        QTest::newRow("constant difference") << ValueMargin::Tenth << 3 << -5e-12 << QCPRange(-5.06e-12, -4.94e-12)
                                             << QCPRange(1000, 1020);
    }

    void constantDataGiveAStableView()
    {
        QFETCH(ValueMargin, margin);
        QFETCH(int, samples);
        QFETCH(double, value);
        QFETCH(QCPRange, expectedValues);
        QFETCH(QCPRange, expectedTimes);
        QCustomPlot plot;
        QCPGraph *graph = plot.addGraph();
        for (int i = 0; i < samples; ++i) {
            graph->addData(1000 + 5 * i, value);
            QVERIFY(applyFollowRule(&plot, margin));
        }
        for (int repeat = 0; repeat < 3; ++repeat) {
            QVERIFY(applyFollowRule(&plot, margin));
            QVERIFY(qFuzzyCompare(plot.yAxis->range().lower, expectedValues.lower));
            QVERIFY(qFuzzyCompare(plot.yAxis->range().upper, expectedValues.upper));
            QCOMPARE(plot.xAxis->range().lower, expectedTimes.lower);
            QCOMPARE(plot.xAxis->range().upper, expectedTimes.upper);
        }
    }
};

QTEST_MAIN(TestFollowRule)
#include "tst_followrule.moc"
