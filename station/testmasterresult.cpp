/*
 * Turns a test-master run's figures into result-file text and appends it to disk. header() and
 * line() share one fixed-width column layout, sigma() gives the stability figure that goes into
 * each line, fileName() names the file after the start time, and append() writes through C stdio
 * so that a failure comes back as the system's reason.
 */
#include "testmasterresult.h"

#include "fixedwidth.h"

#include <QFile>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace TestMasterResult {

namespace {
constexpr int kFirstWidth = 10;
constexpr int kWidth = 20;

// Pads each field through padText, 10 characters for the first column and 20 for each other one,
// and ends the row with a newline, so the header and every line fall into the same columns.
QByteArray columns(const QStringList &fields)
{
    QByteArray out;
    for (int i = 0; i < fields.size(); ++i)
        out += padText(fields.at(i), i == 0 ? kFirstWidth : kWidth);
    return out + '\n';
}
} // namespace

// Example with offsets {1, 3, 2}: the steps are 2 and -1, their squares sum to 5, n - 1 is 2, and
// the result is sqrt(5 / 4), about 1.118.
float sigma(const QVector<float> &offsets)
{
    const int n = offsets.size();
    if (n < 2)
        return 0.0f;
    float sum = 0.0f;
    for (int k = 1; k < n; ++k) {
        const float step = offsets[k] - offsets[k - 1];
        sum += step * step;
    }
    return std::sqrt(sum / (2.0f * float(n - 1)));
}

QByteArray header(const QStringList &titles)
{
    return columns(titles);
}

QByteArray line(int iteration, const QDateTime &switchMoment, const QString &master, float offset, float sigma)
{
    return columns({QString::number(iteration), switchMoment.toString(QStringLiteral("dd.MM.yy hh:mm:ss")), master,
                    QString::number(offset, 'g', 6), QString::number(sigma, 'g', 6)});
}

QString fileName(const QString &folder, const QDateTime &start)
{
    return folder + QLatin1Char('/') + start.toString(QStringLiteral("yyyyMMdd_hh_mm")) + QStringLiteral(".txt");
}

QString append(const QString &path, const QByteArray &bytes)
{
    // The path in the file system's own encoding: folders with Cyrillic
    // names work.
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "a");
    if (!file)
        return QString::fromLocal8Bit(std::strerror(errno));
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size());
    // errno is saved straight after the write because fclose can overwrite it, so a write failure
    // reports the write's own reason.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    // A failed write is reported ahead of a failed close, and it is the one the caller sees when
    // both fail.
    if (!written)
        return QString::fromLocal8Bit(std::strerror(writeError));
    if (!closed)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

} // namespace TestMasterResult
