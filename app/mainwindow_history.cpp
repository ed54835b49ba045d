// The main window's wiring of the history window.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "apppaths.h"
#include "historydialog.h"

void MainWindow::createHistoryWindow()
{
    // A window of its own (no parent), created hidden like the graph window;
    // it reads the files the graph window writes.
    m_history = new HistoryDialog(m_clock, AppPaths::dataDir());
    connect(this, &QObject::destroyed, [history = m_history] { delete history; });
    m_history->setSaveDirectory(m_config.PathToSaveHistory);
    m_history->setStoredPosition(QPoint(m_config.History_Window_x, m_config.History_Window_y));

    connect(ui->actionHistory, &QAction::triggered, m_history, &HistoryDialog::myShow);
    connect(this, &MainWindow::translate, m_history, &HistoryDialog::translate);
}

void MainWindow::closeHistoryWindow()
{
    m_history->cancel();
    m_history->close();
}

void MainWindow::storeHistoryConfig(ConfigValues &config) const
{
    config.PathToSaveHistory = m_history->saveDirectory();
    const QPoint position = m_history->windowPosition();
    config.History_Window_x = position.x();
    config.History_Window_y = position.y();
}
