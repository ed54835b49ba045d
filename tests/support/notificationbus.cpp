#include "notificationbus.h"

#include <QStandardPaths>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

NotificationBus::~NotificationBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
    }
}

bool NotificationBus::start()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is not installed (package dbus-daemon)");
        return false;
    }
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                            QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return false;
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    return true;
}

QDBusConnection NotificationBus::connect(const QString &name) const
{
    return QDBusConnection::connectToBus(m_address, name);
}

RecordingNotifications::RecordingNotifications(const QDBusConnection &bus) : m_bus(bus)
{
    m_serving = m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(kService);
}

RecordingNotifications::~RecordingNotifications()
{
    m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
}

uint RecordingNotifications::Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                                    const QString &body, const QStringList &actions, const QVariantMap &hints,
                                    int timeout)
{
    Q_UNUSED(icon)
    Q_UNUSED(actions)
    Q_UNUSED(timeout)
    calls.append({app, replaces, summary, body, hints.value(QStringLiteral("urgency")).toInt()});
    return replaces != 0 ? replaces : ++m_nextId;
}

QStringList RecordingNotifications::GetCapabilities()
{
    return {QStringLiteral("body")};
}
