// The 1PPS synchronisation page and its display rule.

#include "commands.h"
#include "controltesthelpers.h"
#include "ppssyncpage.h"
#include "ppsstatus.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestPpsSyncCommand : public QObject
{
    Q_OBJECT

private slots:
    void display_data()
    {
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<int>("availability");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("999999000") << 999999000u << 1 << "AVAILABLE" << "-1000";
        QTest::newRow("half a second") << 500000000u << 1 << "AVAILABLE" << "500000000";
        QTest::newRow("just past half") << 500000001u << 1 << "AVAILABLE" << "-499999999";
        QTest::newRow("last nanosecond") << 999999999u << 1 << "AVAILABLE" << "-1";
        QTest::newRow("small") << 12340u << 1 << "AVAILABLE" << "12340";
        QTest::newRow("zero") << 0u << 1 << "AVAILABLE" << "0";
        QTest::newRow("unavailable") << 12340u << 0 << "UNAVAILABLE" << "";
        QTest::newRow("other status word") << 999999000u << 7 << "" << "-1000";
        // Beyond the second the value is read within the second.
        QTest::newRow("beyond a second") << 1000000700u << 1 << "AVAILABLE" << "700";
        QTest::newRow("largest") << 4294967295u << 1 << "AVAILABLE" << "294967295";
    }
    void display()
    {
        QFETCH(quint32, offset);
        QFETCH(int, availability);
        QFETCH(QString, status);
        QFETCH(QString, shown);

        // As the device link reports it: a signed 32-bit field read unsigned.
        PageBench bench;
        PpsSyncPage page(bench.context());
        page.findChild<QLabel *>("pps_currentOffset_lbl")->setText("old");
        PpsReading reading;
        reading.delay = qint32(offset);
        reading.status[1] = qint16(availability);
        bench.state.takePps(reading);
        QCOMPARE(page.findChild<QLabel *>("pps_currentAvailability_lbl")->text(), status);
        QCOMPARE(page.findChild<QLabel *>("pps_currentOffset_lbl")->text(), shown);
        const qint64 value = signedPpsOffset(offset);
        QVERIFY(value >= -499999999 && value <= 500000000);
    }

    void readsEveryTenSecondsOnceShown()
    {
        PageBench bench;
        PpsSyncPage page(bench.context());
        QVERIFY(!page.isUpdating());
        page.myShow();
        QCOMPARE(bench.commands(), QList<int>{COMMAND_GET_1PPS_OFFSET});
        QVERIFY(page.isUpdating());
        QCOMPARE(page.findChild<QTimer *>()->interval(), 10000);
        page.close();
        QVERIFY(!page.isUpdating());
    }

    void synchronizeButton()
    {
        PageBench bench;
        PpsSyncPage page(bench.context());
        page.findChild<QPushButton *>("pps_sync_pBtn")->click();
        QCOMPARE(bench.commands(), QList<int>{COMMAND_1PPS_SYNC});
    }

    void translateRefreshesOnlyAReading()
    {
        PageBench bench;
        PpsSyncPage page(bench.context());
        auto *status = page.findChild<QLabel *>("pps_currentAvailability_lbl");
        page.translate();
        QVERIFY(status->text().isEmpty());
        PpsReading reading;
        reading.status[1] = 1;
        reading.delay = 250;
        bench.state.takePps(reading);
        status->clear();
        page.translate();
        QCOMPARE(status->text(), QStringLiteral("AVAILABLE"));
        QCOMPARE(page.findChild<QLabel *>("pps_currentOffset_lbl")->text(), QStringLiteral("250"));
    }
};

QTEST_MAIN(TestPpsSyncCommand)
#include "tst_ppssyncpage.moc"
