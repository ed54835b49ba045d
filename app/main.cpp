#include "mainwindow.h"
#include "unixsignalwatcher.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    // SIGTERM or Ctrl+C during start-up waits for the watcher, which exists
    // before the main window: the console then closes as usual and writes
    // its configuration back.
    UnixSignalWatcher::holdUntilWatched();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelmar"));
    QApplication::setApplicationVersion(QStringLiteral(QUELMAR_VERSION_BASE) + QStringLiteral(QUELMAR_VERSION_BUILD));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf8"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pic/icon2016_Tarvo.ico")));

    UnixSignalWatcher unixSignals;
    MainWindow window;
    QObject::connect(&unixSignals, &UnixSignalWatcher::terminationRequested, &window, &QWidget::close);
    window.show();
    return app.exec();
}
