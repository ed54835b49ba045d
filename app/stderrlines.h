#pragma once

// The console's message lines on standard error, one line each with its
// level, for a terminal or a service manager's journal. A line's colour
// gives its level (red: error; the others: info). When standard error is
// the systemd journal's stream, each line also starts with the journal's
// priority prefix ("<3>"), so the journal files it at that level.

#include <QByteArray>
#include <QString>

namespace StderrLines {

enum class Level { Error, Info };

Level levelOf(const QString &colour);
// One line: "<3>error: text" for the journal, "error: text" otherwise;
// line breaks and other control characters in the text become blanks.
QByteArray format(const QString &text, Level level, bool journal);
// Whether standard error is the journal's stream (JOURNAL_STREAM names it).
bool toJournal();
void write(const QString &text, const QString &colour);

} // namespace StderrLines
