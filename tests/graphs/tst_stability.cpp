// Allan deviation and modified Allan deviation: exact results of simple
// series, the fast sums against the formulas term by term, the slopes of
// generated noise, gaps (pooled by segment, never bridged), precision under
// a long drift, the octave factors, and the analysis of a range read from
// the data files.

#include "jobcontrol.h"
#include "stability.h"
#include "stabilityanalysis.h"

#include <QtTest>
#include <cmath>
#include <random>

using Stability::FrequencySeries;
using Series = QVector<double>;
Q_DECLARE_METATYPE(Series)

namespace {

// The published estimators from the phase x_k = tau0 * (y_0 + ... + y_(k-1)),
// term by term: O(n * m), for comparison only.
struct Reference {
    double adev;
    double mdev;
};

Reference reference(const Series &y, double tau0, int m)
{
    std::vector<long double> x(std::size_t(y.size()) + 1, 0);
    for (int i = 0; i < y.size(); ++i)
        x[std::size_t(i) + 1] = x[std::size_t(i)] + (long double)tau0 * y[i];
    const long double tau = (long double)m * tau0;
    const int n = int(x.size());  // phase points
    long double adev = 0;
    for (int i = 0; i + 2 * m < n; ++i) {
        const long double d = x[i + 2 * m] - 2 * x[i + m] + x[i];
        adev += d * d;
    }
    adev /= 2 * tau * tau * (n - 2 * m);
    long double mdev = 0;
    for (int j = 0; j + 3 * m <= n; ++j) {
        long double inner = 0;
        for (int i = j; i < j + m; ++i)
            inner += x[i + 2 * m] - 2 * x[i + m] + x[i];
        mdev += inner * inner;
    }
    mdev /= 2 * (long double)m * m * tau * tau * (n - 3 * m + 1);
    return {double(std::sqrt(adev)), double(std::sqrt(mdev))};
}

FrequencySeries seriesOf(const Series &y, double tau0 = 1)
{
    FrequencySeries series(tau0);
    series.addSegment(y.constData(), std::size_t(y.size()));
    return series;
}

std::vector<Stability::Point> allOctaves(const FrequencySeries &series, double span)
{
    std::vector<Stability::Point> points;
    for (std::int64_t m : Stability::octaveFactors(series.tau0(), span))
        points.push_back(series.at(m));
    return points;
}

bool close(double a, double b, double relative)
{
    return std::fabs(a - b) <= relative * std::fabs(b);
}

} // namespace

class TestStability : public QObject
{
    Q_OBJECT

private slots:
    // Series whose deviations are known in closed form.
    void exactResults_data()
    {
        QTest::addColumn<Series>("y");
        QTest::addColumn<double>("tau0");
        QTest::addColumn<int>("m");
        QTest::addColumn<double>("adev");
        QTest::addColumn<double>("mdev");

        const double a = 3e-12;
        Series alternating;
        for (int i = 0; i < 1000; ++i)
            alternating << (i % 2 ? -a : a);
        // +a, -a, ...: the mean of two samples is 0, so only m = 1 sees it.
        QTest::newRow("alternating, m = 1") << alternating << 5.0 << 1 << a * std::sqrt(2.0) << a * std::sqrt(2.0);
        QTest::newRow("alternating, m = 2") << alternating << 5.0 << 2 << 0.0 << 0.0;

        const double d = -2e-15;
        Series drift;
        for (int i = 0; i < 1000; ++i)
            drift << 1e-11 + d * i;
        // A linear frequency drift of d per sample: both are |d| m / sqrt(2).
        for (int m : {1, 2, 4, 8, 64})
            QTest::newRow(qPrintable(QStringLiteral("drift, m = %1").arg(m)))
                << drift << 1.0 << m << std::fabs(d) * m / std::sqrt(2.0) << std::fabs(d) * m / std::sqrt(2.0);

        QTest::newRow("constant") << Series(500, 4.2e-13) << 1.0 << 4 << 0.0 << 0.0;
    }

