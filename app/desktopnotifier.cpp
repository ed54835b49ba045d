/*
 * Sends alarm raises and clears to the freedesktop.org notification service as asynchronous D-Bus
 * Notify calls. Per alarm key, it remembers the id the service returned, so that a clear replaces
 * the earlier notification. Replies reach answered(), which records the id and emits shown(). A
 * disconnected bus or an error reply goes to failed(), which reports only the first failure until
 * a successful reply resets it.
 */
#include "desktopnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

const QString DesktopNotifier::kService = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopNotifier::kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString DesktopNotifier::kInterface = QStringLiteral("org.freedesktop.Notifications");

namespace {

// The urgency hint: 1 normal, 2 critical (a byte on the bus).
constexpr uchar kNormal = 1;
constexpr uchar kCritical = 2;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {}

void DesktopNotifier::notify(const AlarmNote &note)
{
    if (!m_bus.isConnected()) {
        failed(m_bus.lastError().message());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    // Only a raised alarm of Alarm severity is critical; a raised warning and every clear are
    // normal.
    const bool critical = note.raised && note.severity == ActiveAlarm::Alarm;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(critical ? kCritical : kNormal));
    hints.insert(QStringLiteral("category"), QStringLiteral("device"));
    // A raise asks for a new notification (0); a clear replaces the key's recorded id, or also
    // gets a new one when no id is recorded.
    const uint replaces = note.raised ? 0u : m_ids.value(note.key, 0u);
    const QString icon = note.raised ? QStringLiteral("dialog-warning") : QStringLiteral("dialog-information");
    // The arguments follow the Notify order: application name, replaced id, icon, summary, body,
    // no actions, hints, and -1 for the server's default expiry.
    call << QCoreApplication::applicationName() << replaces << icon << note.summary << note.body << QStringList()
         << hints << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const QString key = note.key;
    const bool raised = note.raised;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key, raised](QDBusPendingCallWatcher *w) {
        answered(w, key);
        // For a clear, the id that answered() has just stored is removed again, so the key's next
        // raise starts with no id.
        if (!raised)
            m_ids.remove(key);
    });
}

void DesktopNotifier::answered(QDBusPendingCallWatcher *call, const QString &key)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        failed(reply.error().message());
        return;
    }
    m_failing = false;
    m_ids.insert(key, reply.value());
    emit shown(key, reply.value());
}

void DesktopNotifier::failed(const QString &reason)
{
    if (m_failing)
        return;
    m_failing = true;
    if (m_report)
        m_report(tr("No desktop notification service answers (%1): alarms are shown in the console only.")
                     .arg(reason));
}
