// What the operator is told about a phase step, and how long it lasts.

#include "phaseexplanation.h"

#include <QtTest>

Q_DECLARE_METATYPE(PhaseUnit)

class TestPhaseExplanation : public QObject
{
    Q_OBJECT

private slots:
    void explanation_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<PhaseUnit>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        const QString head = QStringLiteral("Frequency will be shifted by: \n");
        const PhaseUnit ns = PhaseUnit::Nanoseconds;
        const PhaseUnit ps = PhaseUnit::Picoseconds;
        QTest::newRow("5 ns") << 5 << ns << head + "1e-9 during 5 s!" << 5;
        QTest::newRow("-3 ns") << -3 << ns << head + "-1e-9 during 3 s!" << 3;
        QTest::newRow("1 ns lasts 2 s") << 1 << ns << head + "1e-9 during 1 s!" << 2;
        QTest::newRow("-1 ns lasts 2 s") << -1 << ns << head + "-1e-9 during 1 s!" << 2;
        QTest::newRow("300 ps") << 300 << ps << head + "3e-10 during 1 s!" << 2;
        QTest::newRow("-300 ps") << -300 << ps << head + "-3e-10 during 1 s!" << 2;
        QTest::newRow("999 ps") << 999 << ps << head + "9.99e-10 during 1 s!" << 2;
        QTest::newRow("-999 ps") << -999 << ps << head + "-9.99e-10 during 1 s!" << 2;
        QTest::newRow("1 ps") << 1 << ps << head + "1e-12 during 1 s!" << 2;
        QTest::newRow("1000 ps") << 1000 << ps << head + "1e-9 during 1 s!" << 2;
        QTest::newRow("-1000 ps") << -1000 << ps << head + "-1e-9 during 1 s!" << 2;
        QTest::newRow("2500 ps") << 2500 << ps << head + "1e-9 during 2 s and  \n5e-10 during 1 s!" << 3;
        QTest::newRow("-2500 ps") << -2500 << ps << head + "-1e-9 during 2 s and  \n-5e-10 during 1 s!" << 3;
        QTest::newRow("1001 ps") << 1001 << ps << head + "1e-9 during 1 s and  \n1e-12 during 1 s!" << 2;
        QTest::newRow("7000 ps") << 7000 << ps << head + "1e-9 during 7 s!" << 7;
        QTest::newRow("123456 ps") << 123456 << ps << head + "1e-9 during 123 s and  \n4.56e-10 during 1 s!" << 124;
        QTest::newRow("largest ns") << 1000000000 << ns << head + "1e-9 during 1000000000 s!" << 1000000000;
        QTest::newRow("largest negative ps") << -1000000000 << ps << head + "-1e-9 during 1000000 s!" << 1000000;
    }
    void explanation()
    {
        QFETCH(int, value);
        QFETCH(PhaseUnit, unit);
        QFETCH(QString, text);
        QFETCH(int, seconds);
        const PhaseExplanation explanation = explainPhaseStep(value, unit);
        QCOMPARE(explanation.text, text);
        QCOMPARE(explanation.seconds, seconds);
    }

    void picoseconds_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<PhaseUnit>("unit");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("picoseconds");
        QTest::newRow("-3 ns") << -3 << PhaseUnit::Nanoseconds << true << -3000;
        QTest::newRow("2500 ps") << 2500 << PhaseUnit::Picoseconds << true << 2500;
        QTest::newRow("2147483 ns") << 2147483 << PhaseUnit::Nanoseconds << true << 2147483000;
        QTest::newRow("-2147483 ns") << -2147483 << PhaseUnit::Nanoseconds << true << -2147483000;
        QTest::newRow("2147484 ns") << 2147484 << PhaseUnit::Nanoseconds << false << 0;
        QTest::newRow("-1e9 ns") << -1000000000 << PhaseUnit::Nanoseconds << false << 0;
        QTest::newRow("1e9 ps") << 1000000000 << PhaseUnit::Picoseconds << true << 1000000000;
    }
    void picoseconds()
    {
        QFETCH(int, value);
        QFETCH(PhaseUnit, unit);
        QFETCH(bool, fits);
        QFETCH(int, picoseconds);
        const std::optional<qint32> step = phaseStepPicoseconds(value, unit);
        QCOMPARE(step.has_value(), fits);
        if (fits)
            QCOMPARE(*step, picoseconds);
    }
};

QTEST_GUILESS_MAIN(TestPhaseExplanation)
#include "tst_phaseexplanation.moc"
