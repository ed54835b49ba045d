// The test-master's stability figure and its result file, without a window.

#include "testmasterresult.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

class TestTestMasterResult : public QObject
{
    Q_OBJECT

    // The column starts of a line, in characters.
    static QStringList cut(const QByteArray &utf8)
    {
        // The text is decoded from UTF-8 before cutting, so widths count characters; a Cyrillic
        // letter would otherwise take two bytes and shift every later column.
        const QString text = QString::fromUtf8(utf8);
        // Column widths are 10, 20, 20, 20 and the rest, starting at characters 0, 10, 30, 50 and
        // 70.
        return {text.mid(0, 10), text.mid(10, 20), text.mid(30, 20), text.mid(50, 20), text.mid(70)};
    }

private slots:
    // Expected values worked out by hand from the definition.
    void sigma_data()
    {
        QTest::addColumn<QVector<float>>("offsets");
        QTest::addColumn<double>("expected");
        // With fewer than two offsets there is no difference to square, so sigma is expected to be
        // 0.
        QTest::newRow("none") << QVector<float>{} << 0.0;
        QTest::newRow("one offset") << QVector<float>{1e-12f} << 0.0;
        // sqrt((2e-12)^2 / 2)
        QTest::newRow("two offsets") << QVector<float>{1e-12f, 3e-12f} << std::sqrt(2e-24);
        // sqrt(((2e-12)^2 + (1e-12)^2) / 4)
        QTest::newRow("1e-12, 3e-12, 2e-12") << QVector<float>{1e-12f, 3e-12f, 2e-12f} << std::sqrt(1.25e-24);
        // Equal offsets give all differences zero, so sigma is 0.
        QTest::newRow("constant") << QVector<float>{5e-13f, 5e-13f, 5e-13f} << 0.0;
    }
    void sigma()
    {
        QFETCH(QVector<float>, offsets);
        QFETCH(double, expected);
        // Each expected value above is the square root of the sum of squared successive
        // differences divided by 2(N-1). For example, with N = 3, (4e-24 + 1e-24) / 4 = 1.25e-24.
        const float sigma = TestMasterResult::sigma(offsets);
        // The tolerance is relative, so an expected 0 demands an exactly zero sigma.
        QVERIFY2(std::fabs(double(sigma) - expected) <= 1e-6 * expected,
                 qPrintable(QString::number(sigma, 'g', 9)));
    }

    // Titles and names with two-byte letters keep the columns in characters.
    void columnsCountCharacters_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("master");
        QTest::newRow("English") << QStringList{"Iteration", "Date and time", "Master", "Offset", "Sigma"} << "Channel 2";
        QTest::newRow("Russian") << QStringList{"Итерация", "Дата и время", "Опорный", "Смещение", "СКО"}
                                 << "ГЛОНАСС-приёмник";
    }
    void columnsCountCharacters()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, master);
        const QByteArray header = TestMasterResult::header(titles);
        QVERIFY(header.endsWith('\n'));
        const QStringList headerColumns = cut(header);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(headerColumns[i].trimmed(), titles[i]);
        // 10 + 4 * 20 + 1 = 91 characters: the last title is also padded to 20, then the newline
        // follows.
        QCOMPARE(QString::fromUtf8(header).size(), 10 + 4 * 20 + 1);

        const QDateTime moment(QDate(2024, 2, 29), QTime(7, 5, 9));
        // The arguments are the iteration number, the moment, the master name, the offset and the
        // sigma.
        const QByteArray line = TestMasterResult::line(3, moment, master, -2.5e-13f, 1.25e-13f);
        QVERIFY(line.endsWith('\n'));
        const QStringList columns = cut(line);
        QCOMPARE(columns[0], QStringLiteral("3").leftJustified(10));
        // The date is written as day.month.two-digit year, then hours:minutes:seconds.
        QCOMPARE(columns[1], QStringLiteral("29.02.24 07:05:09").leftJustified(20));
        QCOMPARE(columns[2], master.leftJustified(20));
        QCOMPARE(columns[3], QStringLiteral("-2.5e-13").leftJustified(20));
        // Even the last column is padded to 20 before the newline.
        QCOMPARE(columns[4], QStringLiteral("1.25e-13").leftJustified(20) + "\n");
    }

    void fileNameIsTheStartMinute()
    {
        // The seconds are dropped: 07:05:59 still names the file 07_05.
        const QDateTime start(QDate(2024, 2, 29), QTime(7, 5, 59));
        QCOMPARE(TestMasterResult::fileName("/data/тест", start), QStringLiteral("/data/тест/20240229_07_05.txt"));
    }

    // Lines are appended, also in a folder with a Cyrillic name.
    void appendsInACyrillicFolder()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("Результаты");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/20240229_07_05.txt";
        // append returns an empty string on success and the failure reason otherwise.
        QCOMPARE(TestMasterResult::append(path, "one\n"), QString());
        QCOMPARE(TestMasterResult::append(path, "два\n"), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second write follows the first rather than replacing it, and both keep their UTF-8
        // bytes.
        QCOMPARE(file.readAll(), QByteArray("one\nдва\n"));
    }

    void failureGivesTheReason()
    {
        QTemporaryDir root;
        // A folder where the file should be: no one can open it for writing.
        const QString path = root.filePath("20240229_07_05.txt");
        // mkpath creates a directory at the very path the file would take.
        QVERIFY(QDir().mkpath(path));
        const QString reason = TestMasterResult::append(path, "line\n");
        QVERIFY(!reason.isEmpty());
        // The reason is the system's error text for EISDIR, decoded from the local 8-bit encoding.
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(EISDIR)));
        // A missing parent folder also fails, since append does not create folders.
        QVERIFY(!TestMasterResult::append(root.filePath("missing/x.txt"), "line\n").isEmpty());
    }
};

QTEST_MAIN(TestTestMasterResult)
#include "tst_testmasterresult.moc"
