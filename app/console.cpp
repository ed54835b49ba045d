/*
 * Builds the core, then takes the configured port's lock, and only then the main window; on a
 * refusal no window exists, so show() and close() do nothing and mainWindow() gives null.
 */
#include "console.h"

#include "consolecore.h"
#include "mainwindow.h"
#include "stderrlines.h"

#include <QMessageBox>

Console::Console(const QString &configPath, QObject *parent)
    : QObject(parent), m_core(std::make_unique<ConsoleCore>(configPath))
{
    // An empty port takes no lock and never refuses.
    const QString port = m_core->config().COM.trimmed();
    if (!port.isEmpty() && !m_lock.acquire(port)) {
        m_refused = true;
        return;
    }
    m_window = std::make_unique<MainWindow>(m_core.get());
}

Console::~Console()
{
    // The window goes first, while the lock and core still exist.
    m_window.reset();
}

void Console::showRefusal() const
{
    // In the configured language: no window has loaded it.
    m_core->installCatalogue();
    const QString refusal = m_lock.refusal();
    StderrLines::write(refusal, QStringLiteral("red"));
    QMessageBox::critical(nullptr, MainWindow::tr("RurodovTarvo"), refusal);
}

void Console::show()
{
    if (m_window)
        m_window->show();
}

void Console::close()
{
    if (m_window)
        m_window->closeWithoutQuestions();
}

QWidget *Console::mainWindow() const
{
    return m_window.get();
}
