#pragma once

// The device's four status records, decoded from (and encoded to) the payload
// of their replies at the device's byte offsets, little-endian.

#include <QByteArray>
#include <QtGlobal>

// DETECT ('P' '1' '0'): per channel a signed word; > 0 = input signal present.
// Taken as two bytes: low byte = detected flag, high byte = error flag.
struct DETECT {
    static constexpr int Size = 8;
    qint16 detect[4] = {0, 0, 0, 0};

    static DETECT decode(const QByteArray &payload);
    QByteArray encode() const;
};

// ADJ_CMD_STATE ('P' 'C' '0').
struct ADJ_CMD_STATE {
    static constexpr int Size = 38;
    qint16 syncState = 0;            // 1 = synchronising
    qint16 chanFlag[4] = {0, 0, 0, 0};        // non-zero: channel under qualification
    quint16 chanStatus[4] = {0, 0, 0, 0};     // bit 0 in group, bits 1-3 priority, bits 4-6 role
    quint16 chanEstimation[4] = {0, 0, 0, 0}; // hundredths of a second
    quint16 initEstimation = 0;      // hundredths of a second, 0 = finished
    quint8 reserved[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    quint16 modeFlags = 0;           // bits 4-7 channel errors, bit 8 AVE, bit 12 switching

    static ADJ_CMD_STATE decode(const QByteArray &payload);
    QByteArray encode() const;
};

// ADJ_STATE ('P' 'A' '0').
struct ADJ_STATE {
    static constexpr int Size = 88;
    float Offset = 0;
    float Trend = 0;
    float weight[4] = {0, 0, 0, 0};
    quint8 reserved1[16] = {};
    float rfdeg[4] = {0, 0, 0, 0};
    float rfd[4] = {0, 0, 0, 0};
    quint8 reserved2[16] = {};

    static ADJ_STATE decode(const QByteArray &payload);
    QByteArray encode() const;
};

// VAR_STRUCT ('P' 'V' '0'): Allan deviations at offsets 0, 8, 16, 24; the
// float32 after each is not used by the console.
struct VAR_STRUCT {
    static constexpr int Size = 32;
    float adev[4] = {0, 0, 0, 0};
    float other[4] = {0, 0, 0, 0};

    static VAR_STRUCT decode(const QByteArray &payload);
    QByteArray encode() const;
};
