#include "appsetup.h"
#include "console.h"
#include "consolecore.h"
#include "hashpasswordcommand.h"
#include "headlessservice.h"
#include "startoptions.h"
#include "stderrlines.h"
#include "unixsignalwatcher.h"

#include <QApplication>

namespace {

// `quelmar --headless`: the core alone, in a program without a display.
int runHeadless(int argc, char *argv[], const StartOptions &options)
{
    QCoreApplication app(argc, argv);
    ConsoleCore::setUpApplication();
    UnixSignalWatcher unixSignals;
    HeadlessService service(options.configPath);
    if (!service.start())
        return 1;
    QObject::connect(&unixSignals, &UnixSignalWatcher::terminationRequested, &service, &HeadlessService::stop);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // "quelmar --hash-password" prints a digest for the account files and
    // opens no window.
    if (HashPasswordCommand::requested(argc, argv))
        return HashPasswordCommand::run(argc, argv);

    const StartOptions options = StartOptions::parse(argc, argv);
    if (!options.error.isEmpty()) {
        StderrLines::write(options.error, QStringLiteral("red"));
        return 2;
    }

    // SIGTERM or Ctrl+C during start-up waits for the watcher, which exists
    // before the console: the console then closes as usual and writes its
    // configuration back.
    UnixSignalWatcher::holdUntilWatched();
    if (options.headless)
        return runHeadless(argc, argv, options);

    QApplication app(argc, argv);
    setUpApplication();

    UnixSignalWatcher unixSignals;
    Console console(options.configPath);
    if (console.refused()) {
        console.showRefusal();
        return 1;
    }
    QObject::connect(&unixSignals, &UnixSignalWatcher::terminationRequested, &console, &Console::close);
    console.show();
    return app.exec();
}
