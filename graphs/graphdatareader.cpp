#include "graphdatareader.h"

#include "graphdatafile.h"
#include "jobcontrol.h"
#include "localdaytime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent>
#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

using History::ColumnCount;

namespace {

constexpr int kValueCount = ColumnCount;  // values after the time on a line
constexpr int kLineBytes = 10 * 20 + 2;     // a line of the graph window: ten fields of 20 and CR LF
const float kMissing = std::numeric_limits<float>::quiet_NaN();

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

struct Token {
    const char *begin;
    const char *end;
};

// Splits [begin, end) at blanks.
class Tokens
{
public:
    Tokens(const char *begin, const char *end) : m_at(begin), m_end(end) {}
    bool next(Token *token)
    {
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        if (m_at == m_end)
            return false;
        token->begin = m_at;
        while (m_at < m_end && !isBlank(*m_at))
            ++m_at;
        token->end = m_at;
        return true;
    }

    // The next token when it is a plain number (as the graph window writes
    // them), read in the same pass: its value is NaN beyond a double's
    // range. False, without moving, for any other token or at the end.
    bool nextPlainNumber(double *value)
    {
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        const std::from_chars_result r = std::from_chars(m_at, m_end, *value);
        if (r.ptr == m_at || (r.ptr != m_end && !isBlank(*r.ptr)))
            return false;
        if (r.ec == std::errc::result_out_of_range)
            *value = std::numeric_limits<double>::quiet_NaN();
        else if (r.ec != std::errc())
            return false;
        m_at = r.ptr;
        return true;
    }

private:
    const char *m_at;
    const char *m_end;
};

bool twoDigits(const char *p, int *value)
{
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
        return false;
    *value = (p[0] - '0') * 10 + (p[1] - '0');
    return true;
}

// "hh:mm:ss" -> seconds of the day.
bool parseTime(const Token &t, int *seconds)
{
    if (t.end - t.begin != 8 || t.begin[2] != ':' || t.begin[5] != ':')
        return false;
    int h = 0, m = 0, s = 0;
    if (!twoDigits(t.begin, &h) || !twoDigits(t.begin + 3, &m) || !twoDigits(t.begin + 6, &s) || h > 23 || m > 59
        || s > 59)
        return false;
    *seconds = h * 3600 + m * 60 + s;
    return true;
}

bool parseDouble(const char *begin, const char *end, double *value)
{
    if (begin < end && *begin == '+')
        ++begin;
    const std::from_chars_result r = std::from_chars(begin, end, *value);
    if (r.ptr != end || begin == end)
        return false;
    // A magnitude beyond a double's range reads as missing, not as an error.
    if (r.ec == std::errc::result_out_of_range)
        *value = std::numeric_limits<double>::quiet_NaN();
    else if (r.ec != std::errc())
        return false;
    return true;
}

// What a float cannot hold (not finite, beyond its range) is missing.
float toFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX) ? float(v) : kMissing;
}

// A number as QString::number writes it ("41.5", "-2.3e-13", "nan", "inf"),
// or with a decimal comma. What a float cannot hold (not finite, beyond its
// range) is missing.
bool parseValue(const Token &t, float *value)
{
    double v = 0;
    if (!parseDouble(t.begin, t.end, &v)) {
        const char *comma = static_cast<const char *>(std::memchr(t.begin, ',', std::size_t(t.end - t.begin)));
        char copy[64];
        const std::size_t length = std::size_t(t.end - t.begin);
        if (!comma || length >= sizeof copy)
            return false;
        std::memcpy(copy, t.begin, length);
        copy[comma - t.begin] = '.';
        if (!parseDouble(copy, copy + length, &v))
            return false;
    }
    *value = toFloat(v);
    return true;
}

// One day's file, line by line.
class DayParser
{
public:
    DayParser(const QDate &date, std::int64_t fromUtc, std::int64_t toUtc, std::size_t limit, History::Data *data,
              History::ReadReport *report)
        : m_day(date), m_from(fromUtc), m_to(toUtc), m_limit(limit), m_data(data), m_report(report)
    {
    }

    // Returns false once the row limit is reached.
    bool line(const char *begin, const char *end)
    {
        Tokens tokens(begin, end);
        Token first;
        if (!tokens.next(&first))
            return true;  // a blank line
        int seconds = 0;
        if (parseTime(first, &seconds))
            return record(seconds, tokens);
        return otherLine(first, tokens);
    }

private:
    // A line that does not begin with a time: a header, or a line cut short
    // at its start, or one with a sample appended after a cut.
    bool otherLine(const Token &first, Tokens &tokens)
    {
        int count = 1;
        bool numbers = false;
        float ignored = 0;
        numbers = parseValue(first, &ignored);
        Token t;
        while (tokens.next(&t)) {
            int seconds = 0;
            if (parseTime(t, &seconds)) {
                ++m_report->skippedLines;
                return record(seconds, tokens);
            }
            numbers = numbers || parseValue(t, &ignored);
            ++count;
        }
        if (numbers) {
            ++m_report->skippedLines;
        } else {
            ++m_report->headerLines;
            m_expected = std::min(count - 1, kValueCount);
        }
        return true;
    }

