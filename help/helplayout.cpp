#include "helplayout.h"

#include <QtGlobal>

int HelpLayout::clampDivider(int dividerX, int windowWidth)
{
    const int lowest = kMargin + kMinTreeWidth;
    const int highest = windowWidth - kMargin - kMinPageWidth - kDividerWidth;
    return highest < lowest ? lowest : qBound(lowest, dividerX, highest);
}

HelpLayout HelpLayout::arrange(const QSize &window, int dividerX, int buttonHeight)
{
    const int x = clampDivider(dividerX, window.width());
    const int height = window.height() - 2 * kMargin;
    const int treeWidth = x - kMargin;
    const int buttonWidth = (treeWidth - kMargin) / 2;
    const int buttonTop = window.height() - kMargin - buttonHeight;

    HelpLayout l;
    l.tree = QRect(kMargin, kMargin, treeWidth, height - buttonHeight - kMargin);
    l.prevButton = QRect(kMargin, buttonTop, buttonWidth, buttonHeight);
    l.nextButton = QRect(kMargin + treeWidth - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    l.divider = QRect(x, kMargin, kDividerWidth, height);
    const int pageLeft = x + kDividerWidth;
    l.page = QRect(pageLeft, kMargin, window.width() - kMargin - pageLeft, height);
    return l;
}
