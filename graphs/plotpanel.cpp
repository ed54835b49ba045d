#include "plotpanel.h"

#include "mymenu_graph.h"

#include <QPushButton>
#include <QToolButton>

// The icons are compiled into this library; a static library's resources
// must be registered by hand, outside any namespace.
static void registerPlotIcons()
{
    Q_INIT_RESOURCE(graphs);
}

PlotPanel::PlotPanel(QCustomPlot *plot, ValueMargin margin, const QString &imagePrefix, const Clock &clock,
                     QWidget *dialogParent, const Buttons &buttons)
    : QObject(plot),
      m_plot(plot),
      m_title(new QCPTextElement(plot, QString(), QFont(QStringLiteral("Helvetica"), 11, QFont::Normal))),
      m_menu(new MyMenu_Graph(buttons.menu)),
      m_view(plot, margin),
      m_export(plot, imagePrefix, clock, dialogParent)
{
    registerPlotIcons();
    plot->xAxis2->setVisible(true);
    plot->xAxis2->setTickLabels(false);
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setTickLabels(false);
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, m_title);

    buttons.menu->setMenu(m_menu);
    buttons.menu->hide();
    buttons.save->setIcon(QIcon(QStringLiteral(":/pic/save.png")));
    buttons.copy->setIcon(QIcon(QStringLiteral(":/pic/copy.png")));
    buttons.print->setIcon(QIcon(QStringLiteral(":/pic/printer.png")));
    const auto save = [this] {
        if (m_export.save())
            emit imageSaved(m_export.saveDirectory());
    };
    const auto copy = [this] { m_export.copy(); };
    const auto print = [this] { m_export.print(); };
    connect(m_menu, &MyMenu_Graph::saveGraph, this, save);
    connect(m_menu, &MyMenu_Graph::copyGraph, this, copy);
    connect(m_menu, &MyMenu_Graph::printGraph, this, print);
    connect(buttons.save, &QPushButton::clicked, this, save);
    connect(buttons.copy, &QPushButton::clicked, this, copy);
    connect(buttons.print, &QPushButton::clicked, this, print);

    plot->installEventFilter(this);
    connect(plot->xAxis, qOverload<const QCPRange &, const QCPRange &>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange &newRange) { m_view.timeRangeChanged(newRange); });
    connect(plot->yAxis, qOverload<const QCPRange &, const QCPRange &>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange &newRange) { m_view.valueRangeChanged(newRange); });
    connect(plot, &QCustomPlot::axisClick, this, [this](QCPAxis *axis) { m_view.axisClicked(axis); });
    connect(plot, &QCustomPlot::mouseMove, this, [this] { m_view.mouseMoved(); });
}

void PlotPanel::setTitle(const QString &text)
{
    m_title->setText(text);
}

void PlotPanel::retranslate()
{
    m_menu->retranslate();
}

void PlotPanel::refresh()
{
    if (!m_view.axisLineSelected())
        m_view.follow();
    m_plot->replot();
}

bool PlotPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_plot)
        m_view.mouseEvent(event);
    return QObject::eventFilter(watched, event);
}
