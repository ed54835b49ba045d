#include "logfailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

void LogFailure::succeeded()
{
    if (!m_failing)
        return;
    m_failing = false;
    if (m_watch)
        m_watch(false);
}

void LogFailure::failed(const QString &line)
{
    if (m_failing)
        return;
    m_failing = true;
    if (m_report)
        m_report(line);
    if (m_watch)
        m_watch(true);
}

QString LogFailure::shownPath(const QFileDevice &file)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(file.fileName()).absoluteFilePath()));
}
