#pragma once

// The parameter log: a fixed-width table, one row per period, in
// <journal folder>//Parameters//yyyyMMdd.log named after the UTC date. Widths
// count bytes of UTF-8; a text field is widened by the extra bytes of its
// letters (a Russian mode or back-up text), so the columns line up in both
// languages. The rows are in the interface language; after a language switch
// the next row comes under a new header in the new language, so every row
// stands under a header of its own language.

#include "fixedwidth.h"
#include "logfailure.h"
#include "records.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Clock;

// What one row shows, read from the main window and the latest records.
struct ParameterSnapshot {
    bool english = true;        // English interface
    QString modeLabel;          // the mode label as shown (empty before the first ADJ_CMD_STATE)
    char deviceMode = '1';      // '2' switching, otherwise averaging
    QString modeSwitching;      // the translated mode texts (Russian interface)
    QString modeAveraging;
    QString channelStatus[4];   // the status cells as shown
    ADJ_STATE adjState;
    VAR_STRUCT varStruct;
};

// The header line: the column titles in the (translatable) header format.
QByteArray parameterHeader(const QString &format, const QStringList &titles);
// The header line in the current language.
QByteArray parameterHeader();
// One data row at UTC time `utcTime`, line feed included.
QByteArray parameterRow(const QString &utcTime, const ParameterSnapshot &s);

class ParameterLog
{
    Q_DECLARE_TR_FUNCTIONS(ParameterLog)

public:
    ParameterLog(const QString &journalFolder, const Clock &clock);
    void setJournalFolder(const QString &folder) { m_folder = folder; }
    QString currentFileName() const;
    // Creates the folder when missing, appends the header to a new file, or
    // to a file whose last header differs (another language), and, when
    // `snapshot.modeLabel` is not empty, one row. The first of a run of
    // failures is reported with the path and the system's reason.
    void write(const QByteArray &header, const ParameterSnapshot &snapshot);
    void setFailureReport(LogFailure::Report report) { m_failure.setReport(std::move(report)); }
    void setFailureWatch(LogFailure::Watch watch) { m_failure.setWatch(std::move(watch)); }

private:
    // The last header line of `path` (an existing file), empty when none.
    static QByteArray lastHeaderIn(const QString &path);

    QString m_folder;
    const Clock &m_clock;
    LogFailure m_failure;
    // The file written last and the header its rows stand under.
    QString m_file;
    QByteArray m_header;
};
