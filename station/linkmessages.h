#pragma once

// The words of the device link's outcomes: the message line the operator
// reads for each (in the current language), its colour, and whether it goes
// to the message log as well as the message pane.

#include "linkoutcome.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

struct MessageLine {
    QString text;
    QString colour;      // a colour name of the message pane
    bool logged = true;  // the message log too, not only the pane
    // A fault the link meets over and over by itself (not the answer to an
    // operator's action): the same line within a minute is counted, not
    // repeated (RepeatLimiter).
    bool repeatLimited = false;
};

namespace MessageColour {
inline const QString Black = QStringLiteral("black"); // information and success
inline const QString Red = QStringLiteral("red");     // failure
inline const QString Green = QStringLiteral("green"); // master channel set
inline const QString Blue = QStringLiteral("blue");   // AVE and PID results
} // namespace MessageColour

class LinkMessages
{
    Q_DECLARE_TR_FUNCTIONS(LinkMessages)

public:
    // The line of an outcome; none for an outcome the operator is not told.
    static std::optional<MessageLine> line(const LinkOutcome &outcome);
    // The line a port that does not open gives; a permission refused names
    // the group serial ports belong to.
    static QString openFailureText(const QString &port, const QString &reason, bool permissionDenied);
    // The commands a dropped queue held, as the operator knows them: each
    // once, in the order first given, with a count when given more than once.
    static QString commandList(const QList<int> &commands);
    // The operator's name of a command ("new frequency offset"); the number
    // for one without a name.
    static QString commandText(int command);

private:
    static std::optional<MessageLine> wordedLine(const LinkOutcome &outcome);
};
