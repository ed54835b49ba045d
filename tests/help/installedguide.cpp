// quelmar-installed-guide BINDIR: the user guide of an installed console, as
// "Help > User guide" opens it. The console's classes run as if started from
// BINDIR (an installed bin/ folder, its data folder ../share/quelmar beside
// it); the guide must open in English, then again in Russian at the same page
// after a language switch. Prints what it found; the exit status tells.
// tests/install/install-test.sh runs it on a real install and checks that the
// installed help folder stays untouched.

#include "apppaths.h"
#include "helpbrowser.h"
#include "helpform.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTextStream>
#include <QThread>
#include <functional>

namespace {

HelpForm *shownHelp()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpForm *>(w); help && help->isVisible())
            return help;
    }
    return nullptr;
}

bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

// The guide shown, on `page`, with text on it.
bool showing(const QString &page)
{
    HelpForm *help = shownHelp();
    return help && help->currentPageName() == page && !help->browser()->toPlainText().trimmed().isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: quelmar-installed-guide BINDIR\n";
        return 2;
    }
    AppPaths::setAppDirForTesting(QString::fromLocal8Bit(argv[1]));
    if (AppPaths::layout() != AppPaths::Layout::PerUser) {
        out << "not an installed console: no " << AppPaths::installedDataDir() << '\n';
        return 1;
    }
    out << "help folder " << AppPaths::docDir() << (AppPaths::docReadOnly() ? " (read-only)" : "") << '\n';

    int status = 0;
    {
        MainWindow window;
        window.show();
        window.findChild<QAction *>(QStringLiteral("actionEnglish"))->trigger();
        window.findChild<QAction *>(QStringLiteral("actionStructure"))->trigger();
        if (!waitFor([] { return showing(QStringLiteral("index.html")); })) {
            out << "the English guide did not open on its first page\n";
            status = 1;
        } else {
            out << "English guide: " << shownHelp()->browser()->documentTitle() << '\n';
            window.findChild<QAction *>(QStringLiteral("actionRussian"))->trigger();
            if (!waitFor([] { return showing(QStringLiteral("index.html"))
                                     && shownHelp()->browser()->toPlainText().contains(
                                         QStringLiteral("Руководство")); })) {
                out << "the Russian guide did not open at the same page\n";
                status = 1;
            } else {
                out << "Russian guide: " << shownHelp()->browser()->documentTitle() << '\n';
            }
        }
        window.close();
    }
    return status;
}
