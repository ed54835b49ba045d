#include "journal.h"
#include "fixedwidth.h"
#include "protocol.h"

#include <QCoreApplication>

using protocol::appendFloat;
using protocol::appendLE;
using protocol::readFloat;
using protocol::readLE;

JournalRecord JournalRecord::decode(const QByteArray &b)
{
    JournalRecord r;
    r.unused = readLE<quint16>(b, 0);
    r.number = readLE<quint16>(b, 2);
    r.offset = readFloat(b, 4);
    for (int i = 0; i < 4; ++i)
        r.rfd[i] = readFloat(b, 8 + 4 * i);
    r.dac2 = readLE<quint16>(b, 24);
    r.dac1 = readLE<quint16>(b, 26);
    r.channelFlags = readLE<quint16>(b, 28);
    r.eventCause = readLE<quint16>(b, 30);
    r.monthDay = readLE<quint16>(b, 32);
    r.year = readLE<quint16>(b, 34);
    r.minuteSecond = readLE<quint16>(b, 36);
    r.hour = readLE<quint16>(b, 38);
    r.trend = readFloat(b, 40);
    return r;
}

QByteArray JournalRecord::encode() const
{
    QByteArray b;
    appendLE<quint16>(b, unused);
    appendLE<quint16>(b, number);
    appendFloat(b, offset);
    for (float v : rfd)
        appendFloat(b, v);
    for (quint16 v : {dac2, dac1, channelFlags, eventCause, monthDay, year, minuteSecond, hour})
        appendLE<quint16>(b, v);
    appendFloat(b, trend);
    return b;
}

