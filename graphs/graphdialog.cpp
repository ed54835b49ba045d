#include "graphdialog.h"
#include "ui_graphdialog.h"

#include "clock.h"
#include "mymenu.h"
#include "mymenu_graph.h"

#include <QDebug>
#include <QDir>
#include <QTimer>
#include <algorithm>

// The icons are compiled into this library; a static library's resources
// must be registered by hand, outside any namespace.
static void registerGraphIcons()
{
    Q_INIT_RESOURCE(graphs);
}

namespace {

// Pens of RFD1..4, RFDEG1..4.
const QColor kGraphColours[8] = {QColor(0, 0, 0),     QColor(0, 128, 0),   QColor(128, 0, 128),
                                 QColor(255, 0, 0),   QColor(255, 0, 128), QColor(0, 128, 128),
                                 QColor(255, 128, 0), QColor(128, 128, 128)};
const QColor kShownLegend = Qt::black;
const QColor kHiddenLegend = Qt::gray;
constexpr int kGraphCount = 8;

} // namespace

graphDialog::graphDialog(const Clock &clock, const QString &dataFolder, QWidget *parent)
    : QDialog(parent), ui(new Ui::graphDialog), m_clock(clock), m_timer(new QTimer(this)), m_dataFile(dataFolder)
{
    registerGraphIcons();
    ui->setupUi(this);
    m_names = translatedNames();

    // 1. Widgets: each plot's menu and icon buttons, the visibility menu, the
    //    fixed size.
    setUpPlot(RfdPlot, ui->menu_toolBtn, ui->save_pBtn, ui->copy_pBtn, ui->print_pBtn);
    setUpPlot(TemperaturePlot, ui->menu_t_toolBtn, ui->save_pBtn_t, ui->copy_pBtn_t, ui->print_pBtn_t);
    m_visibilityMenu = new MyMenu(ui->graphVisibility_pBtn);
    m_visibilityMenu->setObjectName(QStringLiteral("visibilityMenu"));
    setFixedSize(780, 847);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);

    // 2. RFD plot: the legend in a row of its own under the title; eight graphs.
    setUpRfdGraphs();

    // 3. One date-time ticker for both time axes: seconds since the epoch,
    //    shown in local time.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss"));
    ui->widgetPlot->xAxis->setTicker(ticker);
    ui->widgetPlot_t->xAxis->setTicker(ticker);

    // 4. Interactions.
    ui->widgetPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                                    | QCP::iSelectLegend);
    ui->widgetPlot->legend->setSelectableParts(QCPLegend::spItems);
    ui->widgetPlot_t->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                                      | QCP::iSelectAxes);

    // 5. Mouse, axis and selection signals.
    connectPlotSignals(RfdPlot);
    connectPlotSignals(TemperaturePlot);
    connect(ui->widgetPlot, &QCustomPlot::selectionChangedByUser, this, &graphDialog::plottableClicked);
    connect(m_visibilityMenu, &MyMenu::updateVisibility, this, &graphDialog::updateVisibility);

    // 6. Temperature plot: one blue graph.
    QCPGraph *temperature = ui->widgetPlot_t->addGraph(ui->widgetPlot_t->xAxis, ui->widgetPlot_t->yAxis);
    temperature->setPen(QPen(Qt::blue));
    temperature->setAntialiasedFill(false);

    applyPlotTexts();

    // 7. The data folder.
    QDir().mkpath(m_dataFile.folder());

    // 8. The update timer, with the spin box's period.
    connect(m_timer, &QTimer::timeout, this, &graphDialog::update);
    m_timer->start(ui->spinBox->value() * 1000);
}

graphDialog::~graphDialog()
{
    m_timer->stop();
    delete ui;
}

QStringList graphDialog::translatedNames()
{
    return {tr("RFD1"), tr("RFD2"), tr("RFD3"), tr("RFD4"), tr("RFDEG1"), tr("RFDEG2"), tr("RFDEG3"), tr("RFDEG4")};
}

