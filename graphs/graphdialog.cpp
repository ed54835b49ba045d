#include "graphdialog.h"
#include "ui_graphdialog.h"

#include "clock.h"
#include "mymenu.h"
#include "plotlayout.h"
#include "plotpanel.h"
#include "rfdgraphs.h"
#include "samplerecorder.h"

#include <algorithm>

graphDialog::graphDialog(const Clock &clock, SampleRecorder &recorder, QWidget *parent)
    : QDialog(parent), ui(new Ui::graphDialog), m_clock(clock), m_recorder(recorder)
{
    ui->setupUi(this);

    // 1. Widgets: each plot's menu and icon buttons, the visibility menu.
    //    The plots take whatever room the window has (see the form); the
    //    window is made smaller where the screen is.
    m_panels[RfdPlot] = new PlotPanel(ui->widgetPlot, ValueMargin::Tenth, QStringLiteral("RFDEG_"), m_clock, this,
                                      {ui->menu_toolBtn, ui->save_pBtn, ui->copy_pBtn, ui->print_pBtn});
    m_panels[TemperaturePlot] =
        new PlotPanel(ui->widgetPlot_t, ValueMargin::Doubled, QStringLiteral("Temperature_"), m_clock, this,
                      {ui->menu_t_toolBtn, ui->save_pBtn_t, ui->copy_pBtn_t, ui->print_pBtn_t});
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);

    // 2. RFD plot: the legend in a row of its own under the title; eight graphs.
    m_rfd = new RfdGraphs(ui->widgetPlot, ui->graphVisibility_pBtn);

    // 3, 4, 6. One date-time ticker for both time axes (seconds since the
    //    epoch, shown in local time), the interactions, the temperature
    //    plot's one blue graph.
    setUpTimePlots(ui->widgetPlot, ui->widgetPlot_t, QStringLiteral("hh:mm:ss"));

    // 5. Mouse, axis and selection signals go to the panels and the graphs;
    //    the visibility menu comes here.
    connect(m_rfd->menu(), &MyMenu::updateVisibility, this, &graphDialog::updateVisibility);

    applyPlotTexts();

    // 7, 8. The recorder's samples are plotted as they come; the period box
    //    shows and sets its period.
    ui->spinBox->setValue(m_recorder.period());
    connect(&m_recorder, &SampleRecorder::sampleAdded, this, &graphDialog::updateTPlot);
}

graphDialog::~graphDialog()
{
    delete ui;
}

void graphDialog::applyPlotTexts()
{
    m_panels[RfdPlot]->setTitle(tr("RFD and RFDEG"));
    m_panels[TemperaturePlot]->setTitle(tr("Internal temperature, °C"));
    for (PlotPanel *panel : m_panels)
        panel->retranslate();
}

// --- samples ---

void graphDialog::updateTPlot()
{
    const SampleColumns columns = m_recorder.history().snapshot();
    // Keys come from the PC clock; should it step back, the data are sorted.
    const bool sorted = std::is_sorted(columns.time.cbegin(), columns.time.cend());
    ui->widgetPlot_t->graph(0)->setData(columns.time, columns.temperature, sorted);
    for (int i = 0; i < 4; ++i) {
        ui->widgetPlot->graph(i)->setData(columns.time, columns.rfd[std::size_t(i)], sorted);
        ui->widgetPlot->graph(i + 4)->setData(columns.time, columns.rfdeg[std::size_t(i)], sorted);
    }
    for (PlotPanel *panel : m_panels) {
        panel->view().followNewData();
        panel->plot()->replot();
    }
}

// --- visibility ---

QStringList graphDialog::graphNames() const
{
    return m_rfd->names();
}

QStringList graphDialog::graphLabels() const
{
    return m_rfd->labels();
}

void graphDialog::setChannelNames(const QStringList &names)
{
    m_rfd->setChannelNames(names);
    ui->widgetPlot->replot();
}

void graphDialog::setGraphVisible(int index, bool visible)
{
    if (index < 0 || index >= RfdGraphs::Count)
        return;
    m_rfd->show(index, visible);
    m_rfd->checkVisibleNamesInMenu();
    m_panels[RfdPlot]->refresh();
}

void graphDialog::setGraphVisibleFlags(const QList<bool> &visible)
{
    for (int i = 0; i < RfdGraphs::Count; ++i)
        m_rfd->show(i, visible.value(i, true));
    m_rfd->checkVisibleNamesInMenu();
    m_panels[RfdPlot]->refresh();
}