    void exactResults()
    {
        QFETCH(Series, y);
        QFETCH(double, tau0);
        QFETCH(int, m);
        QFETCH(double, adev);
        QFETCH(double, mdev);
        const Stability::Point point = seriesOf(y, tau0).at(m);
        QCOMPARE(point.factor, std::int64_t(m));
        QCOMPARE(point.tau, m * tau0);
        QVERIFY2(std::fabs(point.adev.deviation - adev) <= 1e-9 * std::fabs(adev) + 1e-25,
                 qPrintable(QString::number(point.adev.deviation, 'g', 17)));
        QVERIFY2(std::fabs(point.mdev.deviation - mdev) <= 1e-9 * std::fabs(mdev) + 1e-25,
                 qPrintable(QString::number(point.mdev.deviation, 'g', 17)));
        // n + 1 - 2m and n + 2 - 3m terms.
        QCOMPARE(point.adev.terms, std::int64_t(y.size() + 1 - 2 * m));
        QCOMPARE(point.mdev.terms, std::int64_t(y.size() + 2 - 3 * m));
        QCOMPARE(point.adev.error, point.adev.deviation / std::sqrt(double(point.adev.terms)));
    }

    // The running sums give what the formulas give term by term.
    void matchesTheFormulas()
    {
        std::mt19937_64 random(7);
        std::normal_distribution<double> noise(0, 1e-12);
        Series y;
        double walk = 0;
        for (int i = 0; i < 3000; ++i) {
            walk += noise(random) / 10;
            y << 5e-12 + walk + noise(random) + 1e-16 * i;
        }
        const FrequencySeries series = seriesOf(y, 10);
        for (int m : {1, 2, 3, 7, 16, 100, 333, 999, 1000}) {
            const Stability::Point point = series.at(m);
            const Reference expected = reference(y, 10, m);
            QVERIFY2(close(point.adev.deviation, expected.adev, 1e-9), qPrintable(QString::number(m)));
            if (3 * m <= y.size() + 1)
                QVERIFY2(close(point.mdev.deviation, expected.mdev, 1e-9), qPrintable(QString::number(m)));
        }
    }

    // Too short a series for a tau gives no term, not a number.
    void tooShortForTau()
    {
        const Series y{1, 2, 3, 4, 5};
        const Stability::Point twoM = seriesOf(y).at(3);
        QCOMPARE(twoM.adev.terms, std::int64_t(0));
        QVERIFY(std::isnan(twoM.adev.deviation));
        const Stability::Point mdevOnly = seriesOf(y).at(2);
        QCOMPARE(mdevOnly.adev.terms, std::int64_t(2));
        QCOMPARE(mdevOnly.mdev.terms, std::int64_t(1));
    }

    // White frequency noise: ADEV falls as tau^-1/2. White phase noise:
    // MDEV falls as tau^-3/2.
    void noiseSlopes()
    {
        std::mt19937_64 random(20240309);
        std::normal_distribution<double> noise(0, 1e-12);
        Series whiteFm;
        for (int i = 0; i < (1 << 16); ++i)
            whiteFm << noise(random);
        const FrequencySeries fm = seriesOf(whiteFm);
        const double fmSlope = Stability::logLogSlope(allOctaves(fm, whiteFm.size()), false);
        QVERIFY2(std::fabs(fmSlope + 0.5) <= 0.05, qPrintable(QString::number(fmSlope)));

        Series phase;
        for (int i = 0; i <= (1 << 16); ++i)
            phase << noise(random);
        Series whitePm;
        for (int i = 0; i + 1 < phase.size(); ++i)
            whitePm << phase[i + 1] - phase[i];
        const FrequencySeries pm = seriesOf(whitePm);
        const double pmSlope = Stability::logLogSlope(allOctaves(pm, whitePm.size()), true);
        QVERIFY2(std::fabs(pmSlope + 1.5) <= 0.1, qPrintable(QString::number(pmSlope)));
    }

