// The main window's wiring of the graph window.

#include "mainwindow.h"

void MainWindow::createGraphWindow() {}

void MainWindow::closeGraphWindow() {}

void MainWindow::storeGraphConfig(ConfigValues &) const {}
