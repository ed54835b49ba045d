#include "graphdatafile.h"
#include "fixedwidth.h"
#include "logfailure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const char kLineEnd[] = "\r\n";
constexpr int kFieldWidth = 20;

QByteArray number(double value)
{
    return QString::number(value, 'g', 6).toUtf8();
}

bool appendBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    if (error)
        *error = GraphDataFile::tr("Cannot write the data file %1: %2").arg(LogFailure::shownPath(file), file.errorString());
    return false;
}

// The sample's time on the local clock: the one time-zone lookup of a sample.
QDateTime localTimeOf(const Sample &sample)
{
    return QDateTime::fromSecsSinceEpoch(qint64(sample.time), Qt::LocalTime);
}

} // namespace

GraphDataFile::GraphDataFile(const QString &folder) : m_folder(folder) {}

QString GraphDataFile::pathFor(const QDate &localDate) const
{
    return m_folder + QLatin1Char('/') + localDate.toString(QStringLiteral("yyyy_MM_dd"))
        + QStringLiteral(".txt");
}

bool GraphDataFile::append(const Sample &sample, QString *error) const
{
    const QDateTime local = localTimeOf(sample);
    const QString path = pathFor(local.date());
    if (!QFile::exists(path)) {
        // The folder may have gone with the file; without it no sample of the
        // day could be kept.
        QDir().mkpath(m_folder);
        if (!appendBytes(path, headerLine(), error))
            return false;
    }
    return appendBytes(path, lineAt(sample, local), error);
}

QByteArray GraphDataFile::headerLine()
{
    const QStringList titles = {tr("Time"),   tr("Temperature"), tr("RFD1"),   tr("RFD2"),   tr("RFD3"),
                                tr("RFD4"),   tr("RFDEG1"),      tr("RFDEG2"), tr("RFDEG3"), tr("RFDEG4")};
    const QString format = tr("%-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s");
    return formatColumns(format, titles) + kLineEnd;
}

QByteArray GraphDataFile::sampleLine(const Sample &sample)
{
    return lineAt(sample, localTimeOf(sample));
}

QByteArray GraphDataFile::lineAt(const Sample &sample, const QDateTime &local)
{
    QByteArray line = padRight(local.toString(QStringLiteral("hh:mm:ss")).toUtf8(), kFieldWidth);
    line += padRight(number(sample.temperature), kFieldWidth);
    for (double value : sample.rfd)
        line += padRight(number(value), kFieldWidth);
    for (double value : sample.rfdeg)
        line += padRight(number(value), kFieldWidth);
    return line + kLineEnd;
}

QByteArray GraphDataFile::formatColumns(const QString &format, const QStringList &fields)
{
    return formatFields(format, fields);
}
