#pragma once

// "RurodovTarvo. Graphs": live plots of the eight frequency differences
// (RFD1..4, RFDEG1..4) and of the device's internal temperature, a view over
// the sample recorder: its buffers are plotted whenever a sample comes in, and
// the period box sets its period. Either plot can be saved as PNG, copied to
// the clipboard or printed.

#include "plotexport.h"
#include "windowplacement.h"

#include <qcustomplot.h>

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <array>

namespace Ui {
class graphDialog;
}
class Clock;
class PlotPanel;
class QPrinter;
class RfdGraphs;
class SampleRecorder;

class graphDialog : public QDialog
{
    Q_OBJECT

public:
    enum Plot { RfdPlot = 0, TemperaturePlot = 1 };

    graphDialog(const Clock &clock, SampleRecorder &recorder, QWidget *parent = nullptr);
    ~graphDialog() override;

    // Shows or hides graph `index` (0..7: RFD1..4, RFDEG1..4) of the RFD plot;
    // its legend entry turns black or gray and the menu entry follows.
    void setGraphVisible(int index, bool visible);
    void setGraphVisibleFlags(const QList<bool> &visible);
    // True where the legend entry is black (the graph is shown).
    QList<bool> graphVisibleFlags() const;
    // The eight graph names in the current language (the data file's).
    QStringList graphNames() const;
    // The legend and menu labels, by the channels' names.
    QStringList graphLabels() const;
    // The channels' names as shown (ChannelNames::shownNames()).
    void setChannelNames(const QStringList &names);

    // The values the main window keeps in the configuration file.
    int updatePeriod() const;
    void setUpdatePeriod(int seconds);
    QString saveDirectory(Plot plot) const;
    // A non-empty folder that exists or can be created becomes the plot's
    // save folder; otherwise the current one stays.
    void setSaveDirectory(Plot plot, const QString &folder);
    // Where myShow() puts the window the first time (see WindowPlacement):
    // the stored position, else beside the main window; the window's own
    // position once it has been shown.
    void setStoredPosition(const QPoint &position);
    void setAnchor(const QWidget *mainWindow) { m_placement.setAnchor(mainWindow); }
    QPoint windowPosition() const;

    bool autoFollow(Plot plot) const;
    // Replaces the save dialog of both plots (the default asks the user).
    void setFileChooser(const PlotExport::FileChooser &chooser);

public slots:
    // Plots the recorder's buffers.
    void updateTPlot();
    void myShow();
    void translate();
    // The visibility menu's choice.
    void updateVisibility();
    void plottableClicked();

    void onSaveGraph();
    void onCopyGraph();
    void onPrintGraph();
    void renderPlot(QPrinter *printer);
    void onSaveGraph_t();
    void onCopyGraph_t();
    void onPrintGraph_t();
    void renderPlot_t(QPrinter *printer);

    void graphs_axisClicked(QCPAxis *axis, QCPAxis::SelectablePart part);
    void graphs_fix_yAxis(QCPRange newRange, QCPRange oldRange);
    void graphs_fix_xAxis(QCPRange newRange, QCPRange oldRange);
    void graphs_mouseMoved(QMouseEvent *event);
    void graphs_t_axisClicked(QCPAxis *axis, QCPAxis::SelectablePart part);
    void graphs_t_fix_yAxis(QCPRange newRange, QCPRange oldRange);
    void graphs_t_fix_xAxis(QCPRange newRange, QCPRange oldRange);
    void graphs_t_mouseMoved(QMouseEvent *event);

private slots:
    void on_spinBox_valueChanged(int value);
    void on_graphVisibility_pBtn_clicked();

private:
    void applyPlotTexts();

    Ui::graphDialog *ui;
    const Clock &m_clock;
    SampleRecorder &m_recorder;
    // Both plots are built and driven by the same code through these.
    std::array<PlotPanel *, 2> m_panels{};
    RfdGraphs *m_rfd = nullptr;
    WindowPlacement m_placement;
};
