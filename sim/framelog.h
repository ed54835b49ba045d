#pragma once

// The frame log: one line per frame received from the console,
//   2026-12-13T18:00:00.123 P10 01 50 31 30 d1 a4 00 00
// local time with milliseconds, the command key, the frame in hex and, in
// brackets, what became of it when it was not answered normally
// ("[no reply: command not known]", "[bad crc, no reply]", "[fault badcrc]").
// Bytes outside any frame are logged with the key "---".

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

class FrameLog
{
public:
    static constexpr char NoFrameKey[] = "---";

    bool open(const QString &path, QString *error);
    bool isOpen() const { return m_file.isOpen(); }

    void frame(const QByteArray &bytes, const QString &note = QString());
    void noise(const QByteArray &bytes, const QString &note);

    static QString formatLine(const QDateTime &time, const QByteArray &key, const QByteArray &bytes,
                              const QString &note);

private:
    void write(const QString &line);
    QFile m_file;
};
