#pragma once

// Set-up steps that the console's plots share.

#include <QString>

class QCustomPlot;

// The two time plots of a window of RFD/RFDEG and temperature: one date-time
// ticker (seconds since the epoch shown in local time, `timeFormat`) on both
// time axes, their interactions (drag, zoom, selection; the legend's items
// on the RFD plot), and the temperature plot's one blue graph.
void setUpTimePlots(QCustomPlot *rfdPlot, QCustomPlot *temperaturePlot, const QString &timeFormat);

// Puts the plot's legend in a row of its own under the title row (row 0),
// filled along its rows, with 10 px on either side; the axis rect keeps the
// height.
void putLegendUnderTitle(QCustomPlot *plot);
