#pragma once

// The device's event journal: the 44-byte record, the texts of its event and
// cause codes, and the fixed-width journal file.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

struct JournalRecord {
    static constexpr int Size = 44;
    quint16 unused = 0;
    quint16 number = 0;      // the file starts at the record numbered 1
    float offset = 0;
    float rfd[4] = {0, 0, 0, 0};
    quint16 dac2 = 0;        // fine code
    quint16 dac1 = 0;        // coarse code
    quint16 channelFlags = 0; // four bits a channel: present, mark C, plus/minus
    quint16 eventCause = 0;  // high byte event, low byte cause
    quint16 monthDay = 0;    // high byte month, low byte day
    quint16 year = 0;
    quint16 minuteSecond = 0; // high byte minute, low byte second
    quint16 hour = 0;
    float trend = 0;

    static JournalRecord decode(const QByteArray &bytes);
    QByteArray encode() const;
    int event() const { return eventCause >> 8; }
    int cause() const { return eventCause & 0xFF; }
    // The record's date and time; invalid when the fields make no date.
    QDateTime dateTime() const;
};

// The longest journal the console keeps.
constexpr int kJournalCapacity = 810;

namespace journal {

// The event text and the cause text joined by "%", translated; codes without
// a text show as upper-case hexadecimal.
QString eventAndCause(int eventCode, int causeCode);
// Two characters a channel, channels 1 to 4: "* " absent, "C " mark C,
// "+ " plus, "- " minus.
QString channelMarks(quint16 flags);
// The device suffix of the file name from the display entry of the port in
// use: "#" and the text after the first "#", blanks inside turned to "_",
// and only letters, digits, "_" and "-" kept (a reply never steers the path).
QString fileSuffix(const QString &portEntry);
// folder + "//" + UTC "yyyyMMdd_hhmmss" + suffix + ".log"
QString fileName(const QString &folder, const QDateTime &utcNow, const QString &portEntry);

QByteArray headerLine();
QByteArray recordLine(const JournalRecord &record);
// The order of writing: from the record numbered 1 backwards around the table.
QVector<int> writingOrder(const QVector<JournalRecord> &records);
// Header and every record in writing order.
QByteArray fileContents(const QVector<JournalRecord> &records);

} // namespace journal
