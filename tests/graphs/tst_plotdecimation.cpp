// What a time plot draws of a long series: few points, every bucket's
// extremes, the exact extent, breaks at gaps and NaN values, the shown range
// cut finely, and a short series drawn whole.

#include "plotdecimation.h"

#include <QtTest>
#include <cmath>
#include <random>

namespace {

// `rows` samples one second apart with a gap (of an hour) after `gapAt`,
// column 1 random, with a spike at `spikeAt`.
History::Data series(std::size_t rows, std::size_t gapAt, std::size_t spikeAt)
{
    History::Data data;
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0, 1);
    for (std::size_t r = 0; r < rows; ++r) {
        data.time.push_back(double(r) + (r >= gapAt ? 3600.0 : 0.0));
        for (auto &column : data.columns)
            column.push_back(noise(random));
        if (r == spikeAt)
            data.columns[1].back() = 100;
    }
    data.segments = {{0, gapAt, 1}, {gapAt, rows, 1}};
    return data;
}

struct Drawn {
    QVector<double> keys;
    QVector<double> values;

    int gaps() const { return int(std::count_if(values.cbegin(), values.cend(), [](double v) { return std::isnan(v); })); }
    double max() const
    {
        double m = -1e300;
        for (double v : values)
            if (!std::isnan(v))
                m = std::max(m, v);
        return m;
    }
    double min() const
    {
        double m = 1e300;
        for (double v : values)
            if (!std::isnan(v))
                m = std::min(m, v);
        return m;
    }
};

} // namespace

class TestPlotDecimation : public QObject
{
    Q_OBJECT

private slots:
    void shortSeriesIsDrawnWhole()
    {
        const History::Data data = series(20, 12, 3);
        const DecimatedSeries decimated(data, 1, 100);
        Drawn d;
        decimated.pointsFor(0, 4000, &d.keys, &d.values);
        QCOMPARE(d.keys.size(), 21);  // 20 samples and the gap
        QCOMPARE(d.gaps(), 1);
        QCOMPARE(d.keys.at(12), (11.0 + 3612.0) / 2);
        QCOMPARE(d.values.at(3), 100.0);
        QCOMPARE(d.values.at(13), double(data.columns[1][12]));
    }

    void longSeriesKeepsExtremesAndExtent()
    {
        const History::Data data = series(200000, 150000, 123457);
        const DecimatedSeries decimated(data, 1, 500);
        Drawn d;
        decimated.coarsePoints(&d.keys, &d.values);
        QVERIFY2(d.keys.size() <= 4 * 502 + 1, qPrintable(QString::number(d.keys.size())));
        QVERIFY(std::is_sorted(d.keys.cbegin(), d.keys.cend()));
        QCOMPARE(d.keys.front(), data.time.front());
        QCOMPARE(d.keys.back(), data.time.back());
        QCOMPARE(d.max(), 100.0);
        QCOMPARE(d.min(), double(*std::min_element(data.columns[1].cbegin(), data.columns[1].cend())));
        QCOMPARE(d.gaps(), 1);
    }

    // Zoomed in: the shown range is cut finely, what lies outside stays
    // coarse but is there (to drag into view, and for the fit).
    void shownRangeIsFine()
    {
        const History::Data data = series(200000, 150000, 123457);
        const DecimatedSeries decimated(data, 1, 500);
        Drawn d;
        decimated.pointsFor(1000, 1500, &d.keys, &d.values);
        QVERIFY(std::is_sorted(d.keys.cbegin(), d.keys.cend()));
        // 501 samples in 500 buckets of one second: all of them drawn.
        int inside = 0;
        for (double key : d.keys)
            inside += key >= 1000 && key <= 1500;
        QCOMPARE(inside, 501);
        QVERIFY(d.keys.size() < 501 + 4 * 502 + 10);
        QCOMPARE(d.keys.front(), data.time.front());
        QCOMPARE(d.keys.back(), data.time.back());
        QCOMPARE(d.max(), 100.0);
        QCOMPARE(d.gaps(), 1);

        // The range over the gap: the break is still there, once.
        decimated.pointsFor(149000, 151000 + 3600, &d.keys, &d.values);
        QCOMPARE(d.gaps(), 1);
        QVERIFY(std::is_sorted(d.keys.cbegin(), d.keys.cend()));
    }

    // A missing value breaks the line where it is.
    void nanBreaksTheLine()
    {
        History::Data data = series(10, 10, 99);
        data.segments = {{0, 10, 1}};
        data.columns[2][4] = std::numeric_limits<float>::quiet_NaN();
        const DecimatedSeries decimated(data, 2, 100);
        Drawn d;
        decimated.coarsePoints(&d.keys, &d.values);
        QCOMPARE(d.keys.size(), 10);
        QVERIFY(std::isnan(d.values.at(4)));
        QCOMPARE(d.keys.at(4), 4.0);
    }

    void emptySeries()
    {
        const History::Data data;
        const DecimatedSeries decimated(data, 0, 100);
        Drawn d;
        decimated.pointsFor(0, 10, &d.keys, &d.values);
        QVERIFY(d.keys.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlotDecimation)
#include "tst_plotdecimation.moc"
