#pragma once

// Fixed-width text files whose widths count bytes of UTF-8, as the C
// library's "%-Ns" does.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Pads `utf8` with blanks to at least `width` bytes, left-justified.
QByteArray padRight(const QByteArray &utf8, int width);
// Pads `text` with blanks to at least `width` characters, left-justified:
// the byte width grows by the extra bytes of its multi-byte letters.
QByteArray padRightChars(const QString &text, int width);
// Applies a format of "%-Ns" fields and literal text to `fields` in order,
// each padded to N bytes.
QByteArray formatFields(const QString &format, const QStringList &fields);
