/*
 * Encodes the simulated state into the byte payloads of the device's replies, all through static
 * methods that only read the state. Most methods fill a record type and return its encode(). dac
 * and journalRecord build their bytes directly with the protocol little-endian helpers. adjState
 * gets its RFD values from StateClock::rfdReading.
 */
#include "recordencoder.h"

#include "stateclock.h"

#include "protocol.h"
#include "records.h"

#include <QTextCodec>

QByteArray RecordEncoder::identification(const QString &text)
{
    // The codec is looked up only once; if Windows-1251 is unavailable the text falls back to
    // Latin-1. For example, "ABC" gives 3 bytes plus 13 blanks, and a 20-byte result keeps only
    // its first 16 bytes.
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1251");
    QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    bytes = bytes.left(IdentificationSize);
    bytes.append(IdentificationSize - bytes.size(), ' ');
    return bytes;
}

QByteArray RecordEncoder::detect(const SimState &state)
{
    DETECT record;
    for (int i = 0; i < SimState::ChannelCount; ++i) {
        const ChannelState &ch = state.channels[std::size_t(i)];
        // Bit 0 carries the signal and bit 8 the error, so a channel that has both gives 0x0101.
        record.detect[i] = qint16((ch.signal ? 0x0001 : 0) | (ch.error ? 0x0100 : 0));
    }
    return record.encode();
}

quint16 RecordEncoder::channelStatus(const ChannelState &channel)
{
    // A role at or below 0 encodes as 0. Example: a channel in the group with priority 3 and role
    // 1 gives 1 | 3<<1 | 1<<4 = 0x17.
    const int roleCode = channel.role > 0 ? channel.role : 0;
    return quint16((channel.inGroup ? 1 : 0) | ((channel.priority & 0x7) << 1) | ((roleCode & 0x7) << 4));
}

quint16 RecordEncoder::modeFlags(const SimState &state)
{
    quint16 flags = 0;
    // The error of channel i sets bit 4+i, so channel 0 sets bit 4.
    for (int i = 0; i < SimState::ChannelCount; ++i) {
        if (state.channels[std::size_t(i)].error)
            flags |= quint16(1u << (4 + i));
    }
    if (state.aveEnabled)
        flags |= 1u << 8;
    if (state.mode == SimState::Mode::Switching)
        flags |= 1u << 12;
    return flags;
}

QByteArray RecordEncoder::adjCmdState(const SimState &state)
{
    ADJ_CMD_STATE record;
    record.syncState = qint16(state.syncState);
    for (int i = 0; i < SimState::ChannelCount; ++i) {
        const ChannelState &ch = state.channels[std::size_t(i)];
        record.chanFlag[i] = ch.qualifying ? 1 : 0;
        record.chanStatus[i] = channelStatus(ch);
        record.chanEstimation[i] = quint16(ch.estimation);
    }
    record.initEstimation = quint16(state.initEstimation);
    record.modeFlags = modeFlags(state);
    return record.encode();
}

QByteArray RecordEncoder::adjState(const SimState &state)
{
    ADJ_STATE record;
    // Double fields are narrowed to the record's float32 fields.
    record.Offset = float(state.offset);
    record.Trend = float(state.trend);
    for (int i = 0; i < SimState::ChannelCount; ++i) {
        record.weight[i] = float(state.weight[std::size_t(i)]);
        // Each channel asks rfdReading twice: once with true for rfdeg and once with false for
        // rfd.
        record.rfdeg[i] = float(StateClock::rfdReading(state, i, true));
        record.rfd[i] = float(StateClock::rfdReading(state, i, false));
    }
    return record.encode();
}

QByteArray RecordEncoder::varStruct(const SimState &state)
{
    VAR_STRUCT record;
    for (int i = 0; i < SimState::ChannelCount; ++i)
        record.adev[i] = float(state.adev[std::size_t(i)]);
    return record.encode();
}

QByteArray RecordEncoder::dac(const SimState &state)
{
    QByteArray payload;
    protocol::appendLE<quint16>(payload, quint16(state.dac.coarse));
    protocol::appendLE<quint16>(payload, quint16(state.dac.fine));
    return payload;
}

QByteArray RecordEncoder::journalRecord(const JournalEntry &entry)
{
    // Packs two values into one word with the first value in the high byte, each masked to 8 bits:
    // pair(7, 15) gives 0x070F.
    const auto pair = [](int high, int low) { return quint16(((high & 0xFF) << 8) | (low & 0xFF)); };
    const QDate &date = entry.date;
    QByteArray record;
    // The layout follows the 44-byte table in recordencoder.h: 10 words and 6 floats.
    protocol::appendLE<quint16>(record, 0);
    protocol::appendLE<quint16>(record, quint16(entry.number));
    protocol::appendFloat(record, float(entry.offset));
    for (double rfd : entry.rfd)
        protocol::appendFloat(record, float(rfd));
    protocol::appendLE<quint16>(record, quint16(entry.dac2));
    protocol::appendLE<quint16>(record, quint16(entry.dac1));
    protocol::appendLE<quint16>(record, quint16(entry.channelFlags));
    protocol::appendLE<quint16>(record, pair(entry.event, entry.cause));
    // An invalid date writes 0 into both of its words, and an invalid time does the same with its
    // two words.
    protocol::appendLE<quint16>(record, date.isValid() ? pair(date.month(), date.day()) : 0);
    protocol::appendLE<quint16>(record, date.isValid() ? quint16(date.year()) : 0);
    protocol::appendLE<quint16>(record, entry.time.isValid() ? pair(entry.time.minute(), entry.time.second()) : 0);
    protocol::appendLE<quint16>(record, entry.time.isValid() ? quint16(entry.time.hour()) : 0);
    protocol::appendFloat(record, float(entry.trend));
    return record;
}

QByteArray RecordEncoder::serialNumberField(const QString &serialNumber, int size)
{
    // right() keeps the last `size` characters, so in 8 bytes "123456789" becomes "23456789",
    // while "123" becomes five blanks followed by "123".
    const QByteArray bytes = serialNumber.toLatin1().right(size);
    return QByteArray(size - bytes.size(), ' ') + bytes;
}

QByteArray RecordEncoder::nulPadded(const QByteArray &bytes, int size)
{
    // qMax keeps the padding count at zero when the input is longer than size. For example, "1.2"
    // in 8 bytes is "1.2" followed by five NUL bytes.
    return bytes.left(size) + QByteArray(qMax(0, size - bytes.size()), '\0');
}

QByteArray RecordEncoder::deviceInfo(const SimState &state)
{
    const SimState::Firmware &firmware = state.firmware;
    QByteArray payload = nulPadded(firmware.version.toUtf8(), SimState::Firmware::VersionSize)
                         + nulPadded(firmware.date.toUtf8(), SimState::Firmware::DateSize)
                         + serialNumberField(state.serialNumber, SerialNumberFieldSize);
    // Each value goes out as one char, so only its low 8 bits are sent; fromJson limits these
    // values to 0..255.
    for (int byte : {firmware.comparator, firmware.outerComparator, firmware.plisCpu, firmware.osf[0],
                     firmware.osf[1]})
        payload.append(char(byte));
    return payload;
}
