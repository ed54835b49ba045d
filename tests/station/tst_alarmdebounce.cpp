// The hold-off and the clear delay of one alarm, on a script of conditions at
// given seconds: steady, flapping (faster than the hold-off, and around a
// threshold while raised), unknown stretches, and zero delays.

#include "alarmdebounce.h"

#include <QtTest>

namespace {

using Script = QList<QPair<int, AlarmCondition>>;  // second, condition

constexpr AlarmCondition T = AlarmCondition::True;
constexpr AlarmCondition F = AlarmCondition::False;
constexpr AlarmCondition U = AlarmCondition::Unknown;

// A condition that changes every second from `from` for `seconds`, starting true.
Script flapping(int from, int seconds)
{
    Script script;
    for (int s = 0; s < seconds; ++s)
        script.append({from + s, s % 2 == 0 ? T : F});
    return script;
}

} // namespace

Q_DECLARE_METATYPE(AlarmCondition)

class TestAlarmDebounce : public QObject
{
    Q_OBJECT

private slots:
    void holdOffAndClearDelay_data()
    {
        QTest::addColumn<int>("holdOff");
        QTest::addColumn<int>("clearDelay");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QStringList>("steps");  // "second raise" / "second clear"

        QTest::newRow("steady: raised at the hold-off, cleared after the delay")
            << 10 << 20 << Script{{0, T}, {9, T}, {10, T}, {30, F}, {49, F}, {50, F}}
            << QStringList{"10 raise", "50 clear"};
        QTest::newRow("a minute flapping every second under a 10 s hold-off: never raised")
            << 10 << 20 << (flapping(0, 60) + Script{{60, F}, {200, F}}) << QStringList{};
        QTest::newRow("flapping around a threshold while raised clears only after the delay")
            << 10 << 20 << (Script{{0, T}, {10, T}} + flapping(11, 60) + Script{{71, F}, {89, F}, {90, F}})
            << QStringList{"10 raise", "90 clear"};
        QTest::newRow("a true shorter than the hold-off, twice: never raised")
            << 10 << 20 << Script{{0, T}, {9, T}, {10, F}, {15, T}, {24, T}, {25, F}, {100, F}} << QStringList{};
        QTest::newRow("unknown neither raises nor clears, nor restarts the hold-off")
            << 10 << 20 << Script{{0, T}, {5, U}, {30, U}, {31, T}, {40, U}, {41, F}, {60, U}, {62, F}}
            << QStringList{"31 raise", "62 clear"};
        QTest::newRow("no hold-off, no clear delay") << 0 << 0 << Script{{0, F}, {3, T}, {4, T}, {5, F}}
                                                      << QStringList{"3 raise", "5 clear"};
    }

    void holdOffAndClearDelay()
    {
        QFETCH(int, holdOff);
        QFETCH(int, clearDelay);
        QFETCH(Script, script);
        QFETCH(QStringList, steps);
        AlarmDebounce debounce;
        debounce.setDelays(qint64(holdOff) * 1000, qint64(clearDelay) * 1000);
        QStringList happened;
        for (const auto &[second, condition] : script) {
            switch (debounce.update(condition, qint64(second) * 1000)) {
            case AlarmDebounce::Step::Raise: happened << QString::number(second) + " raise"; break;
            case AlarmDebounce::Step::Clear: happened << QString::number(second) + " clear"; break;
            case AlarmDebounce::Step::None: break;
            }
        }
        QCOMPARE(happened, steps);
    }

    // The deadline is the end of the running hold-off or clear delay.
    void deadlineIsTheEndOfTheRunningDelay()
    {
        AlarmDebounce debounce;
        debounce.setDelays(10000, 20000);
        QCOMPARE(debounce.deadline(), qint64(-1));
        debounce.update(T, 5000);
        QCOMPARE(debounce.deadline(), qint64(15000));
        debounce.update(T, 15000);
        QCOMPARE(debounce.deadline(), qint64(-1));  // raised, nothing waits
        debounce.update(F, 16000);
        QCOMPARE(debounce.deadline(), qint64(36000));
        QVERIFY(debounce.isRaised());
    }
};

QTEST_GUILESS_MAIN(TestAlarmDebounce)
#include "tst_alarmdebounce.moc"
