/*
 * Builds the six status palettes once, from two helpers that set the same colour in the active,
 * inactive and disabled groups, so a cell looks the same when its window loses focus or the widget
 * is disabled.
 */
#include "statuspalettes.h"

namespace {

QPalette cellPalette(const QColor &base)
{
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Text, Qt::white);
    }
    return p;
}

QPalette labelPalette(const QColor &text)
{
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::WindowText, text);
    return p;
}

} // namespace

StatusPalettes::StatusPalettes()
    : ok(cellPalette(QColor(0, 170, 0))),
      idle(cellPalette(Qt::gray)),
      progress(cellPalette(Qt::blue)),
      alarm(cellPalette(Qt::red)),
      normalLabel(labelPalette(Qt::black)),
      dimLabel(labelPalette(Qt::gray))
{
}
