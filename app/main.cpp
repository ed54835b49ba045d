#include "appsetup.h"
#include "mainwindow.h"
#include "unixsignalwatcher.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    MainWindow window;
    UnixSignalWatcher unixSignals;
    QObject::connect(&unixSignals, &UnixSignalWatcher::terminationRequested, &window, &QWidget::close);
    window.show();
    return app.exec();
}
