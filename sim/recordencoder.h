#pragma once

// Reply payloads of the status records, built from the simulated state.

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

    // Channel status word: bit 0 in group, bits 1-3 priority, bits 4-6 role.
    static quint16 channelStatus(const ChannelState &channel);
    // Bits 4-7 channel errors, bit 8 AVE enabled, bit 12 switching mode.
    static quint16 modeFlags(const SimState &state);
};
