// Reading the daily data files back: a table of well-formed, malformed and
// edge files (a missing day, cut lines, headers again, an older version,
// period changes, the two days a year whose clock is set back or forward),
// the values of a line, the segments of a run of sample times, the local
// clock of a day, files that cannot be read and the sample limit.

#include "graphdatafile.h"
#include "graphdatareader.h"
#include "jobcontrol.h"
#include "localdaytime.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>
#include <cmath>

using Files = QMap<QString, QByteArray>;  // "yyyy_MM_dd" -> content
Q_DECLARE_METATYPE(Files)

namespace {

QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

QByteArray header()
{
    return GraphDataFile::headerLine();
}

// A line as the graph window writes it: RFD1 carries `value`, the other
// series value + their index.
QByteArray line(const QDateTime &at, double value = 1e-12)
{
    Sample s;
    s.time = double(at.toSecsSinceEpoch());
    s.temperature = 41.5;
    for (int i = 0; i < 4; ++i) {
        s.rfd[std::size_t(i)] = value * (i + 1);
        s.rfdeg[std::size_t(i)] = -value * (i + 1);
    }
    return GraphDataFile::sampleLine(s);
}

// `count` lines from `start`, one every `period` seconds.
QByteArray lines(const QDateTime &start, int count, int period)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line(start.addSecs(qint64(i) * period));
    return out;
}

QStringList isoTimes(const QDateTime &start, int count, int period)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << start.addSecs(qint64(i) * period).toString(Qt::ISODate);
    return out;
}

QString describeSegments(const std::vector<History::Segment> &segments)
{
    QStringList out;
    for (const History::Segment &s : segments)
        out << QStringLiteral("%1-%2/%3").arg(s.begin).arg(s.end).arg(s.period);
    return out.join(QLatin1Char(' '));
}

struct Folder {
    QTemporaryDir dir;
    void write(const Files &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(dir.filePath(it.key() + ".txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(it.value()), qint64(it.value().size()));
        }
    }
    History::Data read(const QDateTime &from, const QDateTime &to, History::ReadReport *report) const
    {
        return GraphDataReader(dir.path()).read(from, to, report);
    }
};

} // namespace

class TestGraphDataReader : public QObject
{
    Q_OBJECT

private slots:
    // The zone of the whole test is Central European Time (UTC+1, summer
    // UTC+2 from the last Sunday of March to the last Sunday of October).
    void files_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("segments");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("headers");
        QTest::addColumn<int>("truncated");
        QTest::addColumn<QStringList>("missingDays");

        const QDateTime noon = utc("2024-03-09T11:00:00Z");  // 12:00 local
        const QDateTime dayStart = utc("2024-03-08T23:00:00Z");
        const QDateTime dayEnd = utc("2024-03-09T22:59:59Z");

        QTest::newRow("one day") << Files{{"2024_03_09", header() + lines(noon, 5, 5)}} << dayStart << dayEnd
                                 << isoTimes(noon, 5, 5) << "0-5/5" << 0 << 1 << 0 << QStringList();

