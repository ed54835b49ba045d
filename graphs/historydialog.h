#pragma once

// "RurodovTarvo. History": the samples of the daily data files over a chosen
// range of dates (the last 24 h at first), plotted like the graph window
// plots the live ones, and their frequency stability (stabilityview.h):
// ADEV, MDEV, HDEV, TDEV, TIE rms and MTIE of each shown RFD channel
// against the averaging time, with confidence intervals and the noise type.
// Reading the files, the stability and writing a CSV file run off the
// user-interface thread with a progress bar and Cancel.

#include "historydata.h"
#include "plotexport.h"
#include "stabilityanalysis.h"
#include "windowplacement.h"

#include <QDateTime>
#include <QDialog>
#include <QFutureWatcher>
#include <array>
#include <memory>

namespace Ui {
class HistoryDialog;
}
class BackgroundJob;
class Clock;
class DecimatedSeries;
class PlotPanel;
class QTimer;
class RfdGraphs;
class StabilityView;

class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    enum Plot { RfdPlot = 0, TemperaturePlot = 1, StabilityPlot = 2 };

    HistoryDialog(const Clock &clock, const QString &dataFolder, QWidget *parent = nullptr);
    ~HistoryDialog() override;

    // The range shown by the date fields (local time on screen).
    void setRange(const QDateTime &from, const QDateTime &to);
    QDateTime rangeFrom() const;
    QDateTime rangeTo() const;

    // What the last read gave; empty before the first one.
    const History::Data &data() const;
    const History::ReadReport &report() const { return m_report; }
    // The last stability table (empty until computed for the current data).
    const Stability::Table &stability() const { return m_stability; }
    bool busy() const;
    QString statusText() const;

    // Shown RFD/RFDEG graphs.
    void setGraphVisible(int index, bool visible);
    QList<bool> graphVisibleFlags() const;
    // The channels' names as shown (ChannelNames::shownNames()): the legend,
    // the visibility menu and the stability view name the channels by them;
    // the exported files keep their column names.
    void setChannelNames(const QStringList &names);
    QStringList graphLabels() const;

    // One folder for the images and the CSV files.
    QString saveDirectory() const;
    void setSaveDirectory(const QString &folder);
    // Replaces the save dialogs (the default asks the user).
    void setFileChooser(const PlotExport::FileChooser &chooser);

    // Where myShow() puts the window the first time (see WindowPlacement).
    void setStoredPosition(const QPoint &position) { m_placement.setStoredPosition(position); }
    void setAnchor(const QWidget *mainWindow) { m_placement.setAnchor(mainWindow); }
    QPoint windowPosition() const { return m_placement.position(this); }

signals:
    void readFinished();
    void stabilityFinished();
    // A CSV file was written (or not: `ok` false, and the user was told).
    void exportFinished(bool ok);

public slots:
    // Shows the window; the first time it reads the last 24 hours.
    void myShow();
    void translate();
    // Reads the range of the date fields.
    void readRange();
    void readLast24Hours();
    void exportSamples();
    void exportStability();
    // One plain file of fractional frequency values per shown channel.
    void exportFrequencyData();
    void cancel();

private slots:
    void on_read_pBtn_clicked();
    void on_last24h_pBtn_clicked();
    void on_graphVisibility_pBtn_clicked();
    void on_exportSamples_pBtn_clicked();
    void on_exportStability_pBtn_clicked();
    void on_cancel_pBtn_clicked();
    void on_exportFrequency_pBtn_clicked();
    void on_tabWidget_currentChanged(int index);

private:
    // Everything one read gave: the samples, what the reader met, and the
    // series to draw (one per column).
    struct Loaded;
    // The points of the nine series for the shown ranges, cut off the
    // user-interface thread.
    struct CutPoints;

    void applyTexts();
    void startRead(const QDateTime &from, const QDateTime &to);
    void showLoaded(const std::shared_ptr<Loaded> &loaded);
    void redrawTimePlots();
    void showCutPoints();
    void showStatus();
    void setBusy(const QString &what);
    void jobRunningChanged();
    // Shows the graphs of `flags` (one per graph).
    void applyVisibility(const QList<bool> &flags);
    // Recomputes the stability when it is shown and out of date.
    void refreshStability();
    void startStability();
    void showStability();
    QString chooseFile(const QString &prefix, const QString &suffix, const QString &filter);
    void warnWriteFailed(const QString &path, const QString &reason);

    Ui::HistoryDialog *ui;
    const Clock &m_clock;
    QString m_dataFolder;
    std::array<PlotPanel *, 3> m_panels{};
    RfdGraphs *m_rfd = nullptr;
    StabilityView *m_stabilityView = nullptr;
    BackgroundJob *m_readJob;
    BackgroundJob *m_stabilityJob;
    BackgroundJob *m_exportJob;
    QTimer *m_redrawTimer;
    QFutureWatcher<std::shared_ptr<const CutPoints>> *m_redraw;
    bool m_redrawPending = false;
    std::shared_ptr<Loaded> m_loaded;
    History::ReadReport m_report;
    Stability::Table m_stability;
    bool m_stabilityStale = true;
    bool m_shownOnce = false;
    QString m_busyText;
    QString m_saveDirectory;
    PlotExport::FileChooser m_chooseFile;
    WindowPlacement m_placement;
};
