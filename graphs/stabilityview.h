#pragma once

// The history window's Stability tab as a view over a stability table: the
// log-log plot of the chosen statistics of each channel with their
// confidence intervals as error bars and the noise type per tau as labels,
// the table of one channel, and the summary under the plot.

#include "stabilityanalysis.h"

#include <QObject>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QTableView;
class StabilityTableModel;

class StabilityView : public QObject
{
    Q_OBJECT

public:
    struct Widgets {
        QCustomPlot *plot;
        QTableView *table;
        QLabel *summary;
        QComboBox *tableChannel;
        QCheckBox *errorBars;
        // The analysis choices.
        QComboBox *tauGrid;
        QComboBox *confidence;
        QCheckBox *removeDrift;
        // One per statistic, in the order of Stability::Statistic.
        std::array<QCheckBox *, Stability::kStatisticCount> shown;
    };

    StabilityView(const Widgets &widgets, QObject *parent = nullptr);

    // `names`: the four channels' names as shown. `haveData`: whether any data was read.
    void setTable(const Stability::Table &table, const QStringList &names, bool haveData);
    // Draws again after a change of the check boxes or the table's channel.
    void redraw();
    void retranslate(const QStringList &names);

    // The analysis options of the choices; their texts again after a change
    // of language.
    Stability::Options options() const;
    void fillChoices();

    // The channel shown in the table (0..3), -1 with none.
    int tableChannel() const;
    static QString confidenceText(double confidence);

signals:
    void redrawn();

private:
    void setUpPlot();
    void fillChannelChoice();
    void drawCurves();
    void drawNoiseLabels();
    QString summary() const;

    Widgets m_w;
    StabilityTableModel *m_model;
    Stability::Table m_table;
    QStringList m_names;
    bool m_haveData = false;
};
