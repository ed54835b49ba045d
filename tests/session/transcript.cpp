#include "transcript.h"

#include "apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>
#include <cmath>

namespace {

// The status reads, in the order the device link polls them (the DAC codes
// follow every DETECT), and the graph window's temperature read. Both come
// on the wall clock, not on a step: where they fall among the commands
// depends on the second a command is given, and how many there are on the
// session's length. They are summarised (their bytes, their order, their
// rate), not listed.
const QStringList kStatusCycle = {QStringLiteral("P10"), QStringLiteral("PD0"), QStringLiteral("PC0"),
                                  QStringLiteral("PA0"), QStringLiteral("PV0")};
const QString kTemperatureRead = QStringLiteral("680");
const QString kAdjStateRead = QStringLiteral("PA0");
constexpr double kGraphPeriodS = 5;

// The device link's lines about every DAC read (DEBUG_LEVEL above 0), in
// English and Russian: as periodic as the reads, so counted the same way.
const QStringList kDacLines = {QStringLiteral("DAC1(coarce) = "), QStringLiteral("ЦАП1 (грубо) = ")};
const QStringList kDac2Lines = {QStringLiteral("DAC2(fine) = "), QStringLiteral("ЦАП2 (точно) = ")};

QString yesOr(bool ok, const QString &details)
{
    return ok ? QStringLiteral("yes") : QStringLiteral("NO (%1)").arg(details);
}

QString withSign(qint64 value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// The device clock's date and time in a message line ("Date: 14.12.2026",
// "New time applied: 10:55:10") follow the wall clock. Each is shown as its
// distance from the moment the line was written: days for a date, minutes
// for a time of day (within half a day either way). So a clock set two days
// on still reads "+2 d", and a line that showed the computer's clock instead
// of the device's would read "+0 d".
QString clockTextsFrom(const QDateTime &written, QString text)
{
    static const QRegularExpression date(QStringLiteral("\\b(\\d\\d\\.\\d\\d\\.\\d{4})\\b"));
    static const QRegularExpression time(QStringLiteral("\\b(\\d\\d:\\d\\d:\\d\\d)\\b"));
    if (!written.isValid())
        return text;
    QRegularExpressionMatch m;
    while ((m = date.match(text)).hasMatch()) {
        const QDate day = QDate::fromString(m.captured(1), QStringLiteral("dd.MM.yyyy"));
        const QString shown = day.isValid() ? QStringLiteral("<date %1 d>").arg(withSign(written.date().daysTo(day)))
                                            : QStringLiteral("<date ?>");
        text.replace(m.capturedStart(), m.capturedLength(), shown);
    }
    while ((m = time.match(text)).hasMatch()) {
        const QTime at = QTime::fromString(m.captured(1), QStringLiteral("hh:mm:ss"));
        QString shown = QStringLiteral("<time ?>");
        if (at.isValid()) {
            qint64 minutes = std::llround(written.time().secsTo(at) / 60.0);
            if (minutes > 720)
                minutes -= 1440;
            else if (minutes <= -720)
                minutes += 1440;
            shown = QStringLiteral("<time %1 min>").arg(withSign(minutes));
        }
        text.replace(m.capturedStart(), m.capturedLength(), shown);
    }
    return text;
}

bool startsWithAny(const QString &text, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

class Writer
{
public:
    explicit Writer(const SessionRecord &record) : m_record(record) { scanFrames(); }

    QString text()
    {
        m_out << "# Console session transcript\n";
        section(QStringLiteral("steps"));
        for (const QString &step : m_record.steps)
            line(step);
        writeFrames();
        writeMessageLog();
        writePane();
        writeParameterLog();
        writeGraphData();
        writeJournal();
        writeConfiguration();
        m_out.flush();
        return m_text;
    }

private:
    void section(const QString &title) { m_out << "\n== " << title << '\n'; }
    void line(const QString &text) { m_out << withoutFolders(text) << '\n'; }

    // The console and the simulator work in temporary folders, named anew
    // on every run.
    QString withoutFolders(QString text) const
    {
        text.replace(m_record.consoleFolder, QStringLiteral("<console>"));
        text.replace(m_record.simFolder, QStringLiteral("<simulator>"));
        return text;
    }

    static QString hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex(' ')); }

    void scanFrames()
    {
        bool adjStateRead = false;
        for (const SimProcess::LoggedFrame &frame : m_record.frames) {
            adjStateRead = adjStateRead || frame.key == kAdjStateRead;
            if (frame.key == kTemperatureRead && !adjStateRead)
                ++m_samplesBeforeRecords;
            if (kStatusCycle.contains(frame.key) || frame.key == kTemperatureRead) {
                m_periodicCount[frame.key] += 1;
                if (!m_firstPeriodic.isValid())
                    m_firstPeriodic = frame.time;
                m_lastPeriodic = frame.time;
            }
        }
    }

    double periodicSpanS() const { return m_firstPeriodic.msecsTo(m_lastPeriodic) / 1000.0; }
    int count(const QString &key) const { return m_periodicCount.value(key); }

    // A frame as received; the clock set (T 1 0) carries the current time in
    // its six bytes and its CRC, shown as the distance from the frame's own
    // time in the simulator's log, to the minute.
    QString frameLine(const SimProcess::LoggedFrame &frame) const
    {
        QString shown = hex(frame.bytes);
        if (frame.key == QLatin1String("T10") && frame.bytes.size() >= 12) {
            const auto at = [&](int i) { return int(quint8(frame.bytes.at(i))); };
            const QDateTime set(QDate(2000 + at(4), at(5), at(6)), QTime(at(7), at(8), at(9)), Qt::LocalTime);
            const qint64 minutes = std::llround(frame.time.secsTo(set) / 60.0);
            shown = hex(frame.bytes.left(4)) + QStringLiteral(" <clock %1 min from now, crc> ").arg(withSign(minutes))
                + hex(frame.bytes.mid(12));
        }
        return frame.key + QLatin1Char(' ') + shown + (frame.note.isEmpty() ? QString() : " [" + frame.note + "]");
    }

    void writeFrames()
    {
        section(QStringLiteral("frames the device received (without the periodic reads)"));
        for (const SimProcess::LoggedFrame &frame : m_record.frames) {
            if (!m_periodicCount.contains(frame.key))
                line(frameLine(frame));
        }

        section(QStringLiteral("periodic reads"));
        // Each periodic request is always the same frame.
        QMap<QString, QSet<QString>> shapes;
        QStringList order;
        for (const SimProcess::LoggedFrame &frame : m_record.frames) {
            if (!m_periodicCount.contains(frame.key))
                continue;
            shapes[frame.key].insert(frameLine(frame));
            if (kStatusCycle.contains(frame.key))
                order << frame.key;
        }
        for (const QString &key : kStatusCycle + QStringList{kTemperatureRead}) {
            QStringList variants = shapes.value(key).values();
            variants.sort();
            for (const QString &variant : variants)
                line(variant);
        }
        int outOfTurn = -1;
        for (int i = 0; i < order.size() && outOfTurn < 0; ++i) {
            if (order[i] != kStatusCycle[i % kStatusCycle.size()])
                outOfTurn = i;
        }
        const QString turnDetails = QStringLiteral("read %1 is %2").arg(outOfTurn).arg(order.value(outOfTurn));
        line(QStringLiteral("status reads in turn %1: %2")
                 .arg(kStatusCycle.join(' '), yesOr(outOfTurn < 0, turnDetails)));
        // One read a second (the DAC codes ride along with DETECT); a little
        // less when a mode command or a long exchange holds the loop.
        const double span = periodicSpanS();
        const int reads = order.size() - count(QStringLiteral("PD0"));
        line(QStringLiteral("one status read a second: %1")
                 .arg(yesOr(reads >= 0.8 * span && reads <= span + 2,
                            QStringLiteral("%1 reads in %2 s").arg(reads).arg(span))));
        const int samples = count(kTemperatureRead);
        line(QStringLiteral("a temperature read every %1 s: %2")
                 .arg(kGraphPeriodS)
                 .arg(yesOr(std::fabs(samples - span / kGraphPeriodS) <= 2,
                            QStringLiteral("%1 reads in %2 s").arg(samples).arg(span))));
    }

    // Lines of the console's message log of the day: the time of day in
    // front of each is left out.
    void writeMessageLog()
    {
        section(QStringLiteral("message log"));
        static const QRegularExpression timeOfDay(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d) "));
        QVector<PeriodicLine> periodic;
        for (const QString &file : filesIn(AppPaths::logDir(), QStringLiteral("^\\d{8}\\.log$"))) {
            const QDate day = QDate::fromString(QFileInfo(file).baseName(), QStringLiteral("yyyyMMdd"));
            for (QString text : QString::fromUtf8(readFile(file)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch stamp = timeOfDay.match(text);
                if (stamp.hasMatch()) {
                    const QTime time = QTime::fromString(stamp.captured(1), QStringLiteral("hh:mm:ss"));
                    text = clockTextsFrom(QDateTime(day, time), text.mid(stamp.capturedLength()));
                }
                if (startsWithAny(text, kDacLines + kDac2Lines))
                    periodic.append({text, text});
                else
                    line(text);
            }
        }
        writePeriodicLines(QStringLiteral("message log"), periodic);
    }

    // The message pane: the date and time in front of each line are left
    // out; the colour is kept.
    void writePane()
    {
        section(QStringLiteral("message pane"));
        static const QRegularExpression stamp(QStringLiteral("^(\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d) "));
        QVector<PeriodicLine> periodic;
        for (const SessionOperator::PaneLine &paneLine : m_record.pane) {
            QString text = paneLine.text;
            const QRegularExpressionMatch match = stamp.match(text);
            if (match.hasMatch()) {
                // Two-digit years are read as 19yy.
                const QDateTime shown =
                    QDateTime::fromString(match.captured(1), QStringLiteral("dd.MM.yy hh:mm:ss")).addYears(100);
                text = clockTextsFrom(shown, text.mid(match.capturedLength()));
            }
            const QString shown = QStringLiteral("[%1] %2").arg(paneLine.colour, text);
            if (startsWithAny(text, kDacLines + kDac2Lines))
                periodic.append({shown, text});
            else
                line(shown);
        }
        writePeriodicLines(QStringLiteral("message pane"), periodic);
    }

    // The DAC lines: which texts (in order of first appearance) and one pair
    // a DAC read.
    struct PeriodicLine {
        QString shown;
        QString text;
    };

    void writePeriodicLines(const QString &where, const QVector<PeriodicLine> &lines)
    {
        section(where + QStringLiteral(", lines of the periodic DAC reads"));
        QStringList distinct;
        int first = 0;
        int second = 0;
        for (const PeriodicLine &periodic : lines) {
            if (!distinct.contains(periodic.shown))
                distinct << periodic.shown;
            if (startsWithAny(periodic.text, kDacLines))
                ++first;
            else
                ++second;
        }
        for (const QString &text : distinct)
            line(text);
        const int reads = count(QStringLiteral("PD0"));
        line(QStringLiteral("one pair a DAC read: %1")
                 .arg(yesOr(qAbs(first - reads) <= 1 && qAbs(second - reads) <= 1,
                            QStringLiteral("%1 and %2 lines, %3 reads").arg(first).arg(second).arg(reads))));
    }

    // The parameter log: the time field of each row is blanked.
    void writeParameterLog()
    {
        section(QStringLiteral("parameter log"));
        static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d"));
        const QString folder = AppPaths::logDir() + QStringLiteral("/Parameters");
        for (const QString &file : filesIn(folder, QStringLiteral("^\\d{8}\\.log$"))) {
            QStringList rows = QString::fromUtf8(readFile(file)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (QString &row : rows)
                row.replace(time, QStringLiteral("--:--:--"));
            for (const QString &row : rows)
                line(row);
        }
    }

    // The graph data: the time field blanked. The temperature swings slowly
    // with the simulator's uptime, so its last digits depend on the second of
    // each sample: a value within the swing of the set value shows as "41.5~";
    // any other (another column's value, another unit) is kept as it is.
    void writeGraphData()
    {
        section(QStringLiteral("graph data"));
        constexpr int kField = 20;
        constexpr double kSwing = 0.3;
        static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d"));
        QStringList distinct;
        int rows = 0;
        for (const QString &file : filesIn(AppPaths::dataDir(), QStringLiteral("^\\d{4}_\\d\\d_\\d\\d\\.txt$"))) {
            const QStringList lines =
                QString::fromUtf8(readFile(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            for (int i = 0; i < lines.size(); ++i) {
                QString row = lines[i];
                if (i > 0) {
                    if (++rows <= m_samplesBeforeRecords)
                        continue;
                    row.replace(time, QStringLiteral("--:--:--"));
                    bool number = false;
                    const double temperature = row.mid(kField, kField).trimmed().toDouble(&number);
                    const bool inBand = number && std::fabs(temperature - m_record.temperature) <= kSwing;
                    // Only a number that fills its field as the others do.
                    if (inBand && row.at(2 * kField - 1) == QLatin1Char(' ')) {
                        const QString shown = QStringLiteral("%1~").arg(m_record.temperature);
                        row.replace(kField, kField, shown.leftJustified(kField));
                    }
                }
                if (!distinct.contains(row))
                    distinct << row;
            }
        }
        // Every row is the same but for its time and temperature, and how
        // many there are follows the session's length: each distinct row is
        // shown once, in order, and the count against the temperature reads.
        // The window samples from the console's start; a sample taken before
        // the link's first ADJ_STATE read (the simulator's log shows which,
        // the link making one exchange at a time) depends on how soon the
        // link came up, and is left out.
        for (const QString &row : distinct)
            line(row);
        line(QStringLiteral("rows sampled before the first ADJ_STATE read are left out"));
        const int reads = count(kTemperatureRead);
        line(QStringLiteral("one row a temperature read: %1")
                 .arg(yesOr(rows >= 2 && qAbs(rows - reads) <= 1,
                            QStringLiteral("%1 rows, %2 reads").arg(rows).arg(reads))));
    }

    // The downloaded journal: the UTC time of the download in its name is
    // blanked.
    void writeJournal()
    {
        for (const QString &file : filesIn(AppPaths::logDir(), QStringLiteral("^\\d{8}_\\d{6}#.*\\.log$"))) {
            QString name = QFileInfo(file).fileName();
            name.replace(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}")), QStringLiteral("yyyyMMdd_hhmmss"));
            section(QStringLiteral("journal file ") + name);
            for (const QString &row : QString::fromUtf8(readFile(file)).split(QLatin1Char('\n')))
                line(row);
        }
    }

    void writeConfiguration()
    {
        section(QStringLiteral("configuration written back"));
        const QByteArray bytes = readFile(AppPaths::configFile());
        const QString text = QTextCodec::codecForName("Windows-1251")->toUnicode(bytes);
        // A renewed password digest has a new random salt each time: its
        // form and work factor are kept, the salt and the hash are not.
        static const QRegularExpression digest(QStringLiteral(R"((\$argon2id\$v=\d+\$m=\d+,t=\d+,p=\d+)\$[^"$]+\$[^"$]+)"));
        for (QString row : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            line(row.replace(digest, QStringLiteral("\\1$<salt>$<hash>")));
    }

    static QStringList filesIn(const QString &folder, const QString &pattern)
    {
        const QRegularExpression name(pattern);
        QStringList files;
        const QDir dir(folder);
        for (const QString &entry : dir.entryList(QDir::Files, QDir::Name)) {
            if (name.match(entry).hasMatch())
                files << dir.filePath(entry);
        }
        return files;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const SessionRecord &m_record;
    QString m_text;
    QTextStream m_out{&m_text};
    QMap<QString, int> m_periodicCount;
    // Temperature reads before the first ADJ_STATE read: their graph rows
    // have no frequency differences yet.
    int m_samplesBeforeRecords = 0;
    QDateTime m_firstPeriodic;
    QDateTime m_lastPeriodic;
};

} // namespace

QString transcript(const SessionRecord &record)
{
    return Writer(record).text();
}
