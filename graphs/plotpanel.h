#pragma once

// One plot of a window, with what every plot of the console has: the top and
// right axes drawn without tick labels, a title row, the menu "Save", "Copy
// to clipboard", "Print" on a hidden tool button and the three icon buttons,
// the image export (PlotExport), and the view rules (PlotView: following,
// mouse, axis lock), which get the plot's mouse events, axis clicks and range
// changes. The graph window and the history window build their plots from it.

#include "plotexport.h"
#include "plotview.h"

#include <QObject>

class Clock;
class MyMenu_Graph;
class QPushButton;
class QToolButton;

class PlotPanel : public QObject
{
    Q_OBJECT

public:
    struct Buttons {
        QToolButton *menu;
        QPushButton *save;
        QPushButton *copy;
        QPushButton *print;
    };

    // `imagePrefix` begins the proposed name of a saved image.
    PlotPanel(QCustomPlot *plot, ValueMargin margin, const QString &imagePrefix, const Clock &clock,
              QWidget *dialogParent, const Buttons &buttons);

    QCustomPlot *plot() const { return m_plot; }
    PlotView &view() { return m_view; }
    const PlotView &view() const { return m_view; }
    PlotExport &exporter() { return m_export; }
    const PlotExport &exporter() const { return m_export; }

    void setTitle(const QString &text);
    // The menu's captions in the current language.
    void retranslate();

    // Follows the data if the view rules allow it, then replots.
    void refresh();

signals:
    // An image was saved into `folder`.
    void imageSaved(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCustomPlot *m_plot;
    QCPTextElement *m_title;
    MyMenu_Graph *m_menu;
    PlotView m_view;
    PlotExport m_export;
};
