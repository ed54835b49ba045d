#pragma once

// The daily data file of the graph window: one file per local date,
// folder + "/yyyy_MM_dd.txt", a header line when the file is new (also when it
// was deleted during the day), then one line per sample: the local time
// "hh:mm:ss", the temperature, RFD1..4 and RFDEG1..4, each left-justified in
// 20 bytes. Lines end with CR LF; text is UTF-8.

#include "samplehistory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class GraphDataFile
{
    Q_DECLARE_TR_FUNCTIONS(GraphDataFile)

public:
    explicit GraphDataFile(const QString &folder);

    const QString &folder() const { return m_folder; }
    QString pathFor(const QDate &localDate) const;

    // Appends the sample to the file of its local date. A file that cannot be
    // written is skipped for this sample; returns false then, with the path
    // and the system's reason in `error` when given.
    bool append(const Sample &sample, QString *error = nullptr) const;

    // The header line: the column titles laid out by the (translatable)
    // header format, with its CR LF.
    static QByteArray headerLine();
    // The line of one sample, with its CR LF.
    static QByteArray sampleLine(const Sample &sample);
    // Applies a format of "%-Ns" fields and literal text to `fields` in
    // order, each padded with blanks to N bytes of UTF-8; any other text of
    // the format is copied as it is.
    static QByteArray formatColumns(const QString &format, const QStringList &fields);

private:
    // The sample's line, its time `local` already on the local clock.
    static QByteArray lineAt(const Sample &sample, const QDateTime &local);

    QString m_folder;
};
