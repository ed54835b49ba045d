#include "portlock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

QString &testFolder()
{
    static QString folder;
    return folder;
}

} // namespace

PortLock::PortLock() = default;

PortLock::~PortLock() = default;

QString PortLock::lockFolder()
{
    if (!testFolder().isEmpty())
        return testFolder();
    const QFileInfo runLock(QStringLiteral("/run/lock"));
    if (runLock.isDir() && runLock.isWritable())
        return runLock.absoluteFilePath();
    return QDir::tempPath();
}

void PortLock::setLockFolderForTesting(const QString &folder)
{
    testFolder() = folder;
}

QString PortLock::lockFileFor(const QString &port, const QString &folder)
{
    // The port itself, whichever link names it.
    const QString real = QFileInfo(port).canonicalFilePath();
    QString name = real.isEmpty() ? port : real;
    for (QChar &c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return (folder.isEmpty() ? lockFolder() : folder) + QStringLiteral("/quelmar-port") + name + QStringLiteral(".lock");
}

bool PortLock::acquire(const QString &port)
{
    release();
    m_refusal = Refusal::None;
    m_port = port;
    m_path = lockFileFor(port);
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a lock whose process is gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    QString application;
    const bool owned = m_lock->error() == QLockFile::LockFailedError
        && m_lock->getLockInfo(&m_ownerPid, &m_ownerHost, &application);
    m_refusal = owned ? Refusal::Owned : Refusal::Failed;
    m_lock.reset();
    return false;
}

QString PortLock::refusal() const
{
    switch (m_refusal) {
    case Refusal::None:
        break;
    case Refusal::Owned:
        return tr("The port %1 is in use by another Quelmar (process %2 on %3): only one console or service "
                  "may poll a device. Close the other one, or stop the service, first.")
            .arg(m_port)
            .arg(m_ownerPid)
            .arg(m_ownerHost);
    case Refusal::Failed:
        return tr("The lock of the port %1 cannot be taken (%2): the port is not polled.")
            .arg(m_port, QDir::toNativeSeparators(m_path));
    }
    return QString();
}

void PortLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}
