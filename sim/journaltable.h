#pragma once

// The device's event journal: a circular table of records. The device writes
// each new event into the slot after the last one, wrapping at the end of
// the table, and numbers the records by age: the newest is number 1, the one
// before it number 2 ... So from the slot of number 1 the numbers grow
// towards index 0 and go on from the end of the table, which is the order the
// console writes its journal file in.
//
// JSON form (key "journal" of the state):
//   {"count": N, "newest": K}   N records made up by JournalGenerator, the
//                               record numbered 1 at index K (0..N-1;
//                               default N / 2); N is 0..65535
//   [ {record}, ... ]           the records as listed, index 0 first:
//     number        int 0..65535    default: the position in the list + 1
//     event, cause  int 0..255      event and cause codes (default 0)
//     date          "dd.MM.yyyy" | null   null: no date (month, day and
//                                   year sent as 0; the default)
//     time          "hh:mm:ss" | null     null: hour, minute, second 0
//     channelFlags  int 0..65535    four bits a channel, channel 1 lowest:
//                                   present, mark C, plus
//     dac1, dac2    int 0..65535    coarse and fine DAC codes
//     offset, trend number
//     rfd           array of up to 4 numbers
// A generated table is written back in its short form until it changes.

#include <QDate>
#include <QJsonValue>
#include <QString>
#include <QTime>
#include <QVector>
#include <array>
#include <optional>

struct JournalEntry {
    int number = 0;
    int event = 0;
    int cause = 0;
    QDate date;           // invalid: no date
    QTime time;           // invalid: no time
    int channelFlags = 0;
    int dac1 = 0;         // coarse code
    int dac2 = 0;         // fine code
    double offset = 0.0;
    double trend = 0.0;
    std::array<double, 4> rfd = {0.0, 0.0, 0.0, 0.0};
};

class JournalTable
{
public:
    struct Generator {
        int count = 0;
        int newest = 0;  // index of the record numbered 1
    };

    static constexpr int MaxCount = 65535;  // the count is announced as uint16

    // An empty journal.
    JournalTable() = default;
    static JournalTable generated(const Generator &generator);
    static JournalTable listed(const QVector<JournalEntry> &entries);

    const QVector<JournalEntry> &entries() const { return m_entries; }
    int size() const { return m_entries.size(); }
    void clear();

    QJsonValue toJson() const;
    // Reads the JSON form above; errors name `path` ("journal[3].date: ...").
    static bool fromJson(const QJsonValue &json, const QString &path, JournalTable *out, QString *error);

private:
    QVector<JournalEntry> m_entries;
    std::optional<Generator> m_generator;  // set while the table is as generated
};
