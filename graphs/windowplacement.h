#pragma once

// Where a window that is created hidden goes when it is first shown: the
// position kept in the configuration file; once shown, wherever the user
// puts it, and that is the position written back.

#include <QPoint>

class QWidget;

class WindowPlacement
{
public:
    void setStoredPosition(const QPoint &position) { m_stored = position; }
    // The stored position until the window has been shown, then its own.
    QPoint position(const QWidget *window) const;
    // Restores a minimised window, moves it to the stored position the first
    // time (unless it was placed otherwise), shows and raises it.
    void show(QWidget *window);
    // Whether the window has been shown once.
    bool placed() const { return m_placed; }

private:
    QPoint m_stored;
    bool m_placed = false;
};
