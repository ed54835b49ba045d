// The alarms in the whole console on the simulator, with the desktop's
// notification service on a private session bus: pulling the cable raises
// "device not answering" once after its hold-off, with a notification, a
// journal line, the panel's entry and the count in the menu bar; putting it
// back clears it after the clear delay, and the notification is replaced.

#include "alarmfamily.h"
#include "alarmindicator.h"
#include "alarmpanel.h"
#include "consoleonsimulator.h"
#include "notificationbus.h"

#include <QAction>
#include <QTableWidget>
#include <QtTest>
#include <memory>

class TestMainWindowAlarms : public QObject
{
    Q_OBJECT

    NotificationBus m_bus;
    QString m_skipReason;

    // The lines of today's alarm journal (UTC date) of one rule and state.
    static int journalled(const ConsoleOnSimulator &console, const QString &rule, const QString &state)
    {
        QFile file(console.root.filePath(QStringLiteral("log/Alarms/"))
                   + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int count = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            count += fields.value(1) == rule.toUtf8() && fields.value(4) == state.toUtf8() ? 1 : 0;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        // The console's session bus is the test's own.
        if (m_bus.start())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        else
            m_skipReason = m_bus.errorString();
    }

    void pulledCableRaisesOnceAndClears()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        QDBusConnection serviceBus = m_bus.connect(QStringLiteral("service"));
        RecordingNotifications service(serviceBus);
        QVERIFY(service.isServing());

        ConsoleOnSimulator console;
        const QString failed = console.start({{"Alarms/device_silent.Seconds", 5},
                                              {"Alarms/device_silent.HoldOff", 2},
                                              {"Alarms/device_silent.ClearDelay", 2}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        AlarmFamily *alarms = console.window->alarms();
        QVERIFY(alarms && alarms->panel());
        QTableWidget *table = alarms->panel()->table();
        QCOMPARE(alarms->indicator()->text(), QStringLiteral("Alarms: 0"));
        alarms->openAction()->trigger();
        QVERIFY(alarms->panel()->isVisible());
        QTest::qWait(2000);
        QCOMPARE(table->rowCount(), 0);

        // The cable pulled: silent past the two reads and a reply's wait
        // (12 s at the 1 s poll), then the 2 s hold-off.
        QVERIFY(console.sim.control("silence 120"));
        QElapsedTimer pulled;
        pulled.start();
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, 30000);
        QVERIFY2(pulled.elapsed() >= 12000, qPrintable(QString::number(pulled.elapsed())));
        QCOMPARE(table->item(0, AlarmPanel::AlarmColumn)->text(), QStringLiteral("Device not answering"));
        QCOMPARE(alarms->indicator()->text(), QStringLiteral("Alarms: 1"));
        QCOMPARE(journalled(console, "device_silent", "raised"), 1);
        QTRY_COMPARE(service.calls.size(), 1);
        QCOMPARE(service.calls.first().summary, QStringLiteral("Device not answering"));
        QCOMPARE(service.calls.first().urgency, 2);

        // It stays one alarm while the device stays silent.
        QTest::qWait(4000);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(journalled(console, "device_silent", "raised"), 1);
        QCOMPARE(service.calls.size(), 1);

        // Plugged back: cleared after the clear delay, the notification
        // replaced.
        QVERIFY(console.sim.control("clear"));
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 0, 30000);
        QCOMPARE(alarms->indicator()->text(), QStringLiteral("Alarms: 0"));
        QCOMPARE(journalled(console, "device_silent", "cleared"), 1);
        QTRY_COMPARE(service.calls.size(), 2);
        QVERIFY(service.calls.at(1).replaces != 0);
        QCOMPARE(journalled(console, "device_silent", "raised"), 1);
    }
};

int main(int argc, char *argv[])
{
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    TestMainWindowAlarms test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_alarms.moc"