    bool record(int seconds, Tokens &tokens)
    {
        float values[kValueCount];
        int count = 0;
        Token t;
        for (;;) {
            double plain = 0;
            if (tokens.nextPlainNumber(&plain)) {
                if (count < kValueCount)
                    values[count++] = toFloat(plain);
                continue;
            }
            if (!tokens.next(&t))
                break;
            float value = 0;
            if (parseValue(t, &value)) {
                if (count < kValueCount)
                    values[count++] = value;
                continue;
            }
            // A sample appended to a line cut short: the new one starts here.
            int restart = 0;
            if (parseTime(t, &restart)) {
                ++m_report->skippedLines;
                return record(restart, tokens);
            }
            ++m_report->skippedLines;
            return true;
        }
        if (count == 0 || count < m_expected) {
            ++m_report->skippedLines;
            return true;
        }
        std::int64_t utc = 0;
        if (!m_day.toUtc(seconds, m_previous, &utc)) {
            ++m_report->skippedLines;  // a time the local clock skipped that day
            return true;
        }
        m_previous = utc;
        if (utc < m_from || utc > m_to)
            return true;
        if (m_data->size() >= m_limit) {
            m_report->limitReached = true;
            return false;
        }
        m_data->time.push_back(double(utc));
        for (int c = 0; c < kValueCount; ++c)
            m_data->columns[std::size_t(c)].push_back(c < count ? values[c] : kMissing);
        return true;
    }

    LocalDayTime m_day;
    std::int64_t m_from;
    std::int64_t m_to;
    std::size_t m_limit;
    History::Data *m_data;
    History::ReadReport *m_report;
    std::int64_t m_previous = LocalDayTime::NoPrevious;
    int m_expected = 0;  // value columns announced by the last header
};

bool regularInterval(std::int64_t interval, std::int64_t period)
{
    const std::int64_t off = interval > period ? interval - period : period - interval;
    return interval > 0 && (off <= 1 || 2 * off < period);
}

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Reads a whole file into `buffer`, whose memory is kept from file to file.
bool readFile(const QString &path, QByteArray *buffer, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    if (size > GraphDataReader::MaxFileSize) {
        *error = GraphDataReader::tr("larger than %1 MiB").arg(GraphDataReader::MaxFileSize >> 20);
        return false;
    }
    buffer->resize(int(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(buffer->data() + done, size - done);
        if (n < 0) {
            *error = file.errorString();
            return false;
        }
        if (n == 0)
            break;  // the file became shorter meanwhile
        done += n;
    }
    buffer->resize(int(done));
    return true;
}

// One day's file, parsed on its own in a slot whose memory (the file's
// bytes, the rows) is kept from file to file.
struct DaySlot {
    QDate day;
    QString path;
    QByteArray bytes;
    History::Data data;
    History::ReadReport report;
    bool read = false;

    void parse(std::int64_t fromUtc, std::int64_t toUtc)
    {
        data.time.clear();
        for (auto &column : data.columns)
            column.clear();
        report = History::ReadReport();
        QString error;
        read = readFile(path, &bytes, &error);
        if (!read) {
            report.failures << failure(path, error);
            return;
        }
        const std::size_t rows = std::size_t(bytes.size() / kLineBytes) + 1;
        data.time.reserve(rows);
        for (auto &column : data.columns)
            column.reserve(rows);
        GraphDataReader::parseDay(day, bytes.constData(), std::size_t(bytes.size()), fromUtc, toUtc,
                                  GraphDataReader::MaxSamples, &data, &report);
    }

    // Appends the rows and the report to the range's, within the sample limit.
    void appendTo(History::Data *all, History::ReadReport *allReport) const
    {
        allReport->filesRead += read ? 1 : 0;
        allReport->failures += report.failures;
        allReport->headerLines += report.headerLines;
        allReport->skippedLines += report.skippedLines;
        allReport->truncatedLines += report.truncatedLines;
        const std::size_t room = GraphDataReader::MaxSamples - std::min(GraphDataReader::MaxSamples, all->size());
        const std::size_t rows = std::min(room, data.size());
        allReport->limitReached = allReport->limitReached || report.limitReached || rows < data.size();
        const auto appendColumn = [rows](auto &to, const auto &from) {
            to.insert(to.end(), from.begin(), from.begin() + std::ptrdiff_t(rows));
        };
        appendColumn(all->time, data.time);
        for (int c = 0; c < ColumnCount; ++c)
            appendColumn(all->columns[std::size_t(c)], data.columns[std::size_t(c)]);
    }
};

} // namespace

GraphDataReader::GraphDataReader(const QString &folder) : m_folder(folder) {}

QList<QDate> GraphDataReader::daysOf(const QDateTime &from, const QDateTime &to)
{
    QList<QDate> days;
    const QDate last = to.toLocalTime().date();
    for (QDate day = from.toLocalTime().date(); day <= last && days.size() < MaxDays; day = day.addDays(1))
        days << day;
    return days;
}