QList<bool> graphDialog::graphVisibleFlags() const
{
    return m_rfd->visibleFlags();
}

void graphDialog::updateVisibility()
{
    m_rfd->showMenuChoice();
    m_panels[RfdPlot]->refresh();
}

void graphDialog::on_graphVisibility_pBtn_clicked()
{
    m_rfd->popUpMenu();
}

void graphDialog::plottableClicked()
{
    m_rfd->syncSelection();
}

// --- stored values ---

int graphDialog::updatePeriod() const
{
    return ui->spinBox->value();
}

void graphDialog::setUpdatePeriod(int seconds)
{
    ui->spinBox->setValue(seconds);
}

void graphDialog::on_spinBox_valueChanged(int value)
{
    m_recorder.setPeriod(value);
}

QString graphDialog::saveDirectory(Plot plot) const
{
    return m_panels[plot]->exporter().saveDirectory();
}

void graphDialog::setSaveDirectory(Plot plot, const QString &folder)
{
    m_panels[plot]->exporter().setSaveDirectory(folder);
}

void graphDialog::setFileChooser(const PlotExport::FileChooser &chooser)
{
    for (PlotPanel *panel : m_panels)
        panel->exporter().setFileChooser(chooser);
}

void graphDialog::setStoredPosition(const QPoint &position)
{
    m_placement.setStoredPosition(position);
}

QPoint graphDialog::windowPosition() const
{
    return m_placement.position(this);
}

bool graphDialog::autoFollow(Plot plot) const
{
    return m_panels[plot]->view().autoFollow();
}

// --- showing and translation ---

void graphDialog::myShow()
{
    const bool first = !m_placement.placed();
    m_placement.show(this);
    // The window opens with a button focused, not the period box: no cursor
    // blinks while the operator only watches the plots.
    if (first)
        ui->graphVisibility_pBtn->setFocus();
}

void graphDialog::translate()
{
    ui->retranslateUi(this);
    applyPlotTexts();
    m_rfd->retranslate();
    for (PlotPanel *panel : m_panels)
        panel->plot()->replot();
}

// --- mouse and axes (the panels get them from the plots; these are the same
// entry points by name); the _t twins are the same for the temperature plot ---

void graphDialog::graphs_axisClicked(QCPAxis *axis, QCPAxis::SelectablePart)
{
    m_panels[RfdPlot]->view().axisClicked(axis);
}

void graphDialog::graphs_fix_yAxis(QCPRange newRange, QCPRange)
{
    m_panels[RfdPlot]->view().timeRangeChanged(newRange);
}

void graphDialog::graphs_fix_xAxis(QCPRange newRange, QCPRange)
{
    m_panels[RfdPlot]->view().valueRangeChanged(newRange);
}

void graphDialog::graphs_mouseMoved(QMouseEvent *)
{
    m_panels[RfdPlot]->view().mouseMoved();
}

void graphDialog::graphs_t_axisClicked(QCPAxis *axis, QCPAxis::SelectablePart)
{
    m_panels[TemperaturePlot]->view().axisClicked(axis);
}

void graphDialog::graphs_t_fix_yAxis(QCPRange newRange, QCPRange)
{
    m_panels[TemperaturePlot]->view().timeRangeChanged(newRange);
}

void graphDialog::graphs_t_fix_xAxis(QCPRange newRange, QCPRange)
{
    m_panels[TemperaturePlot]->view().valueRangeChanged(newRange);
}

void graphDialog::graphs_t_mouseMoved(QMouseEvent *)
{
    m_panels[TemperaturePlot]->view().mouseMoved();
}

// --- image export ---

void graphDialog::onSaveGraph()
{
    m_panels[RfdPlot]->exporter().save();
}

void graphDialog::onCopyGraph()
{
    m_panels[RfdPlot]->exporter().copy();
}

void graphDialog::onPrintGraph()
{
    m_panels[RfdPlot]->exporter().print();
}

void graphDialog::renderPlot(QPrinter *printer)
{
    m_panels[RfdPlot]->exporter().render(printer);
}

void graphDialog::onSaveGraph_t()
{
    m_panels[TemperaturePlot]->exporter().save();
}

void graphDialog::onCopyGraph_t()
{
    m_panels[TemperaturePlot]->exporter().copy();
}

void graphDialog::onPrintGraph_t()
{
    m_panels[TemperaturePlot]->exporter().print();
}

void graphDialog::renderPlot_t(QPrinter *printer)
{
    m_panels[TemperaturePlot]->exporter().render(printer);
}
