// The console as bin/quelmar runs it, for bench/console-cpu.sh; with
// --graphs the graph window is shown too, as its menu entry shows it.

#include "appsetup.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    MainWindow window;
    window.show();
    if (app.arguments().contains(QStringLiteral("--graphs"))) {
        auto *graphs = window.findChild<QAction *>(QStringLiteral("actionGraph"));
        if (!graphs) {
            std::fprintf(stderr, "bench_console: no graph window entry\n");
            return 1;
        }
        graphs->trigger();
    }
    return app.exec();
}
