/*
 * Places window frames within screen areas and keeps them there. inside shrinks a frame to fit an
 * area and moves it in. firstPlace puts a new frame to the right of an anchor, else to its left,
 * else centred on it, and centres it in the area when there is no anchor. areaOf picks the area a
 * frame overlaps most. restored keeps a frame that already lies within some area, and otherwise
 * fits it into its best area.
 */
#include "screenfit.h"

#include <QtGlobal>

namespace ScreenFit {

QRect inside(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    // Because size never exceeds the area, the upper bound is never below the lower one. For
    // example, an 800-wide frame at x=1500 in a 1920-wide area starting at 0 moves to x=1120.
    const int x = qBound(area.left(), frame.left(), area.left() + area.width() - size.width());
    const int y = qBound(area.top(), frame.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QRect firstPlace(const QSize &frame, const QRect &anchor, const QRect &area)
{
    QRect place(QPoint(0, 0), frame);
    if (anchor.isNull()) {
        place.moveCenter(area.center());
        return inside(place, area);
    }
    const int areaRight = area.left() + area.width();
    if (anchor.left() + anchor.width() + frame.width() <= areaRight) {
        place.moveTopLeft(QPoint(anchor.left() + anchor.width(), anchor.top()));
    } else if (anchor.left() - frame.width() >= area.left()) {
        place.moveTopLeft(QPoint(anchor.left() - frame.width(), anchor.top()));
    } else {
        place.moveCenter(anchor.center());
    }
    return inside(place, area);
}

QRect areaOf(const QRect &frame, const QVector<QRect> &areas)
{
    QRect best = areas.value(0);
    qint64 bestOverlap = 0;
    for (const QRect &area : areas) {
        const QRect common = area.intersected(frame);
        // The area is computed in 64 bits so large rectangles cannot overflow an int. A frame that
        // misses an area gets an empty intersection, so its overlap is 0 and is never picked.
        const qint64 overlap = qint64(common.width()) * common.height();
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = area;
        }
    }
    return best;
}

QRect restored(const QRect &frame, const QVector<QRect> &areas)
{
    for (const QRect &area : areas) {
        if (area.contains(frame))
            return frame;
    }
    // With no overlap at all, the first area is used. With no areas, the frame is returned
    // unchanged.
    return areas.isEmpty() ? frame : inside(frame, areaOf(frame, areas));
}

} // namespace ScreenFit
