#include "parameterlog.h"
#include "clock.h"

#include <QDir>
#include <QFile>

QByteArray parameterHeader(const QString &format, const QStringList &titles)
{
    return formatFields(format, titles) + '\n';
}

QByteArray parameterRow(const QString &utcTime, const ParameterSnapshot &s)
{
    QByteArray row = padRight(utcTime.toUtf8(), 10);
    if (s.english) {
        row += padRight(s.modeLabel.toUtf8(), 30);
    } else if (s.deviceMode == '2') {
        row += padRight(s.modeSwitching.toUtf8(), 44);
    } else {
        row += padRight(s.modeAveraging.toUtf8(), 42);
    }
    // Ten columns on screen: a status with two-byte letters ("РЕЗЕРВ 1",
    // "345 с") is widened by its extra bytes.
    for (const QString &status : s.channelStatus) {
        const QByteArray utf8 = status.toUtf8();
        row += padRight(utf8, 10 + utf8.size() - status.size());
    }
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

void ParameterLog::write(const QByteArray &header, const ParameterSnapshot &snapshot) const
{
    QDir().mkpath(m_folder + QStringLiteral("//Parameters"));
    const QDateTime now = m_clock.currentUtc();
    QFile file(fileNameFor(m_folder, now.date()));
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (!existed)
        file.write(header);
    if (snapshot.modeLabel.isEmpty())
        return;
    file.write(parameterRow(now.time().toString(QStringLiteral("hh:mm:ss")), snapshot));
}
