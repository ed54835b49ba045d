#pragma once

// The desktop's notification service (freedesktop.org notifications over
// D-Bus) for the alarms: a raise is a notification (critical for an alarm,
// normal for a warning), its clear replaces it. Calls never wait for the
// service; when none answers, the failure report says so once, until one
// answers again, and the console goes on without notifications.

#include "alarmnotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QHash>
#include <QObject>

class QDBusPendingCallWatcher;

class DesktopNotifier : public QObject, public AlarmNotifier
{
    Q_OBJECT

public:
    static const QString kService;
    static const QString kPath;
    static const QString kInterface;

    // The session bus unless another is given.
    explicit DesktopNotifier(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    void setFailureReport(Report report) override { m_report = std::move(report); }
    void notify(const AlarmNote &note) override;

signals:
    // A notification was shown, with the id the service gave it (tests).
    void shown(const QString &key, uint id);

private:
    void answered(QDBusPendingCallWatcher *call, const QString &key);
    void failed(const QString &reason);

    QDBusConnection m_bus;
    Report m_report;
    bool m_failing = false;
    // The service's id of each alarm's notification, for its clear.
    QHash<QString, uint> m_ids;
};
