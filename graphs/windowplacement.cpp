#include "windowplacement.h"

#include <QWidget>

QPoint WindowPlacement::position(const QWidget *window) const
{
    return m_placed ? window->pos() : m_stored;
}

void WindowPlacement::show(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!m_placed && window->pos() == QPoint(0, 0))
        window->move(m_stored);
    m_placed = true;
    window->show();
    window->raise();
}
