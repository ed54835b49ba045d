#include "plotview.h"

#include <QMouseEvent>

PlotView::PlotView(QCustomPlot *plot, ValueMargin margin) : m_plot(plot), m_margin(margin) {}

bool PlotView::lineSelected(const QCPAxis *axis)
{
    return axis->selectedParts() == QCPAxis::spAxis;
}

bool PlotView::timeAxisSelected() const
{
    return lineSelected(m_plot->xAxis) || lineSelected(m_plot->xAxis2);
}

bool PlotView::valueAxisSelected() const
{
    return lineSelected(m_plot->yAxis) || lineSelected(m_plot->yAxis2);
}

bool PlotView::axisLineSelected() const
{
    return timeAxisSelected() || valueAxisSelected();
}

void PlotView::follow()
{
    applyFollowRule(m_plot, m_margin);
}

void PlotView::followNewData()
{
    if (m_autoFollow && !axisLineSelected())
        follow();
}

void PlotView::mouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            m_autoFollow = true;
            follow();
            m_plot->replot();
        } else if (mouse->button() == Qt::LeftButton) {
            m_leftButtonHeld = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_leftButtonHeld = false;
        break;
    case QEvent::Wheel:
        m_autoFollow = false;  // the user is zooming
        break;
    default:
        break;
    }
}

void PlotView::mouseMoved()
{
    if (m_leftButtonHeld)
        m_autoFollow = false;  // the user is dragging
}

void PlotView::axisClicked(const QCPAxis *axis)
{
    if ((axis == m_plot->xAxis || axis == m_plot->xAxis2) && timeAxisSelected())
        m_pinnedValue = m_plot->yAxis->range();
    else if ((axis == m_plot->yAxis || axis == m_plot->yAxis2) && valueAxisSelected())
        m_pinnedTime = m_plot->xAxis->range();
}

// QCustomPlot moves the time axis before the value axis in one drag or zoom
// step, so the pinned axis is put back whichever of the two moved.
void PlotView::timeRangeChanged(const QCPRange &newRange)
{
    m_plot->xAxis2->setRange(newRange);
    if (timeAxisSelected())
        m_plot->yAxis->setRange(m_pinnedValue);
    else if (valueAxisSelected())
        m_plot->xAxis->setRange(m_pinnedTime);
}

void PlotView::valueRangeChanged(const QCPRange &newRange)
{
    m_plot->yAxis2->setRange(newRange);
    if (valueAxisSelected())
        m_plot->xAxis->setRange(m_pinnedTime);
    else if (timeAxisSelected())
        m_plot->yAxis->setRange(m_pinnedValue);
}
