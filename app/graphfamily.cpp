/*
 * Creates the graph dialog without a parent over the clock and the station's samples. Its visible
 * graphs, two save folders and position are loaded from the configuration, and the destructor
 * deletes it because nothing else owns it.
 */
#include "graphfamily.h"

#include "configfile.h"
#include "graphdialog.h"
#include "samplerecorder.h"
#include "station.h"

#include <QAction>

GraphFamily::GraphFamily(const FamilyContext &context, QAction *open) : WindowFamily(context)
{
    const ConfigValues &stored = config();
    m_window = new graphDialog(clock(), station().samples());
    m_window->setGraphVisibleFlags(QList<bool>(std::begin(stored.graphVisible), std::end(stored.graphVisible)));
    m_window->setSaveDirectory(graphDialog::RfdPlot, stored.PathToSaveGraphs);
    m_window->setSaveDirectory(graphDialog::TemperaturePlot, stored.PathToSaveGraphs_t);
    m_window->setStoredPosition(QPoint(stored.Graph_Window_x, stored.Graph_Window_y));

    open->setEnabled(true);
    connect(open, &QAction::triggered, m_window, &graphDialog::myShow);
}

GraphFamily::~GraphFamily()
{
    delete m_window;
}

void GraphFamily::close()
{
    m_window->close();
}

void GraphFamily::store(ConfigValues &config) const
{
    // The update period is taken from the sample source, not from the dialog.
    config.UpdatePeriod = station().samples().period();
    const QList<bool> visible = m_window->graphVisibleFlags();
    // Exactly eight flags are written, and entries missing from the dialog's list count as shown;
    // for example, a five-entry list leaves flags 5 to 7 true.
    for (int i = 0; i < 8; ++i)
        config.graphVisible[i] = visible.value(i, true);
    config.PathToSaveGraphs = m_window->saveDirectory(graphDialog::RfdPlot);
    config.PathToSaveGraphs_t = m_window->saveDirectory(graphDialog::TemperaturePlot);
    const QPoint position = m_window->windowPosition();
    config.Graph_Window_x = position.x();
    config.Graph_Window_y = position.y();
}

void GraphFamily::translate()
{
    m_window->translate();
}
