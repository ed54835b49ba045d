#pragma once

// Reads the graph window's daily data files back: the samples of a range of
// instants, in time order, split into segments of regular sampling (see
// historydata.h). No widget; the history window runs it off the
// user-interface thread.
//
// Each file is named by its local date and each line carries the local time
// "hh:mm:ss": the date and the time give the instant (LocalDayTime), also on
// a day whose clock is set back or forward. The reader tolerates what a
// laboratory's folder holds after months of use:
//   - a day without a file (the console did not run): counted, a gap;
//   - a last line without its line end (the console stopped while writing):
//     dropped and counted, since its last number may be cut short;
//   - a line cut short and the next sample appended to it (the console was
//     restarted the same day): the appended sample is kept;
//   - the header again in the middle of a file, in either language;
//   - a file of an older version: LF line ends, tabs, fewer value columns
//     (the missing ones are NaN), a header in another encoding, a decimal
//     comma;
//   - "nan" for a value that did not arrive: NaN.
// A file that cannot be read is named in the report with the system's reason.

#include "historydata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

struct JobControl;

class GraphDataReader
{
    Q_DECLARE_TR_FUNCTIONS(GraphDataReader)

public:
    // Bounds that keep a wrong range or a runaway file from taking the
    // machine's memory: a year of days, about a year of samples at the
    // default period of 5 s (a million samples take 44 MB), and files of at
    // most 64 MiB (a day at one sample a second is 17 MB; two files are read
    // at a time).
    static constexpr int MaxDays = 366;
    static constexpr std::size_t MaxSamples = 6400000;
    static constexpr qint64 MaxFileSize = qint64(64) << 20;
    // The longest update period the graph window offers (s): a longer
    // interval between two samples is always a gap.
    static constexpr std::int64_t MaxPeriod = 1000;

    explicit GraphDataReader(const QString &folder);

    // The samples from `from` to `to` (both included) out of the files of
    // every local date the range touches. `control`, when given, is asked
    // between files whether to stop and counts the files done.
    History::Data read(const QDateTime &from, const QDateTime &to, History::ReadReport *report,
                       JobControl *control = nullptr) const;

    // The local dates from the one of `from` to the one of `to`, at most
    // MaxDays of them.
    static QList<QDate> daysOf(const QDateTime &from, const QDateTime &to);

    // Appends the samples of one day's file content whose instants lie in
    // [fromUtc, toUtc] to `data`, in the file's order (times not sorted, no
    // segments), at most up to `limit` rows in `data`.
    static void parseDay(const QDate &date, const char *bytes, std::size_t size, std::int64_t fromUtc,
                         std::int64_t toUtc, std::size_t limit, History::Data *data, History::ReadReport *report);

    // Splits ascending sample times into segments of regular sampling. An
    // interval continues a segment when it is within 1 s or half a period of
    // the segment's period (the whole seconds of the file and the timer's
    // jitter make 5 s periods read as 4 or 6 s); the period is the
    // segment's mean interval, rounded to the second. A segment's first
    // interval sets its period when it lies in 1..MaxPeriod seconds.
    static std::vector<History::Segment> segmentsOf(const std::vector<double> &time);

    // Sorts the rows by time (stable) when some are out of order; returns
    // how many rows were earlier than the row before them.
    static std::size_t sortByTime(History::Data *data);

private:
    QString m_folder;
};
