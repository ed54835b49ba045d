#include "records.h"
#include "protocol.h"

using protocol::appendFloat;
using protocol::appendLE;
using protocol::readFloat;
using protocol::readLE;

DETECT DETECT::decode(const QByteArray &p)
{
    DETECT r;
    for (int i = 0; i < 4; ++i)
        r.detect[i] = readLE<qint16>(p, 2 * i);
    return r;
}

QByteArray DETECT::encode() const
{
    QByteArray p;
    for (qint16 v : detect)
        appendLE<qint16>(p, v);
    return p;
}

ADJ_CMD_STATE ADJ_CMD_STATE::decode(const QByteArray &p)
{
    ADJ_CMD_STATE r;
    r.syncState = readLE<qint16>(p, 0);
    for (int i = 0; i < 4; ++i) {
        r.chanFlag[i] = readLE<qint16>(p, 2 + 2 * i);
        r.chanStatus[i] = readLE<quint16>(p, 10 + 2 * i);
        r.chanEstimation[i] = readLE<quint16>(p, 18 + 2 * i);
    }
    r.initEstimation = readLE<quint16>(p, 26);
    for (int i = 0; i < 8; ++i)
        r.reserved[i] = readLE<quint8>(p, 28 + i);
    r.modeFlags = readLE<quint16>(p, 36);
    return r;
}

QByteArray ADJ_CMD_STATE::encode() const
{
    QByteArray p;
    appendLE<qint16>(p, syncState);
    for (qint16 v : chanFlag)
        appendLE<qint16>(p, v);
    for (quint16 v : chanStatus)
        appendLE<quint16>(p, v);
    for (quint16 v : chanEstimation)
        appendLE<quint16>(p, v);
    appendLE<quint16>(p, initEstimation);
    p.append(reinterpret_cast<const char *>(reserved), 8);
    appendLE<quint16>(p, modeFlags);
    return p;
}

ADJ_STATE ADJ_STATE::decode(const QByteArray &p)
{
    ADJ_STATE r;
    r.Offset = readFloat(p, 0);
    r.Trend = readFloat(p, 4);
    for (int i = 0; i < 4; ++i) {
        r.weight[i] = readFloat(p, 8 + 4 * i);
        r.rfdeg[i] = readFloat(p, 40 + 4 * i);
        r.rfd[i] = readFloat(p, 56 + 4 * i);
    }
    for (int i = 0; i < 16; ++i) {
        r.reserved1[i] = readLE<quint8>(p, 24 + i);
        r.reserved2[i] = readLE<quint8>(p, 72 + i);
    }
    return r;
}

QByteArray ADJ_STATE::encode() const
{
    QByteArray p;
    appendFloat(p, Offset);
    appendFloat(p, Trend);
    for (float v : weight)
        appendFloat(p, v);
    p.append(reinterpret_cast<const char *>(reserved1), 16);
    for (float v : rfdeg)
        appendFloat(p, v);
    for (float v : rfd)
        appendFloat(p, v);
    p.append(reinterpret_cast<const char *>(reserved2), 16);
    return p;
}

VAR_STRUCT VAR_STRUCT::decode(const QByteArray &p)
{
    VAR_STRUCT r;
    for (int i = 0; i < 4; ++i) {
        r.adev[i] = readFloat(p, 8 * i);
        r.other[i] = readFloat(p, 8 * i + 4);
    }
    return r;
}

QByteArray VAR_STRUCT::encode() const
{
    QByteArray p;
    for (int i = 0; i < 4; ++i) {
        appendFloat(p, adev[i]);
        appendFloat(p, other[i]);
    }
    return p;
}
