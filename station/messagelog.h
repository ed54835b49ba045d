#pragma once

// The daily message log: one UTF-8 line "hh:mm:ss TEXT" per message in
// <folder>/yyyyMMdd.log, named after the local date.

#include "logfailure.h"

#include <QCoreApplication>
#include <QString>

class Clock;

class MessageLog
{
    Q_DECLARE_TR_FUNCTIONS(MessageLog)

public:
    MessageLog(const QString &folder, const Clock &clock);
    // Appends one line; a text that already ends in a carriage return gets no
    // line feed. A file that cannot be written loses the line, and the first
    // such loss is reported with the path and the system's reason.
    void append(const QString &text);
    QString currentFileName() const;
    void setFailureReport(LogFailure::Report report) { m_failure.setReport(std::move(report)); }
    void setFailureWatch(LogFailure::Watch watch) { m_failure.setWatch(std::move(watch)); }

private:
    QString m_folder;
    const Clock &m_clock;
    LogFailure m_failure;
};
