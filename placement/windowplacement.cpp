#include "windowplacement.h"

#include "screenfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

// A title bar and thin borders, for a window manager not asked yet.
const QMargins kEstimatedDecoration(4, 30, 4, 4);

struct TestScreens {
    QVector<QRect> areas;
    QMargins decoration;
};

TestScreens &testScreens()
{
    static TestScreens screens;
    return screens;
}

// The frame of a window of `size` whose frame's top left corner is at `position`.
QRect frameAt(const QPoint &position, const QSize &size, const QMargins &decoration)
{
    return QRect(position, size + QSize(decoration.left() + decoration.right(), decoration.top() + decoration.bottom()));
}

} // namespace

void WindowPlacement::setScreensForTesting(const QVector<QRect> &areas, const QMargins &decoration)
{
    testScreens() = {areas, decoration};
}

QVector<QRect> WindowPlacement::screenAreas()
{
    if (!testScreens().areas.isEmpty())
        return testScreens().areas;
    QVector<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

QMargins WindowPlacement::decoration(const QWidget *anchor)
{
    if (!testScreens().areas.isEmpty())
        return testScreens().decoration;
    if (anchor && anchor->isVisible()) {
        const QRect frame = anchor->frameGeometry();
        const QRect contents = anchor->geometry();
        const QMargins drawn(contents.left() - frame.left(), contents.top() - frame.top(),
                             frame.right() - contents.right(), frame.bottom() - contents.bottom());
        if (!drawn.isNull())
            return drawn;
    }
    return kEstimatedDecoration;
}

QPoint WindowPlacement::onScreen(const QPoint &position, const QSize &size)
{
    const QVector<QRect> areas = screenAreas();
    return ScreenFit::restored(frameAt(position, size, decoration(nullptr)), areas).topLeft();
}

QPoint WindowPlacement::position(const QWidget *window) const
{
    return m_placed ? window->pos() : m_stored;
}

const QWidget *WindowPlacement::anchorOf(const QWidget *window) const
{
    if (m_anchor)
        return m_anchor;
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

void WindowPlacement::place(QWidget *window)
{
    if (m_placed)
        return;
    m_placed = true;
    const QVector<QRect> areas = screenAreas();
    if (areas.isEmpty())
        return;
    // The layout gives the window its smallest size before the first show.
    if (window->layout())
        window->layout()->activate();

    const QWidget *anchor = anchorOf(window);
    const QMargins decoration = WindowPlacement::decoration(anchor);
    const QRect anchorFrame = anchor && anchor->isVisible() ? anchor->frameGeometry() : QRect();
    const QRect frame = frameAt(m_stored, window->size(), decoration);
    const QRect place = m_stored.isNull()
        ? ScreenFit::firstPlace(frame.size(), anchorFrame, ScreenFit::areaOf(anchorFrame, areas))
        : ScreenFit::restored(frame, areas);

    if (window->minimumSize() != window->maximumSize())
        window->resize(window->size().boundedTo(place.marginsRemoved(decoration).size()));
    // A top-level window's position is its frame's.
    window->move(place.topLeft());
}

void WindowPlacement::show(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    place(window);
    window->show();
    window->raise();
}
