#pragma once

// Fixed-width text files whose widths count bytes of UTF-8, as the C
// library's "%-Ns" does. A field that may hold letters of two or more bytes
// (a translated title, a Russian status text) is widened by its extra bytes,
// so the columns stay aligned on screen in every language.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>

// Pads `utf8` with blanks to at least `width` bytes, left-justified.
QByteArray padRight(const QByteArray &utf8, int width);
// Pads `text` to `width` characters: `width` bytes plus the extra bytes of its
// multi-byte letters (the same as padRight for ASCII text).
QByteArray padText(const QString &text, int width);
// Applies a format of "%-Ns" fields and literal text to `fields` in order,
// each padded to N characters with padText.
QByteArray formatFields(const QString &format, const QStringList &fields);
// Column titles (marked with QT_TRANSLATE_NOOP) in the current language.
QStringList translatedTitles(const char *context, std::initializer_list<const char *> titles);
