// The smooth correction plan and its staircase.

#include "smoothplan.h"

#include <QtTest>
#include <cmath>

// Registers SmoothPlanInput with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry a whole plan as one data column.
Q_DECLARE_METATYPE(SmoothPlanInput)

namespace {

bool near(double a, double b)
{
    // The tolerance is relative, 1e-9 of the expected value, plus an absolute floor of 1e-24. With
    // the floor, an expected 0 (as in the phase row's last offset) accepts a tiny residue instead
    // of demanding exact zero.
    return std::fabs(a - b) <= 1e-24 + 1e-9 * std::fabs(b);
}

// The arguments are positional in the order current, target, phase, interval, count. Swapping two
// of the doubles still compiles.
SmoothPlanInput input(double current, double target, double phase, double interval, int count)
{
    SmoothPlanInput plan;
    plan.currentOffset = current;
    plan.newOffset = target;
    plan.phase = phase;
    plan.interval = interval;
    plan.count = count;
    return plan;
}

} // namespace

class TestSmoothPlan : public QObject
{
    Q_OBJECT

private slots:
    void planned_data()
    {
        QTest::addColumn<SmoothPlanInput>("plan");
        QTest::addColumn<QVector<double>>("offsets");
        // The held offsets sum to 2.5e-12 + 3.5e-12 + 3e-12 = 9e-12, the same as three steps at
        // the 3e-12 target, so no extra phase builds up.
        QTest::newRow("3e-12 in 3") << input(0, 3e-12, 0, 10, 3) << QVector<double>{2.5e-12, 3.5e-12, 3e-12};
        // With the target equal to the current offset, only the phase moves things: 5e-11 * 10 +
        // 5e-11 * 10 = 1e-9, the phase asked for.
        QTest::newRow("phase 1 ns in 3") << input(0, 0, 1e-9, 10, 3) << QVector<double>{5e-11, 5e-11, 0};
        QTest::newRow("1e-11 in 2") << input(0, 1e-11, 0, 10, 2) << QVector<double>{1e-11, 1e-11};
        QTest::newRow("from 2e-12 down to -1e-12 in 2") << input(2e-12, -1e-12, 0, 10, 2)
                                                         << QVector<double>{-1e-12, -1e-12};
        // One correction is a single step to the new offset, phase or not.
        QTest::newRow("single, no phase") << input(4e-12, 1e-12, 0, 10, 1) << QVector<double>{1e-12};
        QTest::newRow("single, with phase") << input(0, 2e-12, 5e-9, 10, 1) << QVector<double>{2e-12};
        // A count of 0 expects an empty plan, so the loop in planned() checks nothing beyond the
        // size.
        QTest::newRow("none") << input(0, 1e-12, 0, 10, 0) << QVector<double>{};
    }
    void planned()
    {
        QFETCH(SmoothPlanInput, plan);
        QFETCH(QVector<double>, offsets);
        const QVector<double> got = plannedOffsets(plan);
        // The sizes are compared first, so the loop below never indexes past the end of either
        // vector.
        QCOMPARE(got.size(), offsets.size());
        for (int k = 0; k < got.size(); ++k) {
            // NaN or infinity gets its own failure naming k, before the closeness check.
            QVERIFY2(std::isfinite(got[k]), qPrintable(QString::number(k)));
            QVERIFY2(near(got[k], offsets[k]), qPrintable(QStringLiteral("k = %1: %2").arg(k).arg(got[k])));
        }
    }

    // Whatever the numbers, the run ends at the new offset and the phase
    // accumulated over it is the one asked for.
    void endsAtTheTargetWithThePhase_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("phase");
        // 4 counts by 3 phases make 12 rows. Count 1 is left out because a single correction
        // ignores the phase, as the "single, with phase" row shows.
        for (int n : {2, 3, 7, 50})
            for (double p : {0.0, 1e-9, -3e-10})
                QTest::addRow("N=%d P=%g", n, p) << n << p;
    }
    void endsAtTheTargetWithThePhase()
    {
        QFETCH(int, count);
        QFETCH(double, phase);
        const double current = 1e-12, target = -4e-12, interval = 20;
        const QVector<double> planned = plannedOffsets(input(current, target, phase, interval, count));
        // last() needs a non-empty plan, which every count here gives.
        QVERIFY(near(planned.last(), target));
        // The phase moved by the offsets held over the run, beyond what a
        // plain move to the target would have moved it.
        double withPhase = 0, without = 0;
        // A phase-free run with the same current, target, interval and count isolates the phase:
        // the difference of the two sums is what the phase added.
        const QVector<double> plain = plannedOffsets(input(current, target, 0, interval, count));
        for (int k = 0; k < count; ++k) {
            withPhase += planned[k] * interval;
            without += plain[k] * interval;
        }
        // The tolerance is absolute, 1e-18, against phases of up to 1e-9.
        QVERIFY2(std::fabs((withPhase - without) - phase) <= 1e-18,
                 qPrintable(QString::number(withPhase - without)));
    }

    void staircase()
    {
        const Staircase steps = offsetStaircase({2.5e-12, 3.5e-12, 3e-12}, 10);
        // Each boundary time appears twice, so the points draw vertical risers: 3 offsets held 10
        // each give 6 points from 0 to 30.
        QCOMPARE(steps.times, (QVector<double>{0, 10, 10, 20, 20, 30}));
        QCOMPARE(steps.offsets, (QVector<double>{2.5e-12, 2.5e-12, 3.5e-12, 3.5e-12, 3e-12, 3e-12}));
    }
};

QTEST_MAIN(TestSmoothPlan)
#include "tst_smoothplan.moc"
