// The desktop notifications of the alarms on a real session bus: a private
// dbus-daemon started by the test, and a notification service on it that
// records every call it receives. A raise is a notification (critical for an
// alarm), its clear replaces it; without a service the failure is said once,
// and again only after a service has answered in between.

#include "desktopnotifier.h"
#include "notificationbus.h"

#include <QtTest>
#include <memory>

class TestDesktopNotifier : public QObject
{
    Q_OBJECT

    NotificationBus m_bus;
    QString m_skipReason;

    static AlarmNote note(const QString &key, bool raised, ActiveAlarm::Severity severity = ActiveAlarm::Alarm)
    {
        AlarmNote n;
        n.key = key;
        n.summary = QStringLiteral("Device not answering");
        n.body = raised ? QStringLiteral("Alarm raised: the device does not answer.")
                        : QStringLiteral("Alarm cleared: the device does not answer.");
        n.severity = severity;
        n.raised = raised;
        return n;
    }

private slots:
    void initTestCase()
    {
        if (!m_bus.start())
            m_skipReason = m_bus.errorString();
    }

    void init()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
    }

    // A raise becomes a notification with the console's name, critical for
    // an alarm and normal for a warning; the clear replaces the raise's
    // notification by the id the service gave it.
    void raiseAndClearReachTheService()
    {
        QDBusConnection serviceBus = m_bus.connect(QStringLiteral("service"));
        QVERIFY(serviceBus.isConnected());
        auto service = std::make_unique<RecordingNotifications>(serviceBus);
        QVERIFY(service->isServing());

        QDBusConnection consoleBus = m_bus.connect(QStringLiteral("console"));
        DesktopNotifier notifier(consoleBus);
        QStringList reports;
        notifier.setFailureReport([&reports](const QString &line) { reports << line; });
        QSignalSpy shown(&notifier, &DesktopNotifier::shown);

        notifier.notify(note(QStringLiteral("device_silent/0"), true));
        notifier.notify(note(QStringLiteral("freq_diff/2"), true, ActiveAlarm::Warning));
        QTRY_COMPARE(shown.size(), 2);
        notifier.notify(note(QStringLiteral("device_silent/0"), false));
        QTRY_COMPARE(service->calls.size(), 3);
        QTRY_COMPARE(shown.size(), 3);

        const RecordingNotifications::Call raised = service->calls.at(0);
        QCOMPARE(raised.app, QCoreApplication::applicationName());
        QCOMPARE(raised.replaces, 0u);
        QCOMPARE(raised.summary, QStringLiteral("Device not answering"));
        QCOMPARE(raised.body, QStringLiteral("Alarm raised: the device does not answer."));
        QCOMPARE(raised.urgency, 2);
        QCOMPARE(service->calls.at(1).urgency, 1);
        const uint raisedId = shown.at(0).at(1).toUInt();
        QCOMPARE(service->calls.at(2).replaces, raisedId);
        QCOMPARE(service->calls.at(2).urgency, 1);
        QVERIFY(reports.isEmpty());

        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("console"));
    }

    // No service on the bus: said once for any number of notes, and again
    // after a service has answered in between and gone.
    void missingServiceIsSaidOnce()
    {
        QDBusConnection consoleBus = m_bus.connect(QStringLiteral("lonely"));
        QVERIFY(consoleBus.isConnected());
        DesktopNotifier notifier(consoleBus);
        QStringList reports;
        notifier.setFailureReport([&reports](const QString &line) { reports << line; });
        for (int i = 0; i < 3; ++i)
            notifier.notify(note(QStringLiteral("sync_lost/0"), true));
        QTRY_COMPARE(reports.size(), 1);
        QTest::qWait(200);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(QStringLiteral("No desktop notification service answers")),
                 qPrintable(reports.first()));

        {
            QDBusConnection serviceBus = m_bus.connect(QStringLiteral("late-service"));
            {
                RecordingNotifications service(serviceBus);
                QVERIFY(service.isServing());
                QSignalSpy shown(&notifier, &DesktopNotifier::shown);
                notifier.notify(note(QStringLiteral("sync_lost/0"), true));
                QTRY_COMPARE(shown.size(), 1);
            }
            QDBusConnection::disconnectFromBus(QStringLiteral("late-service"));
        }
        notifier.notify(note(QStringLiteral("sync_lost/0"), false));
        QTRY_COMPARE(reports.size(), 2);
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }

    // A bus that cannot be reached at all is a failure said once too, at
    // once, without waiting.
    void unreachableBusIsSaidOnce()
    {
        QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                             QStringLiteral("nowhere"));
        QVERIFY(!none.isConnected());
        DesktopNotifier notifier(none);
        QStringList reports;
        notifier.setFailureReport([&reports](const QString &line) { reports << line; });
        notifier.notify(note(QStringLiteral("device_silent/0"), true));
        notifier.notify(note(QStringLiteral("device_silent/0"), false));
        QCOMPARE(reports.size(), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktopnotifier.moc"
