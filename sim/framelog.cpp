/*
 * Appends one text line per frame or per batch of stray bytes to a log file: the local time to the
 * millisecond, the command key, the bytes in hex and an optional note in brackets.
 */
#include "framelog.h"

#include "requestframe.h"

bool FrameLog::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    // Append mode keeps the lines of earlier runs.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, m_file.errorString());
        return false;
    }
    return true;
}

void FrameLog::frame(const QByteArray &bytes, const QString &note)
{
    write(formatLine(QDateTime::currentDateTime(), RequestFrame::keyOf(bytes), bytes, note));
}

void FrameLog::noise(const QByteArray &bytes, const QString &note)
{
    write(formatLine(QDateTime::currentDateTime(), NoFrameKey, bytes, note));
}

QString FrameLog::formatLine(const QDateTime &time, const QByteArray &key, const QByteArray &bytes,
                             const QString &note)
{
    QString line = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char(' ')
        + QString::fromLatin1(key) + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex(' '));
    if (!note.isEmpty())
        line += QStringLiteral(" [") + note + QLatin1Char(']');
    return line;
}

void FrameLog::write(const QString &line)
{
    // Without a successful open(), lines are dropped silently.
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8() + '\n');
    // Each line is flushed at once, so the log stays current while the simulator runs.
    m_file.flush();
}
