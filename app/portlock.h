#pragma once

// One owner of a serial port: the windowed console and the headless service
// take this lock on their configured port before the device link starts, so
// that two of them never poll one device. The lock is a QLockFile named
// after the port's real path (a link to the port locks the port itself) in
// the system's lock folder (/run/lock, else the temporary folder), shared by
// every user; it goes with its process, even one that was killed.

#include <QCoreApplication>
#include <QString>
#include <memory>

class QLockFile;

class PortLock
{
    Q_DECLARE_TR_FUNCTIONS(PortLock)

public:
    PortLock();
    ~PortLock();

    // Takes the lock of `port`; false, with refusal() saying why, when
    // another console owns it or the lock cannot be made.
    bool acquire(const QString &port);
    void release();
    // Why the lock was refused, worded in the language of the moment.
    QString refusal() const;
    QString lockFilePath() const { return m_path; }

    // The lock file of a port in `folder` (the system's lock folder when
    // empty).
    static QString lockFileFor(const QString &port, const QString &folder = QString());
    // The folder the locks are kept in; tests may name another.
    static QString lockFolder();
    static void setLockFolderForTesting(const QString &folder);

private:
    enum class Refusal { None, Owned, Failed };

    std::unique_ptr<QLockFile> m_lock;
    QString m_port;
    QString m_path;
    Refusal m_refusal = Refusal::None;
    qint64 m_ownerPid = 0;
    QString m_ownerHost;
};