void graphDialog::setUpPlot(Plot which, QToolButton *menuButton, QPushButton *save, QPushButton *copy,
                            QPushButton *print)
{
    const bool rfd = which == RfdPlot;
    QCustomPlot *plot = rfd ? ui->widgetPlot : ui->widgetPlot_t;

    plot->xAxis2->setVisible(true);
    plot->xAxis2->setTickLabels(false);
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setTickLabels(false);
    plot->plotLayout()->insertRow(0);
    auto *title = new QCPTextElement(plot, QString(), QFont(QStringLiteral("Helvetica"), 11, QFont::Normal));
    plot->plotLayout()->addElement(0, 0, title);

    auto *menu = new MyMenu_Graph(menuButton);
    menuButton->setMenu(menu);
    menuButton->hide();
    m_panels[which].reset(new PlotPanel{
        plot, title, menu, PlotView(plot, rfd ? ValueMargin::Tenth : ValueMargin::Doubled),
        PlotExport(plot, rfd ? QStringLiteral("RFDEG_") : QStringLiteral("Temperature_"), m_clock, this)});

    save->setIcon(QIcon(QStringLiteral(":/pic/save.png")));
    copy->setIcon(QIcon(QStringLiteral(":/pic/copy.png")));
    print->setIcon(QIcon(QStringLiteral(":/pic/printer.png")));
    const auto onSave = rfd ? &graphDialog::onSaveGraph : &graphDialog::onSaveGraph_t;
    const auto onCopy = rfd ? &graphDialog::onCopyGraph : &graphDialog::onCopyGraph_t;
    const auto onPrint = rfd ? &graphDialog::onPrintGraph : &graphDialog::onPrintGraph_t;
    connect(menu, &MyMenu_Graph::saveGraph, this, onSave);
    connect(menu, &MyMenu_Graph::copyGraph, this, onCopy);
    connect(menu, &MyMenu_Graph::printGraph, this, onPrint);
    connect(save, &QPushButton::clicked, this, onSave);
    connect(copy, &QPushButton::clicked, this, onCopy);
    connect(print, &QPushButton::clicked, this, onPrint);
}

void graphDialog::setUpRfdGraphs()
{
    QCustomPlot *plot = ui->widgetPlot;
    auto *legendRow = new QCPLayoutGrid;
    plot->plotLayout()->insertRow(1);
    plot->plotLayout()->addElement(1, 0, legendRow);
    legendRow->setMargins(QMargins(10, 0, 10, 0));
    legendRow->addElement(0, 0, plot->legend);
    plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot->legend->setVisible(true);
    // Eight entries side by side fit the plot's width with short line samples.
    plot->legend->setIconSize(20, 10);
    plot->legend->setIconTextPadding(4);
    plot->legend->setMargins(QMargins(4, 2, 4, 2));
    plot->plotLayout()->setRowStretchFactor(1, 0.001);

    for (int i = 0; i < kGraphCount; ++i) {
        QCPGraph *graph = plot->addGraph(plot->xAxis, plot->yAxis);
        graph->setPen(QPen(kGraphColours[i]));
        graph->setAntialiasedFill(false);
        graph->setName(m_names.at(i));
    }
    m_visibilityMenu->setNames(m_names);
    m_visibilityMenu->setChecked(m_names);
}

void graphDialog::connectPlotSignals(Plot which)
{
    const bool rfd = which == RfdPlot;
    QCustomPlot *plot = m_panels[which]->plot;
    plot->installEventFilter(this);
    connect(plot->xAxis, qOverload<const QCPRange &, const QCPRange &>(&QCPAxis::rangeChanged), this,
            rfd ? &graphDialog::graphs_fix_yAxis : &graphDialog::graphs_t_fix_yAxis);
    connect(plot->yAxis, qOverload<const QCPRange &, const QCPRange &>(&QCPAxis::rangeChanged), this,
            rfd ? &graphDialog::graphs_fix_xAxis : &graphDialog::graphs_t_fix_xAxis);
    connect(plot, &QCustomPlot::axisClick, this,
            rfd ? &graphDialog::graphs_axisClicked : &graphDialog::graphs_t_axisClicked);
    connect(plot, &QCustomPlot::mouseMove, this,
            rfd ? &graphDialog::graphs_mouseMoved : &graphDialog::graphs_t_mouseMoved);
}

void graphDialog::applyPlotTexts()
{
    m_panels[RfdPlot]->title->setText(tr("RFD and RFDEG"));
    m_panels[TemperaturePlot]->title->setText(tr("Internal temperature, °C"));
    for (const auto &panel : m_panels)
        panel->menu->retranslate();
}

