// The main window's part in showing where the link to the device stands:
// the title follows the device-state model (connected, not answering,
// searching with its progress, or the program's name alone). The outage's
// lines come from the station (OutageReport).

#include "mainwindow.h"

#include "devicestate.h"
#include "station.h"

void MainWindow::createLinkStateDisplay()
{
    connect(&m_station->state(), &DeviceState::connectionChanged, this, &MainWindow::showLinkTitle);
}

void MainWindow::showLinkTitle()
{
    const QString link = m_station->state().connectionText(titleDeviceName());
    setWindowTitle(link.isEmpty() ? baseTitle() : baseTitle() + QStringLiteral(". ") + link);
}
