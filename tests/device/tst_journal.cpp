// The journal file: record layout, texts and codes, channel marks, the file
// name from the port entry, the writing order, and golden lines.

#include "columns.h"
#include "journal.h"
#include "russiancatalogue.h"

#include <QTranslator>
#include <QtTest>

namespace {

JournalRecord record(quint16 number, int event, int cause, int day, int month, int year, quint16 flags)
{
    JournalRecord r;
    r.number = number;
    r.eventCause = quint16(event << 8 | cause);
    r.monthDay = quint16(month << 8 | day);
    r.year = quint16(year);
    r.hour = 13;
    r.minuteSecond = quint16(5 << 8 | 9);
    r.channelFlags = flags;
    r.dac1 = 2048;
    r.dac2 = 31000;
    r.offset = 1.2e-13f;
    r.trend = -3e-17f;
    r.rfd[0] = 2.346e-13f;
    r.rfd[1] = -4.1e-13f;
    return r;
}

// A Russian catalogue for the "Journal" texts, built in memory.
class RussianJournal : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Journal") != 0)
            return QString();
        if (qstrcmp(source, "PLL - on") == 0)
            return QStringLiteral("ФАПЧ включена");
        if (qstrcmp(source, "Remote PC") == 0)
            return QStringLiteral("Удалённый ПК");
        return QString();
    }
};

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void recordLayout()
    {
        const JournalRecord r = record(7, 6, 2, 13, 12, 2026, 0x0375);
        const QByteArray bytes = r.encode();
        QCOMPARE(bytes.size(), JournalRecord::Size);
        QCOMPARE(bytes.mid(2, 2), QByteArray::fromHex("0700"));     // number
        QCOMPARE(bytes.mid(26, 2), QByteArray::fromHex("0008"));    // DAC1 2048
        QCOMPARE(bytes.mid(30, 2), QByteArray::fromHex("0206"));    // cause 2, event 6
        QCOMPARE(bytes.mid(32, 2), QByteArray::fromHex("0d0c"));    // day 13, month 12
        QCOMPARE(bytes.mid(34, 2), QByteArray::fromHex("ea07"));    // 2026
        const JournalRecord back = JournalRecord::decode(bytes);
        QCOMPARE(back.event(), 6);
        QCOMPARE(back.cause(), 2);
        QCOMPARE(back.dateTime(), QDateTime(QDate(2026, 12, 13), QTime(13, 5, 9)));
        QCOMPARE(back.trend, -3e-17f);
    }

    void codesAndTexts_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("texts");
        QTest::newRow("known") << 1 << 0 << "Switching on unit%Unknown reason";
        QTest::newRow("last known") << 54 << 23 << "Change master signal%Incorrect values";
        QTest::newRow("event 0") << 0 << 2 << "0%Remote PC";
        QTest::newRow("event 55") << 55 << 2 << "37%Remote PC";
        QTest::newRow("event 58") << 58 << 2 << "3A%Remote PC";
        QTest::newRow("cause 24") << 1 << 24 << "Switching on unit%18";
    }

    void codesAndTexts()
    {
        QFETCH(int, event);
        QFETCH(int, cause);
        QTEST(journal::eventAndCause(event, cause), "texts");
    }

    void channelMarks_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("marks");
        QTest::newRow("plus") << 0x0005 << "+ * * * ";
        QTest::newRow("mark C") << 0x0003 << "C * * * ";
        QTest::newRow("minus") << 0x0001 << "- * * * ";
        QTest::newRow("mixed") << 0x0375 << "+ C C * ";
        QTest::newRow("none") << 0x0000 << "* * * * ";
    }

    void channelMarks()
    {
        QFETCH(int, flags);
        QTEST(journal::channelMarks(quint16(flags)), "marks");
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("serial with blanks") << "COM3 Ч7-Tarvo # 12 34" << "/j//20261213_210509#12_34.log";
        QTest::newRow("no serial") << "COM3 " << "/j//20261213_210509.log";
        QTest::newRow("slashes and dots") << "COM3 X #../../etc/pw d" << "/j//20261213_210509#etcpw_d.log";
        QTest::newRow("second # ends the serial") << "COM3 X #12 34#/x" << "/j//20261213_210509#12_34.log";
    }

    void fileNames()
    {
        QFETCH(QString, entry);
        const QDateTime utc(QDate(2026, 12, 13), QTime(21, 5, 9), Qt::UTC);
        const QString name = journal::fileName("/j", utc, entry);
        QTEST(name, "name");
        QVERIFY(!name.mid(4).contains('/'));
    }

    void writingOrderFromRecordOne_data()
    {
        QTest::addColumn<QVector<int>>("numbers");
        QTest::addColumn<QVector<int>>("written");
        QTest::newRow("3 1 2") << QVector<int>{3, 1, 2} << QVector<int>{1, 3, 2};
        QTest::newRow("wrapped") << QVector<int>{4, 5, 1, 2, 3} << QVector<int>{1, 5, 4, 3, 2};
        QTest::newRow("no record 1") << QVector<int>{7, 8} << QVector<int>{7, 8};
        QTest::newRow("one") << QVector<int>{1} << QVector<int>{1};
    }

    void writingOrderFromRecordOne()
    {
        QFETCH(QVector<int>, numbers);
        QVector<JournalRecord> records;
        for (int n : numbers)
            records.append(record(quint16(n), 1, 0, 1, 1, 2026, 0));
        QVector<int> written;
        for (int i : journal::writingOrder(records))
            written.append(records[i].number);
        QTEST(written, "written");
    }

    void goldenLines()
    {
        QCOMPARE(journal::headerLine(),
                 QByteArray("Number Date and time         Event                                        Cause                                         "
                            "Channels   DAC1   DAC2   Offset    Trend     RFD1      RFD2      RFD3      RFD4     \n"));
        QCOMPARE(journal::recordLine(record(1, 6, 2, 13, 12, 2026, 0x0375)),
                 QByteArray("1      13.12.2026  13:05:09  PLL - on                                     Remote PC                                     "
                            "+ C C *    2048   31000  1.20E-13  -3.00E-17 2.35E-13  -4.10E-13 0.00E+00  0.00E+00  \n"));
        // No valid date: 22 blanks.
        QCOMPARE(journal::recordLine(record(2, 6, 2, 0, 0, 2026, 0)).mid(7, 22), QByteArray(22, ' '));
    }

    // With the console's Russian catalogue the header's titles stand over
    // the records' columns.
    void russianHeaderLinesUpWithTheRecords()
    {
        RussianCatalogue russian;
        QVERIFY(russian.loaded());
        const QString header = QString::fromUtf8(journal::headerLine());
        QVERIFY(header.startsWith(QStringLiteral("Номер ")));
        const QString line = QString::fromUtf8(journal::recordLine(record(1, 6, 2, 13, 12, 2026, 0x0375)));
        const QVector<int> starts = columnStarts({7, 22, 45, 46, 11, 7, 7, 10, 10, 10, 10, 10, 10});
        for (const QString &text : {header, line}) {
            const QString why = misalignedColumn(text, starts);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }

    void russianTextsKeepTheColumnsAligned()
    {
        RussianJournal russian;
        QCoreApplication::installTranslator(&russian);
        const QByteArray line = journal::recordLine(record(1, 6, 2, 13, 12, 2026, 0x0375));
        QCoreApplication::removeTranslator(&russian);
        const QString text = QString::fromUtf8(line);
        // Columns count characters: the channel marks start at character 7 + 22 + 45 + 46.
        QCOMPARE(text.mid(7 + 22, 45), QStringLiteral("ФАПЧ включена").leftJustified(45));
        QCOMPARE(text.mid(7 + 22 + 45, 46), QStringLiteral("Удалённый ПК").leftJustified(46));
        QCOMPARE(text.mid(120, 11), QStringLiteral("+ C C *    "));
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