// --- samples ---

void graphDialog::setTempBufSize(int N)
{
    qDebug() << "graphDialog setTempBufSize start";
    m_history.setCapacity(N);
    qDebug() << "graphDialog setTempBufSize end";
}

void graphDialog::appendToBuffers(const Sample &sample)
{
    m_history.append(sample);
}

void graphDialog::update()
{
    emit sendCommand();
}

void graphDialog::updateValuesForGraphics(double tValue, QList<double> rfd, QList<double> rfdeg)
{
    Sample sample;
    sample.time = double(m_clock.currentUtc().toSecsSinceEpoch());
    sample.temperature = tValue;
    // A short list leaves gaps (NaN) rather than reading past its end.
    for (int i = 0; i < 4; ++i) {
        sample.rfd[std::size_t(i)] = rfd.value(i, qQNaN());
        sample.rfdeg[std::size_t(i)] = rfdeg.value(i, qQNaN());
    }
    appendToBuffers(sample);
    m_dataFile.append(sample);
    updateTPlot();
}

void graphDialog::updateTPlot()
{
    const SampleColumns columns = m_history.snapshot();
    // Keys come from the PC clock; should it step back, the data are sorted.
    const bool sorted = std::is_sorted(columns.time.cbegin(), columns.time.cend());
    ui->widgetPlot_t->graph(0)->setData(columns.time, columns.temperature, sorted);
    for (int i = 0; i < 4; ++i) {
        ui->widgetPlot->graph(i)->setData(columns.time, columns.rfd[std::size_t(i)], sorted);
        ui->widgetPlot->graph(i + 4)->setData(columns.time, columns.rfdeg[std::size_t(i)], sorted);
    }
    for (const auto &panel : m_panels) {
        panel->view.followNewData();
        panel->plot->replot();
    }
}

// --- visibility ---

void graphDialog::showGraph(int index, bool visible)
{
    QCPGraph *graph = ui->widgetPlot->graph(index);
    graph->setVisible(visible);
    if (QCPPlottableLegendItem *item = ui->widgetPlot->legend->itemWithPlottable(graph))
        item->setTextColor(visible ? kShownLegend : kHiddenLegend);
}

void graphDialog::refreshRfdPlot()
{
    PlotPanel &panel = *m_panels[RfdPlot];
    if (!panel.view.axisLineSelected())
        panel.view.follow();
    panel.plot->replot();
}

void graphDialog::checkVisibleNamesInMenu()
{
    QStringList visible;
    const QList<bool> flags = graphVisibleFlags();
    for (int i = 0; i < kGraphCount; ++i) {
        if (flags.at(i))
            visible << m_names.at(i);
    }
    m_visibilityMenu->setChecked(visible);
}

void graphDialog::setGraphVisible(int index, bool visible)
{
    if (index < 0 || index >= kGraphCount)
        return;
    showGraph(index, visible);
    checkVisibleNamesInMenu();
    refreshRfdPlot();
}

void graphDialog::setGraphVisibleFlags(const QList<bool> &visible)
{
    for (int i = 0; i < kGraphCount; ++i)
        showGraph(i, visible.value(i, true));
    checkVisibleNamesInMenu();
    refreshRfdPlot();
}

QList<bool> graphDialog::graphVisibleFlags() const
{
    QList<bool> flags;
    for (int i = 0; i < kGraphCount; ++i) {
        const QCPPlottableLegendItem *item = ui->widgetPlot->legend->itemWithPlottable(ui->widgetPlot->graph(i));
        flags << (item && item->textColor() == kShownLegend);
    }
    return flags;
}

void graphDialog::updateVisibility(QStringList visibleGraphs)
{
    for (int i = 0; i < kGraphCount; ++i)
        showGraph(i, visibleGraphs.contains(m_names.at(i)));
    refreshRfdPlot();
}

void graphDialog::on_graphVisibility_pBtn_clicked()
{
    m_visibilityMenu->popup(ui->graphVisibility_pBtn->mapToGlobal(QPoint(0, ui->graphVisibility_pBtn->height())));
}

void graphDialog::plottableClicked()
{
    QCustomPlot *plot = ui->widgetPlot;
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph *graph = plot->graph(i);
        QCPPlottableLegendItem *item = plot->legend->itemWithPlottable(graph);
        if (!item)
            continue;
        if (graph->selected())
            item->setSelected(true);
        if (item->selected() && !graph->selected())
            graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
    }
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
    if (m_timer->isActive())
        m_timer->stop();
    m_timer->start(value * 1000);
}

