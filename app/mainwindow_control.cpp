// The main window's wiring of the control window and its pages.

#include "mainwindow.h"

void MainWindow::createControlWindow() {}

void MainWindow::closeControlWindow() {}

void MainWindow::storeControlConfig(ConfigValues &) const {}
