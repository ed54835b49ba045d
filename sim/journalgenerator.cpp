#include "journalgenerator.h"

namespace JournalGenerator {

namespace {

// How a channel shows in the journal: four bits, bit 0 present, bit 1
// mark C (the channel the output follows), bit 2 plus (in the group).
enum Mark : int { Absent = 0x0, Minus = 0x1, MarkC = 0x3, Plus = 0x5 };

constexpr quint16 marks(Mark ch1, Mark ch2, Mark ch3, Mark ch4)
{
    return quint16(ch1 | (ch2 << 4) | (ch3 << 8) | (ch4 << 12));
}

struct StoryStep {
    int event;
    int cause;
    quint16 channelFlags;
    int secondsToNext;  // until the following step
};

// One round of the device's life, oldest first; a longer journal repeats it.
const StoryStep kStory[] = {
    {1, 3, marks(Absent, Absent, Absent, Absent), 4},     // switching on, unit program
    {2, 3, marks(Minus, Absent, Absent, Absent), 3},      // testing signal 1
    {3, 3, marks(Minus, Minus, Absent, Absent), 3},       // testing signal 2
    {4, 3, marks(Minus, Minus, Minus, Absent), 3},        // testing signal 3
    {5, 6, marks(Minus, Minus, Minus, Absent), 2},        // testing signal 4: no input signal
    {11, 3, marks(Minus, Minus, Minus, Absent), 1},       // testing finished
    {6, 3, marks(Minus, Minus, Minus, Absent), 12},       // PLL on
    {7, 21, marks(MarkC, Minus, Minus, Absent), 600},     // signal 1 in use: inclusion finished
    {8, 21, marks(MarkC, Plus, Minus, Absent), 600},      // signal 2 in use
    {9, 21, marks(MarkC, Plus, Plus, Absent), 14400},     // signal 3 in use
    {17, 2, marks(MarkC, Plus, Plus, Absent), 5400},      // offset changed from the PC
    {33, 2, marks(MarkC, Plus, Plus, Absent), 86400},     // trend changed from the PC
    {14, 6, marks(MarkC, Plus, Absent, Absent), 95},      // signal 3 removed: no input signal
    {4, 20, marks(MarkC, Plus, Minus, Absent), 600},      // testing signal 3: inclusion started
    {9, 21, marks(MarkC, Plus, Plus, Absent), 43200},     // signal 3 in use again
    {20, 2, marks(MarkC, Plus, Plus, Absent), 3600},      // clock set from the PC (before)
    {21, 2, marks(MarkC, Plus, Plus, Absent), 7260},      // (after: an hour on)
    {54, 18, marks(Plus, MarkC, Plus, Absent), 3600},     // master signal changed by the user
    {23, 7, marks(Plus, MarkC, Plus, Absent), 40},        // DC power disconnected
    {25, 7, marks(Plus, MarkC, Plus, Absent), 21600},     // AC power in use
    {13, 5, marks(MarkC, Absent, Plus, Absent), 2},       // signal 2 removed: error signal
    {54, 3, marks(MarkC, Absent, Plus, Absent), 300},     // master back to signal 1
    {37, 2, marks(MarkC, Absent, Plus, Absent), 1800},    // weights changed
    {31, 2, marks(MarkC, Absent, Plus, Absent), 6},       // 1PPS synchronisation start
    {32, 13, marks(MarkC, Absent, Plus, Absent), 64800},  // 1PPS synchronisation finish
    {16, 1, marks(MarkC, Absent, Plus, Absent), 30},      // PLL off from the front panel
};
constexpr int kStoryLength = int(sizeof kStory / sizeof kStory[0]);

const std::array<double, 4> kRfd = {2.3e-13, -4.1e-13, 7.6e-13, 5.0e-13};

// A small whole-number wobble in -spread..spread, different for each event.
int wobble(int position, int factor, int spread)
{
    return (position * factor) % (2 * spread + 1) - spread;
}

// The record of the event at chronological position `position` (0 the
// oldest); number, date and time are filled in by the caller.
JournalEntry eventAt(int position)
{
    const StoryStep &step = kStory[position % kStoryLength];
    JournalEntry entry;
    entry.event = step.event;
    entry.cause = step.cause;
    entry.channelFlags = step.channelFlags;
    entry.dac1 = 2048 + wobble(position / kStoryLength, 1, 1);
    entry.dac2 = 31000 + wobble(position, 37, 30);
    entry.offset = 1.2e-13 + 1e-14 * wobble(position, 7, 5);
    entry.trend = -3e-17 + 1e-18 * wobble(position, 5, 4);
    for (int ch = 0; ch < 4; ++ch) {
        const bool present = (step.channelFlags >> (4 * ch)) & 0x1;
        entry.rfd[std::size_t(ch)] = present ? kRfd[std::size_t(ch)] * (1.0 + 0.05 * wobble(position + 3 * ch, 1, 3))
                                             : 0.0;
    }
    return entry;
}

} // namespace

QDateTime newestEventTime()
{
    return QDateTime(QDate(2026, 12, 12), QTime(16, 5, 31), Qt::UTC);
}

QVector<JournalEntry> records(int count, int newest)
{
    QVector<JournalEntry> table(qMax(0, count));
    QDateTime when = newestEventTime();
    for (int age = 0; age < count; ++age) {
        const int position = count - 1 - age;
        if (age > 0)
            when = when.addSecs(-kStory[position % kStoryLength].secondsToNext);
        JournalEntry entry = eventAt(position);
        entry.number = age + 1;
        entry.date = when.date();
        entry.time = when.time();
        table[((newest - age) % count + count) % count] = entry;
    }
    return table;
}

} // namespace JournalGenerator
