#pragma once

// The scripted session: one table of steps, each what the operator does and
// what shows that it has taken effect, and the runner that goes through it.

#include "sessionoperator.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

struct SessionStep {
    QString name;
    std::function<void(SessionOperator &)> act;
    // Frames the simulator receives after the act, in this order (others may
    // come between). The step ends once a frame has come after the last of
    // them: the console has then handled its reply.
    QStringList frames;
    // A message pane line that ends with this text, shown after the act.
    QString paneText;
    // Any other condition.
    std::function<bool(SessionOperator &)> done;
    int limitMs = 15000;
};

QVector<SessionStep> sessionSteps();

// Runs the steps in order; one line per step: its name and "done", or what
// did not happen within its limit and what could not be done. `progress`
// gets the same line with the seconds since the start, as each step ends.
QStringList runSteps(SessionOperator &op, const QVector<SessionStep> &steps,
                     const std::function<void(const QString &)> &progress);