void GraphDataReader::parseDay(const QDate &date, const char *bytes, std::size_t size, std::int64_t fromUtc,
                               std::int64_t toUtc, std::size_t limit, History::Data *data,
                               History::ReadReport *report)
{
    DayParser parser(date, fromUtc, toUtc, limit, data, report);
    const char *at = bytes;
    const char *end = bytes + size;
    while (at < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        if (!lineEnd) {
            // The last line has no line end: it may be cut anywhere, even
            // inside its last number.
            if (std::any_of(at, end, [](char c) { return !isBlank(c); }))
                ++report->truncatedLines;
            return;
        }
        if (!parser.line(at, lineEnd))
            return;
        at = lineEnd + 1;
    }
}

History::Data GraphDataReader::read(const QDateTime &from, const QDateTime &to, History::ReadReport *report,
                                    JobControl *control) const
{
    History::Data data;
    const QList<QDate> days = daysOf(from, to);
    const GraphDataFile files(m_folder);
    const std::int64_t fromUtc = from.toSecsSinceEpoch();
    const std::int64_t toUtc = to.toSecsSinceEpoch();

    // The columns are allocated once, for as many rows as the files' sizes
    // give at the graph window's line length: growing them would hold the
    // old and the new copy at once. (Shorter lines of an older version make
    // them grow after all.)
    QList<QDate> present;
    qint64 bytes = 0;
    for (const QDate &day : days) {
        const QFileInfo info(files.pathFor(day));
        if (!info.exists()) {
            report->missingDays << day;
            continue;
        }
        bytes += std::min(info.size(), MaxFileSize);
        present << day;
    }
    if (control)
        control->total.store(present.size());
    const std::size_t expected = std::min(std::size_t(bytes / kLineBytes) + std::size_t(present.size()), MaxSamples);
    data.time.reserve(expected);
    for (auto &column : data.columns)
        column.reserve(expected);

    // The files are parsed side by side, one per thread, and appended in
    // date order.
    std::vector<DaySlot> inHand(std::size_t(std::max(1, QThreadPool::globalInstance()->maxThreadCount())));
    for (int first = 0; first < present.size() && !report->limitReached; first += int(inHand.size())) {
        if (control && control->cancelled())
            break;
        const std::size_t used = std::min(inHand.size(), std::size_t(present.size() - first));
        for (std::size_t i = 0; i < used; ++i) {
            inHand[i].day = present.at(first + int(i));
            inHand[i].path = files.pathFor(inHand[i].day);
        }
        QtConcurrent::blockingMap(inHand.begin(), inHand.begin() + std::ptrdiff_t(used),
                                  [fromUtc, toUtc](DaySlot &slot) { slot.parse(fromUtc, toUtc); });
        for (std::size_t i = 0; i < used; ++i) {
            inHand[i].appendTo(&data, report);
            if (control)
                control->step();
        }
    }
    report->cancelled = control && control->cancelled();
    if (report->cancelled)
        return History::Data();
    report->unsortedSamples = qint64(sortByTime(&data));
    data.segments = segmentsOf(data.time);
    return data;
}

std::size_t GraphDataReader::sortByTime(History::Data *data)
{
    std::size_t unsorted = 0;
    for (std::size_t i = 1; i < data->time.size(); ++i) {
        if (data->time[i] < data->time[i - 1])
            ++unsorted;
    }
    if (unsorted == 0)
        return 0;
    std::vector<std::size_t> order(data->time.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&time = data->time](std::size_t a, std::size_t b) { return time[a] < time[b]; });
    const auto reorder = [&order](auto &column) {
        std::remove_reference_t<decltype(column)> sorted;
        sorted.reserve(column.size());
        for (std::size_t i : order)
            sorted.push_back(column[i]);
        column.swap(sorted);
    };
    reorder(data->time);
    for (auto &column : data->columns)
        reorder(column);
    return unsorted;
}

std::vector<History::Segment> GraphDataReader::segmentsOf(const std::vector<double> &time)
{
    std::vector<History::Segment> segments;
    if (time.empty())
        return segments;
    History::Segment current;
    for (std::size_t i = 1; i < time.size(); ++i) {
        const std::int64_t interval = std::int64_t(time[i]) - std::int64_t(time[i - 1]);
        if (current.period == 0 && interval > 0 && interval <= MaxPeriod) {
            current.period = interval;
            continue;
        }
        if (current.period != 0 && regularInterval(interval, current.period)) {
            const std::int64_t span = std::int64_t(time[i]) - std::int64_t(time[current.begin]);
            const std::int64_t intervals = std::int64_t(i - current.begin);
            current.period = (span + intervals / 2) / intervals;
            continue;
        }
        current.end = i;
        segments.push_back(current);
        current = History::Segment{i, i, 0};
    }
    current.end = time.size();
    segments.push_back(current);
    return segments;
}
