#pragma once

// How the help browser reads the addresses of the user guide: links written
// with backslashes or with ".." segments, and images whose suffix is spelled
// in the other case than the help file holds it. Plain functions, no engine.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace HelpLinks {

// Every backslash (also one encoded as %5C) becomes "/", and every "element/.." pair is removed:
// "a/b/../c" gives "a/c", "qthelp://ns/doc/help\\en\\..\\ru\\x.html" gives
// "qthelp://ns/doc/help/ru/x.html".
QString normalisedPath(const QString &text);
QUrl normalisedUrl(const QUrl &url);

// The spellings of a resource address to try, in order: as written, then with
// "png" read as "PNG" (when it holds "png"), then with "PNG" read as "png"
// (when it holds "PNG").
QStringList resourceSpellings(const QString &text);

} // namespace HelpLinks
