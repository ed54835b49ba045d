// The time axes' labels: the ticker that labels a range with one local
// offset gives exactly the labels QCustomPlot's own date-time ticker gives,
// in a zone with summer time (central European, without the zone database),
// on ranges well inside one offset and over the changes of the clock.

#include "localtimeticker.h"

#include <QtTest>

class TestLocalTimeTicker : public QObject
{
    Q_OBJECT

private slots:
    void labelsAsTheLocalClockReadsThem_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("format");
        const QString time = QStringLiteral("hh:mm:ss");
        const QString dated = QStringLiteral("hh:mm:ss\ndd.MM.yy");
        // 2026-03-29 01:00 UTC: 02:00 CET becomes 03:00 CEST; 2026-10-25
        // 01:00 UTC: 03:00 CEST becomes 02:00 CET.
        QTest::newRow("winter, 5 minutes") << QDateTime(QDate(2026, 1, 14), QTime(9, 58, 3), Qt::UTC) << qint64(300) << time;
        QTest::newRow("summer, an hour") << QDateTime(QDate(2026, 7, 1), QTime(22, 30), Qt::UTC) << qint64(3600) << time;
        QTest::newRow("over midnight, dated") << QDateTime(QDate(2026, 7, 1), QTime(21, 40), Qt::UTC) << qint64(1200) << dated;
        QTest::newRow("clock set forward inside") << QDateTime(QDate(2026, 3, 29), QTime(0, 50), Qt::UTC) << qint64(1200) << time;
        QTest::newRow("clock set back inside") << QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC) << qint64(7200) << time;
        QTest::newRow("a whole day, one offset") << QDateTime(QDate(2026, 5, 3), QTime(0, 0), Qt::UTC) << qint64(86400) << dated;
        QTest::newRow("a month over the change") << QDateTime(QDate(2026, 10, 10), QTime(6, 0), Qt::UTC) << qint64(31 * 86400) << dated;
        QTest::newRow("a year, the same offset at both ends") << QDateTime(QDate(2026, 1, 10), QTime(6, 0), Qt::UTC) << qint64(365 * 86400) << dated;
    }

    void labelsAsTheLocalClockReadsThem()
    {
        QFETCH(QDateTime, from);
        QFETCH(qint64, seconds);
        QFETCH(QString, format);
        const double lower = double(from.toSecsSinceEpoch());
        const QCPRange range(lower, lower + double(seconds));
        const QLocale locale(QLocale::C);

        QCPAxisTickerDateTime plain;
        LocalTimeTicker ticker;
        for (QCPAxisTickerDateTime *t : {&plain, static_cast<QCPAxisTickerDateTime *>(&ticker)}) {
            t->setDateTimeFormat(format);
            t->setTickCount(12);
        }
        QVector<double> expectedTicks, ticks;
        QVector<QString> expected, labels;
        plain.generate(range, locale, 'g', 6, expectedTicks, nullptr, &expected);
        ticker.generate(range, locale, 'g', 6, ticks, nullptr, &labels);
        QCOMPARE(ticks, expectedTicks);
        QVERIFY(labels.size() > 3);
        QCOMPARE(labels, expected);
    }
};

int main(int argc, char **argv)
{
    // Central European Time with its summer time, without the zone database.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    QCoreApplication app(argc, argv);
    TestLocalTimeTicker test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_localtimeticker.moc"
