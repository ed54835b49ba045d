#pragma once

// Where the parts of the help window go for a window size and a divider
// position: the contents tree on the left with the two history buttons under
// it, the divider, and the page filling the rest. Plain geometry, no widgets.

#include <QRect>
#include <QSize>

struct HelpLayout {
    static constexpr int kMargin = 6;
    static constexpr int kDividerWidth = 6;
    static constexpr int kMinTreeWidth = 150;
    static constexpr int kMinPageWidth = 300;
    static constexpr int kDefaultTreeWidth = 320;

    QRect tree;
    QRect divider;
    QRect page;
    QRect prevButton;
    QRect nextButton;

    // The layout for a window of `window` with the divider's left edge at
    // `dividerX` (kept so that both panes keep their minimum widths) and
    // buttons `buttonHeight` high.
    static HelpLayout arrange(const QSize &window, int dividerX, int buttonHeight);
    // The divider's left edge kept inside the window's limits.
    static int clampDivider(int dividerX, int windowWidth);
};