        {
            // The console did not run on the 10th: two segments, one day missing.
            const QDateTime later = utc("2024-03-11T08:00:00Z");
            QTest::newRow("missing day")
                << Files{{"2024_03_09", header() + lines(noon, 3, 5)}, {"2024_03_11", header() + lines(later, 2, 5)}}
                << dayStart << utc("2024-03-11T22:59:59Z") << isoTimes(noon, 3, 5) + isoTimes(later, 2, 5)
                << "0-3/5 3-5/5" << 0 << 2 << 0 << QStringList{"2024-03-10"};
        }
        {
            // The console stopped while writing: the last line has no end and
            // stops inside a number.
            QByteArray cut = line(noon.addSecs(15));
            cut.chop(60);
            QTest::newRow("truncated last line") << Files{{"2024_03_09", header() + lines(noon, 3, 5) + cut}}
                                                 << dayStart << dayEnd << isoTimes(noon, 3, 5) << "0-3/5" << 0 << 1
                                                 << 1 << QStringList();
        }
        {
            // ... and started again the same day: the next line was appended
            // to the cut one, and the sample it carries is kept.
            QByteArray cut = line(noon.addSecs(10));
            cut.chop(70);
            const QByteArray content = header() + lines(noon, 2, 5) + cut + line(noon.addSecs(600)) + line(noon.addSecs(605));
            QTest::newRow("cut line, sample appended")
                << Files{{"2024_03_09", content}} << dayStart << dayEnd
                << isoTimes(noon, 2, 5) + isoTimes(noon.addSecs(600), 2, 5) << "0-2/5 2-4/5" << 1 << 1 << 0
                << QStringList();
        }
        QTest::newRow("header repeated")
            << Files{{"2024_03_09", header() + lines(noon, 2, 5) + header() + lines(noon.addSecs(10), 2, 5)}}
            << dayStart << dayEnd << isoTimes(noon, 4, 5) << "0-4/5" << 0 << 2 << 0 << QStringList();
        QTest::newRow("period change")
            << Files{{"2024_03_09", header() + lines(noon, 4, 5) + lines(noon.addSecs(25), 4, 10)}} << dayStart
            << dayEnd << isoTimes(noon, 4, 5) + isoTimes(noon.addSecs(25), 4, 10) << "0-4/5 4-8/10" << 0 << 1 << 0
            << QStringList();
        {
            // Whole seconds and the timer's jitter: 5 s reads as 4 or 6 s.
            QByteArray content = header();
            QStringList times;
            for (int offset : {0, 5, 11, 15, 20, 24, 30}) {
                content += line(noon.addSecs(offset));
                times << noon.addSecs(offset).toString(Qt::ISODate);
            }
            QTest::newRow("jitter") << Files{{"2024_03_09", content}} << dayStart << dayEnd << times << "0-7/5" << 0
                                    << 1 << 0 << QStringList();
        }
        QTest::newRow("a sample missed")
            << Files{{"2024_03_09", header() + lines(noon, 3, 5) + lines(noon.addSecs(20), 3, 5)}} << dayStart
            << dayEnd << isoTimes(noon, 3, 5) + isoTimes(noon.addSecs(20), 3, 5) << "0-3/5 3-6/5" << 0 << 1 << 0
            << QStringList();
        QTest::newRow("range cuts the day")
            << Files{{"2024_03_09", header() + lines(noon, 10, 5)}} << noon.addSecs(10) << noon.addSecs(30)
            << isoTimes(noon.addSecs(10), 5, 5) << "0-5/5" << 0 << 1 << 0 << QStringList();
        {
            // The clock goes back from 03:00 CEST to 02:00 CET on 27 October:
            // 02:00 .. 02:59 appear twice in the file, in time order.
            const QDateTime start = utc("2024-10-26T22:00:00Z");  // 00:00 CEST
            QTest::newRow("clock set back")
                << Files{{"2024_10_27", header() + lines(start, 37, 600)}} << start << start.addSecs(36 * 600)
                << isoTimes(start, 37, 600) << "0-37/600" << 0 << 1 << 0 << QStringList();
        }
        {
            // The clock jumps from 02:00 CET to 03:00 CEST on 31 March.
            const QDateTime start = utc("2024-03-30T23:00:00Z");  // 00:00 CET
            QTest::newRow("clock set forward")
                << Files{{"2024_03_31", header() + lines(start, 31, 600)}} << start << start.addSecs(30 * 600)
                << isoTimes(start, 31, 600) << "0-31/600" << 0 << 1 << 0 << QStringList();
        }
        {
            // Lines around midnight go to the file of their own local date.
            const QDateTime before = utc("2024-03-09T22:59:50Z");  // 23:59:50 local
            QTest::newRow("across midnight")
                << Files{{"2024_03_09", header() + lines(before, 2, 5)},
                         {"2024_03_10", header() + lines(before.addSecs(10), 2, 5)}}
                << before << before.addSecs(15) << isoTimes(before, 4, 5) << "0-4/5" << 0 << 2 << 0 << QStringList();
        }
        {
            QByteArray content = header() + line(noon) + "hello 1 2 3\r\n" + "12:00:05\r\n"
                + "25:00:00            41.5                1e-12\r\n" + "\r\n" + line(noon.addSecs(10));
            QTest::newRow("garbage lines") << Files{{"2024_03_09", content}} << dayStart << dayEnd
                                           << QStringList{noon.toString(Qt::ISODate),
                                                          noon.addSecs(10).toString(Qt::ISODate)}
                                           << "0-2/10" << 3 << 1 << 0 << QStringList();
        }
        {
            // The PC clock was set back a minute: the rows come out in time
            // order, and the step is a gap.
            const QByteArray content = header() + lines(noon, 3, 5) + lines(noon.addSecs(-60), 2, 5);
            QTest::newRow("clock stepped back")
                << Files{{"2024_03_09", content}} << dayStart << dayEnd
                << isoTimes(noon.addSecs(-60), 2, 5) + isoTimes(noon, 3, 5) << "0-2/5 2-5/5" << 0 << 1 << 0
                << QStringList();
        }
        QTest::newRow("empty file") << Files{{"2024_03_09", QByteArray()}} << dayStart << dayEnd << QStringList()
                                    << "" << 0 << 0 << 0 << QStringList();
    }

    void files()
    {
        QFETCH(Files, files);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QStringList, times);
        QFETCH(QString, segments);
        QFETCH(int, skipped);
        QFETCH(int, headers);
        QFETCH(int, truncated);
        QFETCH(QStringList, missingDays);

        Folder folder;
        folder.write(files);
        History::ReadReport report;
        const History::Data data = folder.read(from, to, &report);

        QStringList read;
        for (double t : data.time)
            read << QDateTime::fromSecsSinceEpoch(qint64(t), Qt::UTC).toString(Qt::ISODate);
        QCOMPARE(read, times);
        for (const auto &column : data.columns)
            QCOMPARE(column.size(), data.time.size());
        QCOMPARE(describeSegments(data.segments), segments);
        QCOMPARE(report.skippedLines, qint64(skipped));
        QCOMPARE(report.headerLines, qint64(headers));
        QCOMPARE(report.truncatedLines, qint64(truncated));
        QStringList missing;
        for (const QDate &day : report.missingDays)
            missing << day.toString(Qt::ISODate);
        QCOMPARE(missing, missingDays);
        QVERIFY(report.failures.isEmpty());
        QCOMPARE(report.filesRead, files.size());
    }

    // The values of a line, in the file's column order; what a float cannot
    // hold, "nan" and missing columns are NaN.
    void values_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVector<double>>("expected");  // NaN where missing

        const double nan = qQNaN();
        QTest::newRow("written by the graph window")
            << line(utc("2024-03-09T11:00:00Z"), 2.5e-13)
            << QVector<double>{41.5, 2.5e-13, 5e-13, 7.5e-13, 1e-12, -2.5e-13, -5e-13, -7.5e-13, -1e-12};
        QTest::newRow("nan") << QByteArray("12:00:00 41.5 nan 1e-12 -nan 0 0 0 0 inf\r\n")
                             << QVector<double>{41.5, nan, 1e-12, nan, 0, 0, 0, 0, nan};
        QTest::newRow("older version: tabs, LF, five values, decimal comma")
            << QByteArray("12:00:00\t41,25\t+1.5e-12\t2,5E-13\t-3e-13\t4e-13\n")
            << QVector<double>{41.25, 1.5e-12, 2.5e-13, -3e-13, 4e-13, nan, nan, nan, nan};
        QTest::newRow("beyond a float") << QByteArray("12:00:00 1e39 1e-400 1 2 3 4 5 6 7 8 9\r\n")
                                        << QVector<double>{nan, nan, 1, 2, 3, 4, 5, 6, 7};
    }

    void values()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVector<double>, expected);
        History::Data data;
        History::ReadReport report;
        GraphDataReader::parseDay(QDate(2024, 3, 9), text.constData(), std::size_t(text.size()), INT64_MIN,
                                  INT64_MAX, 10, &data, &report);
        QCOMPARE(data.size(), std::size_t(1));
        QCOMPARE(data.time.front(), double(utc("2024-03-09T11:00:00Z").toSecsSinceEpoch()));
        for (int c = 0; c < History::ColumnCount; ++c) {
            const float value = data.columns[std::size_t(c)].front();
            if (std::isnan(expected.at(c)))
                QVERIFY2(std::isnan(value), qPrintable(QString::number(c)));
            else
                QCOMPARE(value, float(expected.at(c)));
        }
    }

    // A header announces the columns: a line with fewer values after it is
    // cut short, and one in another language or encoding is a header too.
    void headerAnnouncesColumns()
    {
        QTextCodec *cp1251 = QTextCodec::codecForName("Windows-1251");
        const QByteArray russian = cp1251->fromUnicode(QStringLiteral("Время Температура RFD1 RFD2\r\n"));
        const QByteArray text = russian + "12:00:00 41.5 1e-12 2e-12\r\n" + "12:00:05 41.5 1e-12\r\n"
            + "12:00:10 41.5 1e-12 2e-12\r\n";
        History::Data data;
        History::ReadReport report;
        GraphDataReader::parseDay(QDate(2024, 3, 9), text.constData(), std::size_t(text.size()), INT64_MIN,
                                  INT64_MAX, 10, &data, &report);
        QCOMPARE(data.size(), std::size_t(2));
        QCOMPARE(report.headerLines, qint64(1));
        QCOMPARE(report.skippedLines, qint64(1));
        QCOMPARE(data.columns[History::rfdColumn(1)][1], 2e-12f);
        QVERIFY(std::isnan(data.columns[History::rfdColumn(2)][1]));
    }

    void segments_data()
    {
        QTest::addColumn<QVector<double>>("times");
        QTest::addColumn<QString>("segments");
        QTest::newRow("none") << QVector<double>{} << "";
        QTest::newRow("one sample") << QVector<double>{100} << "0-1/0";
        QTest::newRow("regular") << QVector<double>{0, 5, 10, 15} << "0-4/5";
        QTest::newRow("one second") << QVector<double>{0, 1, 2, 4, 5} << "0-5/1";
        QTest::newRow("two missed at one second") << QVector<double>{0, 1, 2, 5, 6} << "0-3/1 3-5/1";
        QTest::newRow("first interval jittered") << QVector<double>{0, 6, 10, 15, 20} << "0-5/5";
        QTest::newRow("same second twice") << QVector<double>{0, 5, 5, 10} << "0-2/5 2-4/5";
        QTest::newRow("console off for an hour") << QVector<double>{0, 5, 10, 3610, 3615} << "0-3/5 3-5/5";
        QTest::newRow("alone between gaps") << QVector<double>{0, 5, 2000, 4000, 4005} << "0-2/5 2-3/0 3-5/5";
        QTest::newRow("period 5 -> 20") << QVector<double>{0, 5, 10, 30, 50, 70} << "0-3/5 3-6/20";
        QTest::newRow("period 20 -> 5") << QVector<double>{0, 20, 40, 45, 50} << "0-3/20 3-5/5";
        QTest::newRow("longest period") << QVector<double>{0, 1000, 2000} << "0-3/1000";
    }

    void segments()
    {
        QFETCH(QVector<double>, times);
        QFETCH(QString, segments);
        QCOMPARE(describeSegments(GraphDataReader::segmentsOf(std::vector<double>(times.cbegin(), times.cend()))),
                 segments);
    }

    void localClock_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("local");
        QTest::addColumn<QStringList>("instants");
        QTest::newRow("winter") << QDate(2024, 1, 15) << QTime(12, 0) << QStringList{"2024-01-15T11:00:00Z"};
        QTest::newRow("summer") << QDate(2024, 7, 15) << QTime(12, 0) << QStringList{"2024-07-15T10:00:00Z"};
        QTest::newRow("repeated hour") << QDate(2024, 10, 27) << QTime(2, 30)
                                       << QStringList{"2024-10-27T00:30:00Z", "2024-10-27T01:30:00Z"};
        QTest::newRow("after the repeat") << QDate(2024, 10, 27) << QTime(3, 0) << QStringList{"2024-10-27T02:00:00Z"};
        QTest::newRow("skipped hour") << QDate(2024, 3, 31) << QTime(2, 30) << QStringList();
        QTest::newRow("after the skip") << QDate(2024, 3, 31) << QTime(3, 0) << QStringList{"2024-03-31T01:00:00Z"};
        QTest::newRow("day before the change") << QDate(2024, 3, 30) << QTime(23, 59, 59)
                                               << QStringList{"2024-03-30T22:59:59Z"};
    }

    void localClock()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, local);
        QFETCH(QStringList, instants);
        const LocalDayTime day(date);
        QStringList found;
        for (std::int64_t t : day.instants(local.msecsSinceStartOfDay() / 1000))
            found << QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODate);
        QCOMPARE(found, instants);
    }

    // In the repeated hour the line before decides: the later instant once
    // the file has passed the earlier one.
    void repeatedHourFollowsTheFile()
    {
        const LocalDayTime day(QDate(2024, 10, 27));
        const int twoThirty = 2 * 3600 + 30 * 60;
        std::int64_t instant = 0;
        QVERIFY(day.toUtc(twoThirty, LocalDayTime::NoPrevious, &instant));
        QCOMPARE(instant, utc("2024-10-27T00:30:00Z").toSecsSinceEpoch());
        QVERIFY(day.toUtc(twoThirty, utc("2024-10-27T00:59:00Z").toSecsSinceEpoch(), &instant));
        QCOMPARE(instant, utc("2024-10-27T01:30:00Z").toSecsSinceEpoch());
        // Past both: the PC clock went back; the earlier one is taken.
        QVERIFY(day.toUtc(twoThirty, utc("2024-10-27T05:00:00Z").toSecsSinceEpoch(), &instant));
        QCOMPARE(instant, utc("2024-10-27T00:30:00Z").toSecsSinceEpoch());
        const LocalDayTime spring(QDate(2024, 3, 31));
        QVERIFY(!spring.toUtc(twoThirty, LocalDayTime::NoPrevious, &instant));
    }

    // A file that cannot be read is named with the system's reason; the
    // other days are still read.
    void unreadableFileIsReported()
    {
        Folder folder;
        const QDateTime noon = utc("2024-03-09T11:00:00Z");
        folder.write({{"2024_03_09", header() + lines(noon, 2, 5)}});
        // A folder where the file of the 10th should be.
        QVERIFY(QDir(folder.dir.path()).mkdir("2024_03_10.txt"));
        History::ReadReport report;
        const History::Data data = folder.read(noon, noon.addDays(1), &report);
        QCOMPARE(data.size(), std::size_t(2));
        QCOMPARE(report.failures.size(), 1);
        QVERIFY2(report.failures.front().startsWith(QDir::toNativeSeparators(folder.dir.filePath("2024_03_10.txt")) + ": "),
                 qPrintable(report.failures.front()));
        QVERIFY(report.failures.front().size() > folder.dir.filePath("2024_03_10.txt").size() + 2);
    }

    // A file beyond the size bound is not read (it would take its size in
    // memory), and says why.
    void oversizedFileIsRefused()
    {
        Folder folder;
        QFile big(folder.dir.filePath("2024_03_09.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(GraphDataReader::MaxFileSize + 1));  // sparse: no disk taken
        big.close();
        History::ReadReport report;
        const QDateTime noon = utc("2024-03-09T11:00:00Z");
        QVERIFY(folder.read(noon, noon.addSecs(60), &report).empty());
        QCOMPARE(report.failures,
                 QStringList{QDir::toNativeSeparators(big.fileName()) + ": larger than 64 MiB"});
    }

    // The range cannot make the reader take more than a year of days.
    void rangeIsBounded()
    {
        const QList<QDate> days =
            GraphDataReader::daysOf(utc("2020-01-01T12:00:00Z"), utc("2024-01-01T12:00:00Z"));
        QCOMPARE(days.size(), GraphDataReader::MaxDays);
        QCOMPARE(days.front(), QDate(2020, 1, 1));
        QVERIFY(GraphDataReader::daysOf(utc("2024-01-02T12:00:00Z"), utc("2024-01-01T12:00:00Z")).isEmpty());
    }

    // Past the limit no row is added, and the report says so.
    void sampleLimit()
    {
        const QByteArray text = header() + lines(utc("2024-03-09T11:00:00Z"), 10, 5);
        History::Data data;
        History::ReadReport report;
        GraphDataReader::parseDay(QDate(2024, 3, 9), text.constData(), std::size_t(text.size()), INT64_MIN,
                                  INT64_MAX, 4, &data, &report);
        QCOMPARE(data.size(), std::size_t(4));
        QVERIFY(report.limitReached);
    }

    // A cancelled read gives nothing, and says it was cancelled.
    void cancelledRead()
    {
        Folder folder;
        const QDateTime noon = utc("2024-03-09T11:00:00Z");
        folder.write({{"2024_03_09", header() + lines(noon, 2, 5)}});
        JobControl control;
        control.cancelRequested = true;
        History::ReadReport report;
        const History::Data data = GraphDataReader(folder.dir.path()).read(noon, noon.addSecs(60), &report, &control);
        QVERIFY(data.empty());
        QVERIFY(report.cancelled);
    }
};

int main(int argc, char **argv)
{
    // Central European Time with its summer time, without the zone database.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    QCoreApplication app(argc, argv);
    TestGraphDataReader test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_graphdatareader.moc"
