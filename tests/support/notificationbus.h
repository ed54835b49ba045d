#pragma once

// A private session bus for the tests of the desktop notifications: a
// dbus-daemon of the test's own, and a notification service on it that
// records every call it receives (what a notification daemon does with
// Notify, kept for the test to read).

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QVariantMap>

class NotificationBus
{
public:
    ~NotificationBus();
    // Starts the daemon; false with the reason in errorString() when it
    // cannot (not installed, does not start).
    bool start();
    QString address() const { return m_address; }
    QString errorString() const { return m_error; }
    // A connection of its own to the bus, named `name`.
    QDBusConnection connect(const QString &name) const;

private:
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

class RecordingNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app;
        uint replaces;
        QString summary;
        QString body;
        int urgency;
    };
    QList<Call> calls;

    // Serves the notifications on `bus` until destroyed.
    explicit RecordingNotifications(const QDBusConnection &bus);
    ~RecordingNotifications() override;
    bool isServing() const { return m_serving; }

public slots:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeout);
    QStringList GetCapabilities();

private:
    QDBusConnection m_bus;
    bool m_serving = false;
    uint m_nextId = 41;
};