QString graphDialog::saveDirectory(Plot plot) const
{
    return m_panels[plot]->exporter.saveDirectory();
}

void graphDialog::setSaveDirectory(Plot plot, const QString &folder)
{
    m_panels[plot]->exporter.setSaveDirectory(folder);
}

void graphDialog::setFileChooser(const PlotExport::FileChooser &chooser)
{
    for (const auto &panel : m_panels)
        panel->exporter.setFileChooser(chooser);
}

void graphDialog::setStoredPosition(const QPoint &position)
{
    m_storedPosition = position;
}

QPoint graphDialog::windowPosition() const
{
    return m_placed ? pos() : m_storedPosition;
}

bool graphDialog::autoFollow(Plot plot) const
{
    return m_panels[plot]->view.autoFollow();
}

// --- showing and translation ---

void graphDialog::myShow()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!m_placed && pos() == QPoint(0, 0))
        move(m_storedPosition);
    m_placed = true;
    show();
    raise();
}

void graphDialog::translate()
{
    // The legend colours keep the visibility across the renaming.
    ui->retranslateUi(this);
    applyPlotTexts();
    m_names = translatedNames();
    for (int i = 0; i < kGraphCount; ++i)
        ui->widgetPlot->graph(i)->setName(m_names.at(i));
    m_visibilityMenu->setNames(m_names);
    checkVisibleNamesInMenu();
    for (const auto &panel : m_panels)
        panel->plot->replot();
}

// --- mouse and axes; the _t twins are the same for the temperature plot ---

bool graphDialog::eventFilter(QObject *watched, QEvent *event)
{
    for (const auto &panel : m_panels) {
        if (watched == panel->plot)
            panel->view.mouseEvent(event);
    }
    return QDialog::eventFilter(watched, event);
}

void graphDialog::graphs_axisClicked(QCPAxis *axis, QCPAxis::SelectablePart)
{
    m_panels[RfdPlot]->view.axisClicked(axis);
}

void graphDialog::graphs_fix_yAxis(QCPRange newRange, QCPRange)
{
    m_panels[RfdPlot]->view.timeRangeChanged(newRange);
}

void graphDialog::graphs_fix_xAxis(QCPRange newRange, QCPRange)
{
    m_panels[RfdPlot]->view.valueRangeChanged(newRange);
}

void graphDialog::graphs_mouseMoved(QMouseEvent *)
{
    m_panels[RfdPlot]->view.mouseMoved();
}

void graphDialog::graphs_t_axisClicked(QCPAxis *axis, QCPAxis::SelectablePart)
{
    m_panels[TemperaturePlot]->view.axisClicked(axis);
}

void graphDialog::graphs_t_fix_yAxis(QCPRange newRange, QCPRange)
{
    m_panels[TemperaturePlot]->view.timeRangeChanged(newRange);
}

void graphDialog::graphs_t_fix_xAxis(QCPRange newRange, QCPRange)
{
    m_panels[TemperaturePlot]->view.valueRangeChanged(newRange);
}

void graphDialog::graphs_t_mouseMoved(QMouseEvent *)
{
    m_panels[TemperaturePlot]->view.mouseMoved();
}

// --- image export ---

void graphDialog::onSaveGraph()
{
    m_panels[RfdPlot]->exporter.save();
}

void graphDialog::onCopyGraph()
{
    m_panels[RfdPlot]->exporter.copy();
}

void graphDialog::onPrintGraph()
{
    m_panels[RfdPlot]->exporter.print();
}

void graphDialog::renderPlot(QPrinter *printer)
{
    m_panels[RfdPlot]->exporter.render(printer);
}

void graphDialog::onSaveGraph_t()
{
    m_panels[TemperaturePlot]->exporter.save();
}

void graphDialog::onCopyGraph_t()
{
    m_panels[TemperaturePlot]->exporter.copy();
}

void graphDialog::onPrintGraph_t()
{
    m_panels[TemperaturePlot]->exporter.print();
}

void graphDialog::renderPlot_t(QPrinter *printer)
{
    m_panels[TemperaturePlot]->exporter.render(printer);
}
