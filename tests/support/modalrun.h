#pragma once

// Works a modal window from a timer, the way an operator would: calls the
// function that opens it and runs a step on it once it is shown.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

struct ModalRun {
    int result = -1;
    bool shown = false;          // the step found its window
    bool closedByStep = false;   // the window was gone when the step returned
    QString unexpected;          // class of a modal window of another type
};

// Calls `call` (which opens a modal window) and runs `step` on the first
// visible modal window of type W; a modal window of another type is hidden
// and named in `unexpected`. A step that leaves the window open gets it
// closed a little later so that a failing test cannot hang.
template <typename W>
ModalRun runModal(const std::function<int()> &call, const std::function<void(W *)> &step)
{
    ModalRun run;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *active = QApplication::activeModalWidget();
        if (!active || !active->isVisible())
            return;
        auto *window = qobject_cast<W *>(active);
        if (!window) {
            // Not the window the test expects: note it and get it out of the way.
            poll.stop();
            run.unexpected = QString::fromLatin1(active->metaObject()->className());
            active->hide();
            return;
        }
        poll.stop();
        run.shown = true;
        QPointer<W> guard(window);
        step(window);
        run.closedByStep = !guard || !guard->isVisible();
        if (!run.closedByStep)
            QTimer::singleShot(2000, guard.data(), [guard] { guard->close(); });
    });
    poll.start();
    run.result = call();
    return run;
}
