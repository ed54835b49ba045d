// The entry rules of the offset, drift and RFDEG limit fields.

#include "valuerange.h"

#include <QtTest>

class TestValueRange : public QObject
{
    Q_OBJECT

private slots:
    void parseEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal comma") << "5,0e-10" << true << 5.0e-10;
        QTest::newRow("decimal point") << "5.0e-10" << true << 5.0e-10;
        QTest::newRow("negative, comma") << "-1,25e-12" << true << -1.25e-12;
        QTest::newRow("blanks around") << "  3e-13 " << true << 3e-13;
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("not finite") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
    }
    void parseEntry()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, value);
        const std::optional<double> parsed = ::parseEntry(text);
        QCOMPARE(parsed.has_value(), reads);
        if (reads)
            QCOMPARE(*parsed, value);
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        // Both signs alike: 0, then magnitudes from one step to the limit.
        for (const QString &range : {QStringLiteral("frequency"), QStringLiteral("drift")}) {
            const double limit = range == QLatin1String("frequency") ? 1.0e-8 : 8.64e-12;
            for (const double sign : {1.0, -1.0}) {
                const QString s = sign > 0 ? QStringLiteral("+") : QStringLiteral("-");
                QTest::newRow(qPrintable(range + " " + s + "limit")) << range << sign * limit << true;
                QTest::newRow(qPrintable(range + " " + s + "step")) << range << sign * 1.0e-18 << true;
                QTest::newRow(qPrintable(range + " " + s + "below step")) << range << sign * 5.0e-19 << false;
                QTest::newRow(qPrintable(range + " " + s + "tiny")) << range << sign * 1.0e-30 << false;
                QTest::newRow(qPrintable(range + " " + s + "beyond")) << range << sign * limit * 1.01 << false;
            }
            QTest::newRow(qPrintable(range + " zero")) << range << 0.0 << true;
        }
        QTest::newRow("frequency 1.5e-8") << "frequency" << 1.5e-8 << false;
        QTest::newRow("frequency 5e-10") << "frequency" << 5.0e-10 << true;
        QTest::newRow("drift 1e-11") << "drift" << 1.0e-11 << false;
        QTest::newRow("drift -1e-11") << "drift" << -1.0e-11 << false;
        QTest::newRow("limit lowest") << "limit" << 1.0e-13 << true;
        QTest::newRow("limit highest") << "limit" << 1.0e-8 << true;
        QTest::newRow("limit 9.9e-14") << "limit" << 9.9e-14 << false;
        QTest::newRow("limit 1.1e-8") << "limit" << 1.1e-8 << false;
        QTest::newRow("limit zero") << "limit" << 0.0 << false;
        QTest::newRow("limit negative") << "limit" << -1.0e-11 << false;
    }
    void ranges()
    {
        QFETCH(QString, range);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        const ValueRange &r = range == QLatin1String("frequency") ? kFrequencyOffsetRange
            : range == QLatin1String("drift")                    ? kDriftOffsetRange
                                                                  : kFreqDiffLimitRange;
        QCOMPARE(r.accepts(value), accepted);
    }

    // What the operator types reaches the range test as the same number the
    // range is written with.
    void typedLimitsAreInside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("range");
        QTest::newRow("1e-8") << "1e-8" << "limit";
        QTest::newRow("1,0e-13") << "1,0e-13" << "limit";
        QTest::newRow("-8,64e-12") << "-8,64e-12" << "drift";
        QTest::newRow("-1.0e-8") << "-1.0e-8" << "frequency";
        QTest::newRow("1.0e-18") << "1.0e-18" << "frequency";
    }
    void typedLimitsAreInside()
    {
        QFETCH(QString, text);
        QFETCH(QString, range);
        const ValueRange &r = range == QLatin1String("frequency") ? kFrequencyOffsetRange
            : range == QLatin1String("drift")                    ? kDriftOffsetRange
                                                                  : kFreqDiffLimitRange;
        QVERIFY(r.accepts(*::parseEntry(text)));
    }
};

QTEST_GUILESS_MAIN(TestValueRange)
#include "tst_valuerange.moc"
