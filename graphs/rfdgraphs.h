#pragma once

// The eight graphs of an RFD plot (RFD1..4, RFDEG1..4) as the graph window
// and the history window show them: the legend in a row of its own under the
// title (the four RFD graphs, then the four RFDEG graphs), one pen per graph,
// each labelled with its channel's name in the current language ("RFD GPS"),
// each graph shown (legend entry black) or hidden (gray), the visibility menu
// (MyMenu) on a push button, and the selection kept in step between a graph
// and its legend entry. The data names ("RFD1") stay those of the files.

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

class MyMenu;
class QCPGraph;
class QCustomPlot;
class QPushButton;

class RfdGraphs : public QObject
{
    Q_OBJECT

public:
    static constexpr int Count = 8;

    // Adds the legend row and the eight graphs to `plot` (whose title row is
    // row 0); the visibility menu goes on `menuButton`.
    RfdGraphs(QCustomPlot *plot, QPushButton *menuButton);

    // "RFD1" ... "RFDEG4" in the current language: the columns of the files.
    static QStringList translatedNames();
    // The legend and menu labels of the eight graphs for the four channel
    // names: "RFD <name>", then "RFDEG <name>", in the current language.
    static QStringList labelsFor(const QStringList &channelNames);
    // The pen colour of graph `index`.
    static QColor colour(int index);
    const QStringList &names() const { return m_names; }
    // The labels shown in the legend and the menu.
    const QStringList &labels() const { return m_labels; }
    // The channels' names as shown (ChannelNames::shownNames()).
    void setChannelNames(const QStringList &channelNames);
    const QStringList &channelNames() const { return m_channelNames; }
    MyMenu *menu() const { return m_menu; }
    QCPGraph *graph(int index) const;

    // Shows or hides one graph and colours its legend entry (no replot).
    void show(int index, bool visible);
    // Shows the graphs the visibility menu has checked, hides the others.
    void showMenuChoice();
    // True where the legend entry is black.
    QList<bool> visibleFlags() const;
    // Checks the menu entries of the shown graphs.
    void checkVisibleNamesInMenu();
    // Opens the visibility menu under its button.
    void popUpMenu();

    // Selects the legend entry of a selected graph, and the graph of a
    // selected legend entry.
    void syncSelection();

    // Renames the graphs and reloads the menu in the current language.
    void retranslate();

private:
    // Labels the graphs and reloads the menu, keeping what is shown.
    void applyLabels();

    QCustomPlot *m_plot;
    QPushButton *m_menuButton;
    MyMenu *m_menu;
    QStringList m_names;
    QStringList m_channelNames;
    QStringList m_labels;
};
