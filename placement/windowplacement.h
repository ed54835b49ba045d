#pragma once

// Where a console window opens. The first time it is shown: at the position
// kept in the configuration file when there is one, moved back onto a
// screen when it would not lie wholly on one (a monitor unplugged since);
// otherwise beside the main window, or centred on it where there is no room
// beside. A window that can change its size is made no larger than the
// screen's available area. Once shown, the window stays wherever the
// operator puts it, and that is the position written back.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QVector>

class QWidget;

class WindowPlacement
{
public:
    // The window the others open beside: the main window. Without one, a
    // window opens beside its parent, or in the middle of the screen.
    void setAnchor(const QWidget *anchor) { m_anchor = anchor; }
    // The position kept in the configuration; (0, 0) is none.
    void setStoredPosition(const QPoint &position) { m_stored = position; }
    // The stored position until the window has been shown, then its own.
    QPoint position(const QWidget *window) const;
    // Restores a minimised window, places it the first time, shows and
    // raises it.
    void show(QWidget *window);
    // What the first show does to the window's place and size, without
    // showing it; the later shows leave both alone.
    void place(QWidget *window);
    // Whether the window has been placed.
    bool placed() const { return m_placed; }

    // Where the main window opens at a stored position: there, or moved onto
    // a screen when a window of `size` would not lie wholly on one.
    static QPoint onScreen(const QPoint &position, const QSize &size);

    // The screens' available areas (the primary screen's first) and the room
    // a title bar and borders take, as the placement sees them. A test sets
    // its own screens; an empty list gives the real ones back.
    static void setScreensForTesting(const QVector<QRect> &areas, const QMargins &decoration = QMargins());
    static QVector<QRect> screenAreas();
    // The title bar and borders of `anchor` as the window manager drew them,
    // or a generous estimate while it has none.
    static QMargins decoration(const QWidget *anchor);

private:
    const QWidget *anchorOf(const QWidget *window) const;

    const QWidget *m_anchor = nullptr;
    QPoint m_stored;
    bool m_placed = false;
};
