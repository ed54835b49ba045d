#pragma once

// Where a window goes on the screens: plain geometry on frames (a window with
// its title bar and borders) and the screens' available areas (the screen
// without the desktop's panels), no widget.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QVector>

namespace ScreenFit {

// `frame` made no larger than `area`, then moved the least distance that
// puts it wholly inside.
QRect inside(const QRect &frame, const QRect &area);

// Where a window whose frame is `frame` opens the first time: beside the
// main window's frame `anchor` (on its right where there is room, else on its
// left, level with its top), else centred on it; inside `area` either way.
// A null anchor centres the window in the area.
QRect firstPlace(const QSize &frame, const QRect &anchor, const QRect &area);

// The area of `areas` a frame belongs to: the one it overlaps most; the
// first when it overlaps none (a screen that is no longer there).
QRect areaOf(const QRect &frame, const QVector<QRect> &areas);

// A stored frame as it opens: where it was when that lies wholly inside one
// area, else moved (and made smaller if need be) into the area it overlaps
// most, or into the first area.
QRect restored(const QRect &frame, const QVector<QRect> &areas);

} // namespace ScreenFit
