#pragma once

// A log file that cannot be written is said once: the first failure after the
// start or after a successful write is reported, the failures that follow it
// are not, so a folder that stays unwritable does not flood the message pane.
// A watcher, when set, hears every change between writing and failing (the
// alarms follow it).

#include <QString>
#include <functional>

class QFileDevice;

class LogFailure
{
public:
    using Report = std::function<void(const QString &line)>;
    using Watch = std::function<void(bool failing)>;

    void setReport(Report report) { m_report = std::move(report); }
    void setWatch(Watch watch) { m_watch = std::move(watch); }
    bool isFailing() const { return m_failing; }

    // The file was written: a later failure is news again.
    void succeeded();
    // The file could not be written; `line` names it and the reason.
    void failed(const QString &line);

    // The path shown for a file: absolute, clean, in the system's separators.
    static QString shownPath(const QFileDevice &file);

private:
    Report m_report;
    Watch m_watch;
    bool m_failing = false;
};
