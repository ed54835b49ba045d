#pragma once

// The test-master's figures and its result file, apart from the window: the
// stability figure of the output offsets taken after each switch, the lines
// of the result file, and the append of one line to it.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace TestMasterResult {

// sqrt(sum over k = 2..n of (x[k] - x[k-1])^2 / (2 (n - 1))), in single
// precision; 0 for fewer than two offsets.
float sigma(const QVector<float> &offsets);

// The header: the five column titles, the first 10 characters wide, the
// others 20, then "\n".
QByteArray header(const QStringList &titles);

// One line per successful switch: the iteration, the switch moment as
// "dd.MM.yy hh:mm:ss", the master's name, the offset and the sigma ('g', 6),
// in the header's columns.
QByteArray line(int iteration, const QDateTime &switchMoment, const QString &master, float offset, float sigma);

// "yyyyMMdd_hh_mm.txt" of the start time, in `folder`.
QString fileName(const QString &folder, const QDateTime &start);

// Opens `path` for appending, writes `bytes` and closes it again. Returns
// an empty string on success, else the system's reason.
QString append(const QString &path, const QByteArray &bytes);

} // namespace TestMasterResult
