#pragma once

// How one plot's view moves: it follows new data (auto-follow) until the user
// drags or zooms it, a right click makes it follow again, and while an axis
// line is selected the other axis stays where it was (the axis lock). The
// graph window keeps one of these per plot and feeds it the plot's mouse
// events and range changes.

#include "followrule.h"

class QEvent;

class PlotView
{
public:
    PlotView(QCustomPlot *plot, ValueMargin margin);

    QCustomPlot *plot() const { return m_plot; }

    bool autoFollow() const { return m_autoFollow; }
    void setAutoFollow(bool on) { m_autoFollow = on; }

    // True when one of the plot's four axes has exactly its axis line selected.
    bool axisLineSelected() const;

    // The follow rule, at once (no replot).
    void follow();
    // After new data: follows when auto-follow is on and no axis line is
    // selected (no replot).
    void followNewData();

    // Mouse rules; the event itself is left to the plot.
    void mouseEvent(const QEvent *event);
    void mouseMoved();

    // Axis lock. A click on a selected axis pins the other axis's range; while
    // an axis line stays selected, every change of the other axis is undone.
    void axisClicked(const QCPAxis *axis);
    void timeRangeChanged(const QCPRange &newRange);
    void valueRangeChanged(const QCPRange &newRange);

    QCPRange pinnedTimeRange() const { return m_pinnedTime; }
    QCPRange pinnedValueRange() const { return m_pinnedValue; }

private:
    static bool lineSelected(const QCPAxis *axis);
    bool timeAxisSelected() const;
    bool valueAxisSelected() const;

    QCustomPlot *m_plot;
    ValueMargin m_margin;
    bool m_autoFollow = true;
    bool m_leftButtonHeld = false;
    QCPRange m_pinnedTime;
    QCPRange m_pinnedValue;
};
