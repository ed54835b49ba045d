/*
 * Creates the history dialog without a parent over the clock and a data folder, loads its export
 * folder and position, and deletes it in the destructor.
 */
#include "historyfamily.h"

#include "configfile.h"
#include "historydialog.h"

#include <QAction>

HistoryFamily::HistoryFamily(const FamilyContext &context, const QString &dataFolder, QAction *open)
    : WindowFamily(context)
{
    m_window = new HistoryDialog(clock(), dataFolder);
    m_window->setSaveDirectory(config().PathToSaveHistory);
    m_window->setStoredPosition(QPoint(config().History_Window_x, config().History_Window_y));
    connect(open, &QAction::triggered, m_window, &HistoryDialog::myShow);
}

HistoryFamily::~HistoryFamily()
{
    delete m_window;
}

void HistoryFamily::close()
{
    // cancel() comes first, so that a read or analysis in progress is stopped before the window
    // closes.
    m_window->cancel();
    m_window->close();
}

void HistoryFamily::store(ConfigValues &config) const
{
    config.PathToSaveHistory = m_window->saveDirectory();
    const QPoint position = m_window->windowPosition();
    config.History_Window_x = position.x();
    config.History_Window_y = position.y();
}

void HistoryFamily::translate()
{
    m_window->translate();
}
