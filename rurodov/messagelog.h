#pragma once

// The daily message log: one UTF-8 line "hh:mm:ss TEXT" per message in
// <folder>/yyyyMMdd.log, named after the local date.

#include <QString>

class Clock;

class MessageLog
{
public:
    MessageLog(const QString &folder, const Clock &clock);
    // Appends one line; a text that already ends in a carriage return gets no
    // line feed. A file that cannot be opened loses the line.
    void append(const QString &text) const;
    QString currentFileName() const;

private:
    QString m_folder;
    const Clock &m_clock;
};
