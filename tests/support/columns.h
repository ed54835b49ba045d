#pragma once

// Checks that a fixed-width text line lines up on screen: a field starts at
// each of the given character columns, right after the blanks that end the
// field before it.

#include <QString>
#include <QVector>

inline QString misalignedColumn(const QString &line, const QVector<int> &starts)
{
    for (int at : starts) {
        const bool starts = at < line.size() && line.at(at) != QLatin1Char(' ')
            && (at == 0 || line.at(at - 1) == QLatin1Char(' '));
        if (!starts)
            return QStringLiteral("no field starts at column %1 of \"%2\"").arg(at).arg(line);
    }
    return QString();
}

// The start columns of fields of the given widths, one after the other.
inline QVector<int> columnStarts(const QVector<int> &widths)
{
    QVector<int> starts;
    int at = 0;
    for (int width : widths) {
        starts.append(at);
        at += width;
    }
    return starts;
}