QDateTime JournalRecord::dateTime() const
{
    const QDate date(year, monthDay >> 8, monthDay & 0xFF);
    const QTime time(hour, minuteSecond >> 8, minuteSecond & 0xFF);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

namespace journal {

namespace {

const char *const kEvents[] = {
    nullptr,
    QT_TRANSLATE_NOOP("Journal", "Switching on unit"),
    QT_TRANSLATE_NOOP("Journal", "Testing signal 1"),
    QT_TRANSLATE_NOOP("Journal", "Testing signal 2"),
    QT_TRANSLATE_NOOP("Journal", "Testing signal 3"),
    QT_TRANSLATE_NOOP("Journal", "Testing signal 4"),
    QT_TRANSLATE_NOOP("Journal", "PLL - on"),
    QT_TRANSLATE_NOOP("Journal", "Signal 1 in use"),
    QT_TRANSLATE_NOOP("Journal", "Signal 2 in use"),
    QT_TRANSLATE_NOOP("Journal", "Signal 3 in use"),
    QT_TRANSLATE_NOOP("Journal", "Signal 4 in use"),
    QT_TRANSLATE_NOOP("Journal", "Testing is finished"),
    QT_TRANSLATE_NOOP("Journal", "Signal 1 is removed"),
    QT_TRANSLATE_NOOP("Journal", "Signal 2 is removed"),
    QT_TRANSLATE_NOOP("Journal", "Signal 3 is removed"),
    QT_TRANSLATE_NOOP("Journal", "Signal 4 is removed"),
    QT_TRANSLATE_NOOP("Journal", "PLL - off"),
    QT_TRANSLATE_NOOP("Journal", "Freq. offset is changed"),
    QT_TRANSLATE_NOOP("Journal", "DAC2 is changed"),
    QT_TRANSLATE_NOOP("Journal", "DAC1 is changed"),
    QT_TRANSLATE_NOOP("Journal", "Date/Time is changed (before)"),
    QT_TRANSLATE_NOOP("Journal", "Date/Time is changed (after)"),
    QT_TRANSLATE_NOOP("Journal", "DC power is connected"),
    QT_TRANSLATE_NOOP("Journal", "DC power is disconnected"),
    QT_TRANSLATE_NOOP("Journal", "DC power in use"),
    QT_TRANSLATE_NOOP("Journal", "AC power in use"),
    QT_TRANSLATE_NOOP("Journal", "Band 10000 Hz - on"),
    QT_TRANSLATE_NOOP("Journal", "Band 10 Hz - on"),
    QT_TRANSLATE_NOOP("Journal", "Band 3 Hz - on"),
    QT_TRANSLATE_NOOP("Journal", "Phase jump exceeds limit"),
    QT_TRANSLATE_NOOP("Journal", "Data error"),
    QT_TRANSLATE_NOOP("Journal", "1PPS synch. - start"),
    QT_TRANSLATE_NOOP("Journal", "1PPS synch. - finish"),
    QT_TRANSLATE_NOOP("Journal", "Freq. trend value is changed"),
    QT_TRANSLATE_NOOP("Journal", "Limit on freq. diff. changed"),
    QT_TRANSLATE_NOOP("Journal", "PLL parameters are changed"),
    QT_TRANSLATE_NOOP("Journal", "Freq. sample is removed"),
    QT_TRANSLATE_NOOP("Journal", "Change weight coeffs"),
    QT_TRANSLATE_NOOP("Journal", "Weight coeffs error"),
    QT_TRANSLATE_NOOP("Journal", "Change 10ms freq. limits"),
    QT_TRANSLATE_NOOP("Journal", "Change priorities"),
    QT_TRANSLATE_NOOP("Journal", "Priorities error"),
    QT_TRANSLATE_NOOP("Journal", "Samp. filtering is ON"),
    QT_TRANSLATE_NOOP("Journal", "Samp. filtering is OFF"),
    QT_TRANSLATE_NOOP("Journal", "Set Tau for filter"),
    QT_TRANSLATE_NOOP("Journal", "Set interval of diff-tion"),
    QT_TRANSLATE_NOOP("Journal", "TS sync. error"),
    QT_TRANSLATE_NOOP("Journal", "Start phase correction"),
    QT_TRANSLATE_NOOP("Journal", "Stop phase correction"),
    QT_TRANSLATE_NOOP("Journal", "Phase  corr. error"),
    QT_TRANSLATE_NOOP("Journal", "Zero phase moment"),
    QT_TRANSLATE_NOOP("Journal", "Change Mode"),
    QT_TRANSLATE_NOOP("Journal", "Invasion enable"),
    QT_TRANSLATE_NOOP("Journal", "Invasion disable"),
    QT_TRANSLATE_NOOP("Journal", "Change master signal"),
};
constexpr int kLastEvent = int(sizeof kEvents / sizeof kEvents[0]) - 1; // 54

const char *const kCauses[] = {
    QT_TRANSLATE_NOOP("Journal", "Unknown reason"),
    QT_TRANSLATE_NOOP("Journal", "User from front panel"),
    QT_TRANSLATE_NOOP("Journal", "Remote PC"),
    QT_TRANSLATE_NOOP("Journal", "Unit local program"),
    QT_TRANSLATE_NOOP("Journal", "Freq. diff. exceeds lim"),
    QT_TRANSLATE_NOOP("Journal", "ERROR sign. detected"),
    QT_TRANSLATE_NOOP("Journal", "No input signal"),
    QT_TRANSLATE_NOOP("Journal", "Voltmeter measuring"),
    QT_TRANSLATE_NOOP("Journal", "DAC1 error"),
    QT_TRANSLATE_NOOP("Journal", "DAC writing error"),
    QT_TRANSLATE_NOOP("Journal", "Data bus error"),
    QT_TRANSLATE_NOOP("Journal", "CSA reading error"),
    QT_TRANSLATE_NOOP("Journal", "Control unit error"),
    QT_TRANSLATE_NOOP("Journal", "1PPS counter reading"),
    QT_TRANSLATE_NOOP("Journal", "1PPS config. reading"),
    QT_TRANSLATE_NOOP("Journal", "CHECK CNF1PPS read error"),
    QT_TRANSLATE_NOOP("Journal", "Time is out"),
    QT_TRANSLATE_NOOP("Journal", "Zero weight coeffs"),
    QT_TRANSLATE_NOOP("Journal", "User command"),
    QT_TRANSLATE_NOOP("Journal", "Freq limit exceeded"),
    QT_TRANSLATE_NOOP("Journal", "Signal inclusion started"),
    QT_TRANSLATE_NOOP("Journal", "Signal inclusion finished"),
    QT_TRANSLATE_NOOP("Journal", "Signal excluded"),
    QT_TRANSLATE_NOOP("Journal", "Incorrect values"),
};
constexpr int kLastCause = int(sizeof kCauses / sizeof kCauses[0]) - 1; // 23

QString hexCode(int code)
{
    return QString::number(code, 16).toUpper();
}

QString translated(const char *text)
{
    return QCoreApplication::translate("Journal", text);
}

QByteArray numberField(qint64 value, int width)
{
    return padRight(QByteArray::number(value), width);
}

QByteArray valueField(float value)
{
    return padRight(QString::number(value, 'E', 2).toUtf8(), 10);
}

} // namespace

QString eventAndCause(int eventCode, int causeCode)
{
    const QString event = (eventCode >= 1 && eventCode <= kLastEvent) ? translated(kEvents[eventCode]) : hexCode(eventCode);
    const QString cause = (causeCode >= 0 && causeCode <= kLastCause) ? translated(kCauses[causeCode]) : hexCode(causeCode);
    return event + QLatin1Char('%') + cause;
}

QString channelMarks(quint16 flags)
{
    QString marks;
    for (int channel = 0; channel < 4; ++channel) {
        const int group = (flags >> (4 * channel)) & 0xF;
        if (!(group & 1))
            marks += QStringLiteral("* ");
        else if (group & 2)
            marks += QStringLiteral("C ");
        else if (group & 4)
            marks += QStringLiteral("+ ");
        else
            marks += QStringLiteral("- ");
    }
    return marks;
}

QString fileSuffix(const QString &portEntry)
{
    const QStringList parts = portEntry.split(QLatin1Char('#'));
    if (parts.size() < 2)
        return QString();
    QString serial = parts.at(1).trimmed();
    serial.replace(QLatin1Char(' '), QLatin1Char('_'));
    QString kept;
    for (const QChar c : serial) {
        if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'))
            kept += c;
    }
    return QLatin1Char('#') + kept;
}

QString fileName(const QString &folder, const QDateTime &utcNow, const QString &portEntry)
{
    return folder + QStringLiteral("//") + utcNow.toString(QStringLiteral("yyyyMMdd_hhmmss")) + fileSuffix(portEntry)
        + QStringLiteral(".log");
}

QByteArray headerLine()
{
    const QStringList titles = translatedTitles(
        "Journal", {QT_TRANSLATE_NOOP("Journal", "Number"), QT_TRANSLATE_NOOP("Journal", "Date and time"),
                    QT_TRANSLATE_NOOP("Journal", "Event"), QT_TRANSLATE_NOOP("Journal", "Cause"),
                    QT_TRANSLATE_NOOP("Journal", "Channels"), QT_TRANSLATE_NOOP("Journal", "DAC1"),
                    QT_TRANSLATE_NOOP("Journal", "DAC2"), QT_TRANSLATE_NOOP("Journal", "Offset"),
                    QT_TRANSLATE_NOOP("Journal", "Trend"), QT_TRANSLATE_NOOP("Journal", "RFD1"),
                    QT_TRANSLATE_NOOP("Journal", "RFD2"), QT_TRANSLATE_NOOP("Journal", "RFD3"),
                    QT_TRANSLATE_NOOP("Journal", "RFD4")});
    return formatFields(QStringLiteral("%-6s %-21s %-44s %-45s %-10s %-6s %-6s %-9s %-9s %-9s %-9s %-9s %-9s"),
                        titles)
        + '\n';
}

QByteArray recordLine(const JournalRecord &r)
{
    const QDateTime when = r.dateTime();
    const QString texts = eventAndCause(r.event(), r.cause());
    const int split = texts.indexOf(QLatin1Char('%'));
    QByteArray line = numberField(r.number, 7);
    line += padRight(when.isValid() ? when.toString(QStringLiteral("dd.MM.yyyy  hh:mm:ss")).toUtf8() : QByteArray(), 22);
    line += padText(texts.left(split), 45);
    line += padText(texts.mid(split + 1), 46);
    line += padRight(channelMarks(r.channelFlags).toUtf8(), 11);
    line += numberField(r.dac1, 7);
    line += numberField(r.dac2, 7);
    for (float v : {r.offset, r.trend, r.rfd[0], r.rfd[1], r.rfd[2], r.rfd[3]})
        line += valueField(v);
    return line + '\n';
}

QVector<int> writingOrder(const QVector<JournalRecord> &records)
{
    const int n = records.size();
    int start = 0;
    for (int i = 0; i < n; ++i) {
        if (records[i].number == 1) {
            start = i;
            break;
        }
    }
    QVector<int> order;
    for (int i = start; i >= 0 && n > 0; --i)
        order.append(i);
    for (int i = n - 1; i > start; --i)
        order.append(i);
    return order;
}

QByteArray fileContents(const QVector<JournalRecord> &records)
{
    QByteArray text = headerLine();
    for (int i : writingOrder(records))
        text += recordLine(records[i]);
    return text;
}

} // namespace journal
