#include "parameterlog.h"
#include "clock.h"

#include <QDir>
#include <QFile>
#include <cctype>

QByteArray parameterHeader(const QString &format, const QStringList &titles)
{
    return formatFields(format, titles) + '\n';
}

QByteArray parameterHeader()
{
    return parameterHeader(
        ParameterLog::tr("%-9s %-29s %-9s %-9s %-9s %-9s %-14s %-14s %-10s %-10s %-10s %-10s %-9s %-9s %-9s %-9s"),
        translatedTitles("ParameterLog",
                         {QT_TRANSLATE_NOOP("ParameterLog", "Time"), QT_TRANSLATE_NOOP("ParameterLog", "Mode"),
                          QT_TRANSLATE_NOOP("ParameterLog", "Chan1"), QT_TRANSLATE_NOOP("ParameterLog", "Chan2"),
                          QT_TRANSLATE_NOOP("ParameterLog", "Chan3"), QT_TRANSLATE_NOOP("ParameterLog", "Chan4"),
                          QT_TRANSLATE_NOOP("ParameterLog", "Offset"), QT_TRANSLATE_NOOP("ParameterLog", "Trend"),
                          QT_TRANSLATE_NOOP("ParameterLog", "Offset1"), QT_TRANSLATE_NOOP("ParameterLog", "Offset2"),
                          QT_TRANSLATE_NOOP("ParameterLog", "Offset3"), QT_TRANSLATE_NOOP("ParameterLog", "Offset4"),
                          QT_TRANSLATE_NOOP("ParameterLog", "ADEV1"), QT_TRANSLATE_NOOP("ParameterLog", "ADEV2"),
                          QT_TRANSLATE_NOOP("ParameterLog", "ADEV3"), QT_TRANSLATE_NOOP("ParameterLog", "ADEV4")}));
}

QByteArray parameterRow(const QString &utcTime, const ParameterSnapshot &s)
{
    // The mode and status fields are 30 and 10 characters wide: with a
    // Russian text the byte width grows by its extra bytes ("РЕЗЕРВ 1" takes
    // 16 bytes, a mode text of 14 Cyrillic letters 44).
    QByteArray row = padRight(utcTime.toUtf8(), 10);
    if (s.english)
        row += padText(s.modeLabel, 30);
    else
        row += padText(s.deviceMode == '2' ? s.modeSwitching : s.modeAveraging, 30);
    for (const QString &status : s.channelStatus)
        row += padText(status, 10);
    row += padRight(QByteArray::number(s.adjState.Offset, 'g', 6), 15);
    row += padRight(QByteArray::number(s.adjState.Trend, 'g', 6), 15);
    for (float v : s.adjState.rfd)
        row += padRight(QByteArray::number(v, 'g', 4), 11);
    for (float v : s.varStruct.adev)
        row += padRight(QByteArray::number(v, 'g', 3), 10);
    return row + '\n';
}

ParameterLog::ParameterLog(const QString &journalFolder, const Clock &clock)
    : m_folder(journalFolder), m_clock(clock)
{
}

static QString fileNameFor(const QString &folder, const QDate &utcDate)
{
    return folder + QStringLiteral("//Parameters//") + utcDate.toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral(".log");
}

QString ParameterLog::currentFileName() const
{
    return fileNameFor(m_folder, m_clock.currentUtc().date());
}

QByteArray ParameterLog::lastHeaderIn(const QString &path)
{
    // Rows start with their time; any other line is a header. Read a line at
    // a time: a day's file is never held whole.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray header;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096);
        if (!line.isEmpty() && !std::isdigit(static_cast<unsigned char>(line.at(0))))
            header = line;
    }
    return header;
}

void ParameterLog::write(const QByteArray &header, const ParameterSnapshot &snapshot)
{
    QDir().mkpath(m_folder + QStringLiteral("//Parameters"));
    const QDateTime now = m_clock.currentUtc();
    QFile file(fileNameFor(m_folder, now.date()));
    // The header the file's last rows stand under: known from the last
    // write, else read from the file (a new day, a restart, another folder).
    if (file.fileName() != m_file) {
        m_file = file.fileName();
        m_header = file.exists() ? lastHeaderIn(m_file) : QByteArray();
    }
    QByteArray bytes = m_header == header ? QByteArray() : header;
    if (!snapshot.modeLabel.isEmpty())
        bytes += parameterRow(now.time().toString(QStringLiteral("hh:mm:ss")), snapshot);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
        m_failure.failed(tr("Cannot write the parameter log %1: %2").arg(LogFailure::shownPath(file), file.errorString()));
        // Read the file again next time: what reached it is not known.
        m_file.clear();
        return;
    }
    m_header = header;
    m_failure.succeeded();
}
