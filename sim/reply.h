#pragma once

// What the simulated device sends back for one request, and how.

#include <QByteArray>
#include <QString>

struct Reply {
    QByteArray bytes;        // empty: no reply
    int delayMs = 0;         // before the first byte
    int byteIntervalMs = 0;  // > 0: one byte at a time, this far apart
    QString note;            // for the frame log: fault applied or why no reply

    bool isEmpty() const { return bytes.isEmpty(); }
};