    // Two segments are pooled term by term; bridging them would be another,
    // wrong, number. A NaN splits a segment the same way.
    void gapsAreNotBridged()
    {
        std::mt19937_64 random(11);
        std::normal_distribution<double> noise(0, 1e-12);
        Series first, second;
        for (int i = 0; i < 700; ++i)
            first << noise(random);
        for (int i = 0; i < 500; ++i)
            second << 4e-11 + 1e-13 * i + noise(random);  // another level and a drift

        FrequencySeries gapped(1);
        gapped.addSegment(first.constData(), std::size_t(first.size()));
        gapped.addSegment(second.constData(), std::size_t(second.size()));
        FrequencySeries withNan(1);
        const Series joinedByNan = first + Series{qQNaN()} + second;
        withNan.addSegment(joinedByNan.constData(), std::size_t(joinedByNan.size()));
        const Series bridged = first + second;

        for (int m : {1, 4, 16, 128}) {
            const Reference a = reference(first, 1, m);
            const Reference b = reference(second, 1, m);
            const double adevTermsA = first.size() + 1 - 2 * m, adevTermsB = second.size() + 1 - 2 * m;
            const double mdevTermsA = first.size() + 2 - 3 * m, mdevTermsB = second.size() + 2 - 3 * m;
            const double pooledAdev = std::sqrt((a.adev * a.adev * adevTermsA + b.adev * b.adev * adevTermsB)
                                                / (adevTermsA + adevTermsB));
            const double pooledMdev = std::sqrt((a.mdev * a.mdev * mdevTermsA + b.mdev * b.mdev * mdevTermsB)
                                                / (mdevTermsA + mdevTermsB));
            for (const FrequencySeries *series : {&gapped, &withNan}) {
                const Stability::Point point = series->at(m);
                QVERIFY2(close(point.adev.deviation, pooledAdev, 1e-9), qPrintable(QString::number(m)));
                QVERIFY2(close(point.mdev.deviation, pooledMdev, 1e-9), qPrintable(QString::number(m)));
                QCOMPARE(point.adev.terms, std::int64_t(adevTermsA + adevTermsB));
            }
            const Reference across = reference(bridged, 1, m);
            QVERIFY(!close(gapped.at(m).adev.deviation, across.adev, 1e-3));
            QVERIFY(!close(gapped.at(m).mdev.deviation, across.mdev, 1e-3));
        }
    }

    // A month of one-second samples drifting steadily: the sums keep their
    // digits (a second cumulative sum would reach 10^18 times the drift).
    void longDriftKeepsItsDigits()
    {
        const double d = 1e-15;
        const int n = 1 << 21;
        std::vector<double> y(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            y[std::size_t(i)] = 2e-11 + d * i;
        FrequencySeries series(1);
        series.addSegment(y.data(), y.size());
        for (int m : {1, 16, 4096}) {
            const Stability::Point point = series.at(m);
            const double expected = d * m / std::sqrt(2.0);
            QVERIFY2(close(point.adev.deviation, expected, 1e-6), qPrintable(QString::number(point.adev.deviation)));
            QVERIFY2(close(point.mdev.deviation, expected, 1e-6), qPrintable(QString::number(point.mdev.deviation)));
        }
    }

    // The noise named from the slopes; the lowest point; the slope over part
    // of the taus only.
    void noiseTypes_data()
    {
        QTest::addColumn<double>("adevSlope");
        QTest::addColumn<double>("mdevSlope");
        QTest::addColumn<int>("type");
        using Stability::NoiseType;
        QTest::newRow("white phase") << -1.0 << -1.5 << int(NoiseType::WhitePhase);
        QTest::newRow("flicker phase") << -0.95 << -1.02 << int(NoiseType::FlickerPhase);
        QTest::newRow("white frequency") << -0.52 << -0.49 << int(NoiseType::WhiteFrequency);
        QTest::newRow("flicker frequency") << 0.04 << 0.01 << int(NoiseType::FlickerFrequency);
        QTest::newRow("random walk") << 0.47 << 0.5 << int(NoiseType::RandomWalkFrequency);
        QTest::newRow("drift") << 1.0 << 1.0 << int(NoiseType::FrequencyDrift);
        QTest::newRow("no slope") << qQNaN() << qQNaN() << int(NoiseType::Unknown);
    }

    void noiseTypes()
    {
        QFETCH(double, adevSlope);
        QFETCH(double, mdevSlope);
        QFETCH(int, type);
        QCOMPARE(int(Stability::noiseType(adevSlope, mdevSlope)), type);
    }

    void slopeOverPartOfTheTaus()
    {
        // White frequency noise, then a drift that takes over at long tau.
        std::mt19937_64 random(99);
        std::normal_distribution<double> noise(0, 1e-12);
        Series y;
        for (int i = 0; i < (1 << 15); ++i)
            y << noise(random) + 1e-16 * i;
        const FrequencySeries series = seriesOf(y);
        const std::vector<Stability::Point> points = allOctaves(series, y.size());
        const double shortTerm = Stability::logLogSlope(points, false, 1, 10);
        QVERIFY2(std::fabs(shortTerm + 0.5) < 0.1, qPrintable(QString::number(shortTerm)));
        const double longTerm = Stability::logLogSlope(points, false, 1000, 1e9);
        QVERIFY2(longTerm > 0.5, qPrintable(QString::number(longTerm)));
        const Stability::Point lowest = Stability::lowestAdev(points);
        for (const Stability::Point &p : points)
            QVERIFY(lowest.adev.deviation <= p.adev.deviation);
        QVERIFY(lowest.tau > 10 && lowest.tau < 1000);
        QCOMPARE(Stability::lowestAdev({}).factor, std::int64_t(0));
    }

    void octaveFactors_data()
    {
        QTest::addColumn<double>("tau0");
        QTest::addColumn<double>("span");
        QTest::addColumn<QVector<qint64>>("factors");
        QTest::newRow("a day at 5 s") << 5.0 << 86400.0
                                      << QVector<qint64>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};
        QTest::newRow("exactly a quarter") << 5.0 << 80.0 << QVector<qint64>{1, 2, 4};
        QTest::newRow("too short") << 5.0 << 19.0 << QVector<qint64>{};
        QTest::newRow("no period") << 0.0 << 100.0 << QVector<qint64>{};
    }

