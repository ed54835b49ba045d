#pragma once

// Faults by command key ("P10", "FN0", "x" ...) plus one for all commands
// ("*"). A fault set for a command wins over the one for all commands, even
// when it is "none": that is how one command is exempted.

#include "fault.h"

#include <QByteArray>
#include <QMap>

class FaultTable
{
public:
    static constexpr char AllCommands[] = "*";

    // A key is "*", "x" or three printable characters.
    static bool isValidKey(const QByteArray &key);

    // "KEY=MODE", as given on the command line.
    static bool parseAssignment(const QString &text, QByteArray *key, Fault *fault, QString *error);

    bool set(const QByteArray &key, const Fault &fault, QString *error = nullptr);
    void clear() { m_faults.clear(); }

    Fault forKey(const QByteArray &key) const;

    // "P10=badcrc *=late:300", for messages.
    QString describe() const;

private:
    QMap<QByteArray, Fault> m_faults;
};
