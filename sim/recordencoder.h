#pragma once

// Reply payloads of the status records, the journal records and the device
// information, built from the simulated state.

#include "simstate.h"

#include <QByteArray>

class RecordEncoder
{
public:
    static constexpr int IdentificationSize = 16;

    // Windows-1251, padded with blanks or cut to 16 bytes.
    static QByteArray identification(const QString &text);
    static QByteArray detect(const SimState &state);        // 'P' '1' '0', 8 bytes
    static QByteArray adjCmdState(const SimState &state);   // 'P' 'C' '0', 38 bytes
    static QByteArray adjState(const SimState &state);      // 'P' 'A' '0', 88 bytes
    static QByteArray varStruct(const SimState &state);     // 'P' 'V' '0', 32 bytes
    static QByteArray dac(const SimState &state);           // 'P' 'D' '0', 4 bytes

    // One journal record, 44 bytes, little-endian: 0 not used (0), 2 number,
    // 4 offset, 8..20 RFD1..4 (float32), 24 DAC2, 26 DAC1, 28 channel flags,
    // 30 event << 8 | cause, 32 month << 8 | day, 34 year, 36 minute << 8 |
    // second, 38 hour, 40 trend. No date: month, day, year 0; no time:
    // hour, minute, second 0.
    static constexpr int JournalRecordSize = 44;
    static QByteArray journalRecord(const JournalEntry &entry);

    // '7' 'N' '0', 32 bytes: software version (UTF-8, 8 bytes) and date (11
    // bytes), NUL-padded; the serial number right-aligned in 8 bytes with
    // leading blanks; comparator, outer comparator, PLIS CPU version and the
    // two OSF bytes, one byte each.
    static constexpr int SerialNumberFieldSize = 8;
    static QByteArray deviceInfo(const SimState &state);
    // The serial number as the device keeps it: one byte a character
    // (Latin-1), `size` bytes, right-aligned with leading blanks.
    static QByteArray serialNumberField(const QString &serialNumber, int size);
    // `bytes` cut to `size` or padded with NUL bytes.
    static QByteArray nulPadded(const QByteArray &bytes, int size);

    // Channel status word: bit 0 in group, bits 1-3 priority, bits 4-6 role.
    static quint16 channelStatus(const ChannelState &channel);
    // Bits 4-7 channel errors, bit 8 AVE enabled, bit 12 switching mode.
    static quint16 modeFlags(const SimState &state);
};
