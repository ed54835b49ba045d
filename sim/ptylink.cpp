/*
 * Opens a pseudo-terminal pair, sets up its slave side as a raw serial line and publishes it under
 * a symlink, then moves bytes through the master side without blocking. open() starts with
 * close(), and every failure inside it goes through close() too, so a half-built pair never
 * outlives the call. The two descriptors, the slave path and the link path are set up in that
 * order and cleared together in close(). readAvailable() and write() both depend on the O_NONBLOCK
 * flag that open() sets on the master, which lets them return at once instead of waiting.
 */
#include "ptylink.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads errno while building "what: reason", so it has to be called straight after the failing
// call, before anything else can change errno.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

PtyLink::~PtyLink()
{
    close();
}

bool PtyLink::open(const QString &linkPath, QString *error)
{
    close();
    // Stores the message only if the caller gave a place for it, tears down whatever has been
    // opened so far, and returns false, so each check can end in a single return.
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        close();
        return false;
    };

    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return fail(systemError("posix_openpt"));
    if (::grantpt(m_master) != 0)
        return fail(systemError("grantpt"));
    if (::unlockpt(m_master) != 0)
        return fail(systemError("unlockpt"));
    const char *name = ::ptsname(m_master);
    if (!name)
        return fail(systemError("ptsname"));
    m_slavePath = QString::fromLocal8Bit(name);

    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return fail(systemError("open slave"));
    // The slave is the side the console opens. cfmakeraw turns off echo and line editing so
    // protocol bytes pass through unchanged, and CLOCAL with CREAD ignores modem lines and turns
    // on the receiver.
    termios tio;
    if (::tcgetattr(m_slave, &tio) != 0)
        return fail(systemError("tcgetattr"));
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    tio.c_cflag |= CLOCAL | CREAD;
    if (::tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return fail(systemError("tcsetattr"));

    // With a non-blocking master, readAvailable stops when read() fails with EAGAIN on an empty
    // line, and write returns a short count on a full line instead of stalling.
    const int flags = ::fcntl(m_master, F_GETFL);
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail(systemError("fcntl"));

    const QByteArray link = QFile::encodeName(linkPath);
    // Only an earlier symlink is removed; a regular file or directory at that path makes open()
    // fail, so it is never deleted.
    const QFileInfo existing(linkPath);
    if (existing.isSymLink()) {
        if (::unlink(link.constData()) != 0)
            return fail(systemError("remove old link"));
    } else if (existing.exists()) {
        return fail(QStringLiteral("%1 exists and is not a symlink").arg(linkPath));
    }
    if (::symlink(name, link.constData()) != 0)
        return fail(systemError("symlink"));
    m_linkPath = linkPath;
    return true;
}

void PtyLink::close()
{
    if (!m_linkPath.isEmpty()) {
        const QFileInfo link(m_linkPath);
        // The link is removed only while it still points at this slave, so a link that has since
        // been pointed somewhere else is left alone.
        if (link.isSymLink() && link.symLinkTarget() == m_slavePath)
            ::unlink(QFile::encodeName(m_linkPath).constData());
        m_linkPath.clear();
    }
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
    m_slavePath.clear();
}

// Drains the master in 4096-byte reads until read() returns 0 or fails with anything other than
// EINTR, and appends each piece to the result.
QByteArray PtyLink::readAvailable()
{
    QByteArray received;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    return received;
}

// Retries after partial writes and EINTR, stops at the first zero return or other error, and
// returns the count actually taken for the caller to compare with the size.
qint64 PtyLink::write(const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    return written;
}

void PtyLink::releaseExclusiveUse()
{
    // TIOCNXCL clears the exclusive-use flag on the slave; the result of the call is not checked.
    if (m_slave >= 0)
        ::ioctl(m_slave, TIOCNXCL);
}
