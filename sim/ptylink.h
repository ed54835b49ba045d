#pragma once

// The simulator's end of the serial line: a pseudo-terminal whose slave
// side the console opens through a symlink. The slave is put in raw mode at
// 115200 baud and kept open here for the whole run, so the master never
// sees a hang-up when the console closes and reopens the port.

#include <QByteArray>
#include <QString>

class PtyLink
{
public:
    PtyLink() = default;
    ~PtyLink();
    PtyLink(const PtyLink &) = delete;
    PtyLink &operator=(const PtyLink &) = delete;

    // Opens the pair and creates the symlink `linkPath` to the slave; a
    // symlink already at that path is replaced, any other file is an error.
    bool open(const QString &linkPath, QString *error);
    // Closes both sides and removes the symlink.
    void close();

    int masterFd() const { return m_master; }
    QString slavePath() const { return m_slavePath; }
    QString linkPath() const { return m_linkPath; }

    // Reads what the console wrote; empty when nothing is waiting.
    QByteArray readAvailable();
    // Writes towards the console; returns the number of bytes taken.
    qint64 write(const QByteArray &bytes);

    // The console's serial port takes the line for itself (TIOCEXCL) and
    // gives it back when it closes the port. A console that died left it
    // taken; this gives it back so a new console can open the port.
    void releaseExclusiveUse();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_linkPath;
};
