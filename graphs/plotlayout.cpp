#include "plotlayout.h"
#include "localtimeticker.h"

#include <qcustomplot.h>

void setUpTimePlots(QCustomPlot *rfdPlot, QCustomPlot *temperaturePlot, const QString &timeFormat)
{
    QSharedPointer<QCPAxisTickerDateTime> ticker(new LocalTimeTicker);
    ticker->setDateTimeFormat(timeFormat);
    rfdPlot->xAxis->setTicker(ticker);
    temperaturePlot->xAxis->setTicker(ticker);

    rfdPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                             | QCP::iSelectLegend);
    rfdPlot->legend->setSelectableParts(QCPLegend::spItems);
    temperaturePlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

    QCPGraph *temperature = temperaturePlot->addGraph(temperaturePlot->xAxis, temperaturePlot->yAxis);
    temperature->setPen(QPen(Qt::blue));
    temperature->setAntialiasedFill(false);
}

void putLegendUnderTitle(QCustomPlot *plot)
{
    auto *legendRow = new QCPLayoutGrid;
    plot->plotLayout()->insertRow(1);
    plot->plotLayout()->addElement(1, 0, legendRow);
    legendRow->setMargins(QMargins(10, 0, 10, 0));
    legendRow->addElement(0, 0, plot->legend);
    plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot->legend->setVisible(true);
    plot->plotLayout()->setRowStretchFactor(1, 0.001);
}
