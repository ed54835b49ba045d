// quelmar-sim: the frequency combiner-synthesizer as the console sees it, on
// a pseudo-terminal. See README.md.

#include "controlchannel.h"
#include "controlclient.h"
#include "controlinterpreter.h"
#include "controlsocket.h"
#include "framelog.h"
#include "ptylink.h"
#include "simdevice.h"
#include "simserver.h"
#include "unixsignalwatcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Prints the message on standard error with the program's prefix and returns 2, the exit status
// main uses for every setup error.
int failWith(const QString &message)
{
    QTextStream(stderr) << "quelmar-sim: " << message << '\n';
    return 2;
}

} // namespace

// Runs in two modes. With --send it only forwards control lines to a running simulator and exits.
// Otherwise it builds the device from the options, opens the pseudo-terminal and serves until a
// quit line or a termination signal.
int main(int argc, char *argv[])
{
    // Without a standard input the pseudo-terminal would get descriptor 0
    // and be taken for the control channel.
    if (::fcntl(STDIN_FILENO, F_GETFD) < 0)
        ::open("/dev/null", O_RDONLY);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelmar-sim"));

    // A reader that went away must not kill us, and reading a terminal from
    // the background must fail rather than stop the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTTIN, SIG_IGN);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates the device on a pseudo-terminal reachable through the symlink --link.\n"
        "Control lines on standard input, and on the local socket --control: fault KEY MODE, "
        "clear, silence SECONDS, set JSON, dump, quit.\n"
        "With --send, hands the lines to the simulator listening on --control and prints its answers."));
    parser.addHelpOption();
    const QCommandLineOption linkOption(QStringLiteral("link"),
                                        QStringLiteral("Symlink to create for the serial line."),
                                        QStringLiteral("PATH"));
    const QCommandLineOption stateOption(QStringLiteral("state"),
                                         QStringLiteral("Device state to start from (JSON)."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Append one line per received frame to FILE."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption paceOption(QStringLiteral("pace"),
                                        QStringLiteral("Send replies at the pace of a 115200-baud line."));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Fault for a command, e.g. P10=badcrc or *=late:300 "
                                                        "(repeatable)."),
                                         QStringLiteral("KEY=MODE"));
    const QCommandLineOption silenceOption(QStringLiteral("silence"),
                                           QStringLiteral("Answer nothing for the first SECONDS."),
                                           QStringLiteral("SECONDS"));
    const QCommandLineOption controlOption(QStringLiteral("control"),
                                           QStringLiteral("Local socket for control lines (the same as on "
                                                          "standard input)."),
                                           QStringLiteral("PATH"));
    const QCommandLineOption sendOption(QStringLiteral("send"),
                                        QStringLiteral("Send LINE to the simulator on --control, print its "
                                                       "answer and exit (repeatable)."),
                                        QStringLiteral("LINE"));
    parser.addOptions({linkOption, stateOption, logOption, paceOption, faultOption, silenceOption,
                       controlOption, sendOption});
    // process handles --help and invalid options itself, exiting before the code below.
    parser.process(app);

    // Checked before --link, so client mode needs no link and starts no device.
    if (parser.isSet(sendOption)) {
        if (!parser.isSet(controlOption))
            return failWith(QStringLiteral("--send needs --control PATH"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        // The exit status is whatever ControlClient::send returns.
        return ControlClient::send(parser.value(controlOption), parser.values(sendOption), out, err);
    }

    if (!parser.isSet(linkOption))
        return failWith(QStringLiteral("--link PATH is required"));

    QString error;
    SimState state;
    // Without --state the device starts from SimState's defaults.
    if (parser.isSet(stateOption) && !SimState::load(parser.value(stateOption), &state, &error))
        return failWith(error);

    SimDevice device(state);
    // Every --fault assignment must parse. The first bad one ends the program before the log or
    // the pseudo-terminal is opened.
    for (const QString &assignment : parser.values(faultOption)) {
        QByteArray key;
        Fault fault;
        if (!FaultTable::parseAssignment(assignment, &key, &fault, &error))
            return failWith(error);
        device.faults().set(key, fault);
    }
    if (parser.isSet(silenceOption)) {
        bool ok = false;
        const double seconds = parser.value(silenceOption).toDouble(&ok);
        if (!ok || seconds < 0)
            return failWith(QStringLiteral("--silence expects seconds"));
        device.silenceFor(seconds);
    }

    // Left closed without --log, but passed to the server either way.
    FrameLog log;
    if (parser.isSet(logOption) && !log.open(parser.value(logOption), &error))
        return failWith(error);

    // Opened only after every option has been checked, so a bad option ends the program before the
    // link exists.
    PtyLink link;
    if (!link.open(parser.value(linkOption), &error))
        return failWith(error);

    // The last argument turns on replies paced like a 115200-baud line.
    SimServer server(link, device, log, parser.isSet(paceOption));
    ControlInterpreter interpreter(device);
    // Standard input and the socket feed one interpreter, so both control the same device.
    ControlChannel control(interpreter);
    ControlSocket controlSocket(interpreter);
    // The socket listens only when --control is given; the object is created either way.
    if (parser.isSet(controlOption) && !controlSocket.listen(parser.value(controlOption), &error))
        return failWith(error);
    // Three things end the event loop: quit over the socket, quit on standard input, or a
    // termination signal.
    QObject::connect(&controlSocket, &ControlSocket::quitRequested, &app, &QCoreApplication::quit);
    UnixSignalWatcher signals_;
    QObject::connect(&control, &ControlChannel::quitRequested, &app, &QCoreApplication::quit);
    QObject::connect(&signals_, &UnixSignalWatcher::terminationRequested, &app, &QCoreApplication::quit);

    // Flushed at once, because standard output may be buffered when it is not a terminal.
    std::printf("quelmar-sim: ready %s\n", QFile::encodeName(link.linkPath()).constData());
    std::fflush(stdout);
    // Faults are echoed only when at least one is set.
    if (!device.faults().describe().isEmpty())
        QTextStream(stderr) << "quelmar-sim: faults " << device.faults().describe() << '\n';

    const int status = app.exec();
    // Closed after the event loop ends, however it was asked to quit.
    link.close();
    return status;
}
