// The main window's service entries: the factory reset and the maker's
// support page (developer mode is the login family's).

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "commands.h"
#include "devicelink.h"
#include "linkmessages.h"
#include "station.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

void MainWindow::createServiceMenus()
{
    connect(ui->actionReset, &QAction::triggered, this, &MainWindow::resetToDefaultSettings);
    connect(ui->actionSupport, &QAction::triggered, this, &MainWindow::on_support);
}

void MainWindow::resetToDefaultSettings()
{
    QMessageBox box(QMessageBox::Question, tr("RurodovTarvo"),
                    tr("This action will reset some parameters to factory settings. The following parameter values "
                       "will be set to:\n- proportional PID factor to 0.2; \n- integral PID factor to 0.2; \n- "
                       "derivative PID factor to 0; \n- RFDEG limit to 1e-11. \n\nAre you sure you want to "
                       "continue?"),
                    QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::AcceptRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() != yes)
        return;
    // A reset must not reach the device later, when the link comes back.
    if (!m_station->link().isLinkUp()) {
        on_debugInfo(tr("No connection to the device: factory settings are not restored."), MessageColour::Red);
        return;
    }
    // The reset, then the regulator read, so the new factors are shown.
    m_station->link().submit(COMMAND_FACTORY_RESET);
    m_station->link().submit(COMMAND_GET_REGULATOR);
}

void MainWindow::on_support()
{
    openSupportPage(englishChecked() ? m_config.supportPageEn : m_config.supportPageRu);
}

void MainWindow::openSupportPage(const QString &address)
{
    // Only a web page: the address comes from the configuration file and must
    // not start a program or open a local file.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        on_windowInfo(tr("The support page address \"%1\" is not a web address.").arg(address), MessageColour::Red);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        on_windowInfo(tr("The support page %1 could not be opened in a web browser.").arg(address), MessageColour::Red);
}