    void octaveFactors()
    {
        QFETCH(double, tau0);
        QFETCH(double, span);
        QFETCH(QVector<qint64>, factors);
        const std::vector<std::int64_t> found = Stability::octaveFactors(tau0, span);
        QCOMPARE(QVector<qint64>(found.cbegin(), found.cend()), factors);
    }

    // A range from the files: tau0 is the period of most rows; segments at
    // another period and lone rows are left out; each channel equals its
    // own series.
    void analysisOfARange()
    {
        History::Data data;
        std::mt19937_64 random(5);
        std::normal_distribution<double> noise(0, 1e-12);
        const auto addRows = [&](double start, int count, double period) {
            for (int i = 0; i < count; ++i) {
                data.time.push_back(start + i * period);
                for (auto &column : data.columns)
                    column.push_back(float(noise(random)));
            }
        };
        addRows(0, 400, 5);        // rows 0..399 at 5 s
        addRows(3000, 1, 5);       // alone between gaps
        addRows(5000, 100, 10);    // another period
        addRows(10000, 300, 5);    // 5 s again
        data.segments = {{0, 400, 5}, {400, 401, 0}, {401, 501, 10}, {501, 801, 5}};

        const Stability::Table table = Stability::analyse(data, {0, 2});
        QCOMPARE(table.plan.tau0, std::int64_t(5));
        QCOMPARE(table.plan.analysedRows, std::size_t(700));
        QCOMPARE(table.plan.leftOutRows, std::size_t(101));
        // Span 0 .. 10000 + 299 * 5 s: octaves up to a quarter of it.
        QCOMPARE(table.plan.factors, Stability::octaveFactors(5, 10000 + 299 * 5));
        QCOMPARE(int(table.channels.size()), 2);
        for (const Stability::ChannelTable &channel : table.channels) {
            const auto &y = data.columns[std::size_t(History::rfdColumn(channel.channel))];
            FrequencySeries expected(5);
            expected.addSegment(y.data(), 400);
            expected.addSegment(y.data() + 501, 300);
            QCOMPARE(channel.points.size(), table.plan.factors.size());
            for (std::size_t i = 0; i < channel.points.size(); ++i) {
                const Stability::Point want = expected.at(table.plan.factors[i]);
                QCOMPARE(channel.points[i].adev.deviation, want.adev.deviation);
                QCOMPARE(channel.points[i].mdev.deviation, want.mdev.deviation);
                QCOMPARE(channel.points[i].adev.terms, want.adev.terms);
            }
        }

        JobControl control;
        control.cancelRequested = true;
        const Stability::Table cancelled = Stability::analyse(data, {0, 1, 2, 3}, &control);
        QVERIFY(cancelled.cancelled);
        QVERIFY(cancelled.channels.empty());
    }
};

QTEST_GUILESS_MAIN(TestStability)
#include "tst_stability.moc"
