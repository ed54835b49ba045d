#pragma once

// Made-up journals of any length for the simulated device: the records tell
// a plausible story (switch-on, signal tests, signals taken into use, offset
// and clock changes, a lost signal, a change of master, power and 1PPS
// events ...) that repeats as often as the count needs, with the time between
// events ranging from seconds to a day, the channel marks following the
// events, and the offset, DAC codes and frequency differences wandering a
// little around the default picture. The same count and newest index always
// give the same records.

#include "journaltable.h"

#include <QDateTime>
#include <QVector>

namespace JournalGenerator {

// When the newest generated event happened.
QDateTime newestEventTime();

// `count` records numbered 1..count by age (1 the newest), the newest at
// index `newest` and each older one in the slot before it, wrapping from
// index 0 to the end of the table (see journaltable.h).
QVector<JournalEntry> records(int count, int newest);

} // namespace JournalGenerator
