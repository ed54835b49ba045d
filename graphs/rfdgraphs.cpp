#include "rfdgraphs.h"

#include "channelnames.h"
#include "mymenu.h"
#include "plotlayout.h"

#include <QCoreApplication>
#include <QPushButton>
#include <qcustomplot.h>

namespace {

// Pens of RFD1..4, RFDEG1..4.
const QColor kGraphColours[RfdGraphs::Count] = {QColor(0, 0, 0),     QColor(0, 128, 0),   QColor(128, 0, 128),
                                                QColor(255, 0, 0),   QColor(255, 0, 128), QColor(0, 128, 128),
                                                QColor(255, 128, 0), QColor(128, 128, 128)};
const QColor kShownLegend = Qt::black;
const QColor kHiddenLegend = Qt::gray;

// The names belong to the graph window, whose catalogue entries they are.
const char *const kNames[RfdGraphs::Count] = {
    QT_TRANSLATE_NOOP("graphDialog", "RFD1"),   QT_TRANSLATE_NOOP("graphDialog", "RFD2"),
    QT_TRANSLATE_NOOP("graphDialog", "RFD3"),   QT_TRANSLATE_NOOP("graphDialog", "RFD4"),
    QT_TRANSLATE_NOOP("graphDialog", "RFDEG1"), QT_TRANSLATE_NOOP("graphDialog", "RFDEG2"),
    QT_TRANSLATE_NOOP("graphDialog", "RFDEG3"), QT_TRANSLATE_NOOP("graphDialog", "RFDEG4")};

// The graphs of a channel, by its name.
const char *const kRfdLabel = QT_TRANSLATE_NOOP("graphDialog", "RFD %1");
const char *const kRfdegLabel = QT_TRANSLATE_NOOP("graphDialog", "RFDEG %1");

// The legend's columns: the RFD graphs in the first row, RFDEG in the second.
constexpr int kLegendColumns = 4;

} // namespace

RfdGraphs::RfdGraphs(QCustomPlot *plot, QPushButton *menuButton)
    : QObject(plot), m_plot(plot), m_menuButton(menuButton), m_menu(new MyMenu(menuButton)),
      m_names(translatedNames())
{
    m_menu->setObjectName(QStringLiteral("visibilityMenu"));
    putLegendUnderTitle(plot);
    // Eight entries side by side fit the plot's width with short line samples.
    plot->legend->setIconSize(20, 10);
    plot->legend->setIconTextPadding(4);
    plot->legend->setMargins(QMargins(4, 2, 4, 2));
    plot->legend->setWrap(kLegendColumns);

    for (int i = 0; i < ChannelNames::Count; ++i)
        m_channelNames << ChannelNames::shownName(QString(), i);
    m_labels = labelsFor(m_channelNames);
    for (int i = 0; i < Count; ++i) {
        QCPGraph *graph = plot->addGraph(plot->xAxis, plot->yAxis);
        graph->setPen(QPen(kGraphColours[i]));
        graph->setAntialiasedFill(false);
        graph->setName(m_labels.at(i));
    }
    m_menu->setNames(m_labels);
    m_menu->setChecked(m_labels);
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &RfdGraphs::syncSelection);
}

QStringList RfdGraphs::translatedNames()
{
    QStringList names;
    for (const char *name : kNames)
        names << QCoreApplication::translate("graphDialog", name);
    return names;
}

QStringList RfdGraphs::labelsFor(const QStringList &channelNames)
{
    QStringList labels;
    for (const char *format : {kRfdLabel, kRfdegLabel}) {
        for (int i = 0; i < ChannelNames::Count; ++i)
            labels << QCoreApplication::translate("graphDialog", format).arg(channelNames.value(i));
    }
    return labels;
}

void RfdGraphs::setChannelNames(const QStringList &channelNames)
{
    m_channelNames = channelNames;
    applyLabels();
}

QColor RfdGraphs::colour(int index)
{
    return kGraphColours[index];
}

QCPGraph *RfdGraphs::graph(int index) const
{
    return m_plot->graph(index);
}

void RfdGraphs::show(int index, bool visible)
{
    QCPGraph *graph = m_plot->graph(index);
    graph->setVisible(visible);
    if (QCPPlottableLegendItem *item = m_plot->legend->itemWithPlottable(graph))
        item->setTextColor(visible ? kShownLegend : kHiddenLegend);
}

void RfdGraphs::showMenuChoice()
{
    const QList<bool> checked = m_menu->checkedFlags();
    for (int i = 0; i < Count; ++i)
        show(i, checked.value(i));
}

QList<bool> RfdGraphs::visibleFlags() const
{
    QList<bool> flags;
    for (int i = 0; i < Count; ++i) {
        const QCPPlottableLegendItem *item = m_plot->legend->itemWithPlottable(m_plot->graph(i));
        flags << (item && item->textColor() == kShownLegend);
    }
    return flags;
}

void RfdGraphs::checkVisibleNamesInMenu()
{
    m_menu->setCheckedFlags(visibleFlags());
}

void RfdGraphs::popUpMenu()
{
    m_menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

void RfdGraphs::syncSelection()
{
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph *graph = m_plot->graph(i);
        QCPPlottableLegendItem *item = m_plot->legend->itemWithPlottable(graph);
        if (!item)
            continue;
        if (graph->selected())
            item->setSelected(true);
        if (item->selected() && !graph->selected())
            graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
    }
}

void RfdGraphs::retranslate()
{
    m_names = translatedNames();
    applyLabels();
}

void RfdGraphs::applyLabels()
{
    // The legend colours keep the visibility across the renaming.
    m_labels = labelsFor(m_channelNames);
    for (int i = 0; i < Count; ++i)
        m_plot->graph(i)->setName(m_labels.at(i));
    m_menu->setNames(m_labels);
    checkVisibleNamesInMenu();
}
