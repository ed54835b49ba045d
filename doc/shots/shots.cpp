// quelmar-shots: the console's windows against the device simulator, saved
// as PNG pictures. scripts/screenshots.sh runs it for every language; the
// windows it takes are listed in shotlist.cpp.
//
//   quelmar-shots --link PATH --lang en|ru --out DIR [--only NAME,NAME...]

#include "apppaths.h"
#include "appsetup.h"
#include "devicelink.h"
#include "mainwindow.h"
#include "samplefiles.h"
#include "shotlist.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits up to `ms` for `done`, keeping the windows alive meanwhile.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        wait(50);
    }
    return true;
}

// The console's configuration: the simulator's port, the language, every
// control page on, the graph window sampling as often as it may (5 s).
void writeConfiguration(const QString &path, const QString &link, const QString &language)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("Windows-1251");
    ini.setValue(QStringLiteral("Settings/COM"), link);
    ini.setValue(QStringLiteral("Settings/AnalyseAtStart"), 0);
    ini.setValue(QStringLiteral("Settings/Language"), language.toUpper());
    ini.setValue(QStringLiteral("Settings/Qualification"), 1);
    ini.setValue(QStringLiteral("Settings/AVE"), 1);
    ini.setValue(QStringLiteral("Settings/PID"), 1);
    ini.setValue(QStringLiteral("Graph_settings/UpdatePeriod"), 5);
    const QStringList names = {QStringLiteral("H-maser 1"), QStringLiteral("Cs standard"),
                               QStringLiteral("GNSS receiver"), QStringLiteral("Rb reference")};
    for (int i = 0; i < names.size(); ++i)
        ini.setValue(QStringLiteral("Signal_names/Channel_%1").arg(i + 1), names[i]);
}

// The user guide's help files built beside the driver, copied into the
// console's own folder so that "User guide" opens them (and nothing the
// console does touches the build's files).
bool copyHelpFiles(const QString &from, const QString &to, QTextStream &err)
{
    QDir().mkpath(to);
    QDirIterator files(from, {QStringLiteral("*.qhc"), QStringLiteral("*.qch")}, QDir::Files);
    int copied = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        if (!QFile::copy(file, to + QLatin1Char('/') + files.fileName())) {
            err << "quelmar-shots: cannot copy " << file << '\n';
            return false;
        }
        ++copied;
    }
    if (copied == 0)
        err << "quelmar-shots: no help files in " << from << " (build the target quelmar_help_files)\n";
    return copied > 0;
}

// Made-up data files for the history window: two days up to two minutes ago,
// one sample every 5 s, with two hours on the second day when the console
// did not run. The graph window appends its own samples to today's file.
bool writeHistoryFiles(const QString &folder, QTextStream &err)
{
    SampleFilesPlan plan;
    plan.seconds = 2 * 86400 - 120;
    plan.start = QDateTime::currentDateTimeUtc().addSecs(-plan.seconds - 120);
    plan.period = 5;
    plan.gaps = {{86400 + 10 * 3600, 2 * 3600}};
    QString error;
    if (writeSampleFiles(folder, plan, &error) >= 0)
        return true;
    err << "quelmar-shots: cannot write the data files: " << error << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves pictures of the console's windows."));
    parser.addHelpOption();
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("The simulator's port."),
                                        QStringLiteral("PATH"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("en or ru."), QStringLiteral("LANG"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only these windows."),
                                        QStringLiteral("NAMES"));
    parser.addOptions({linkOption, langOption, outOption, onlyOption});
    parser.process(app);
    const QString language = parser.value(langOption);
    if (!parser.isSet(linkOption) || !parser.isSet(outOption) || (language != "en" && language != "ru")) {
        err << "quelmar-shots: --link, --out and --lang en|ru are needed\n";
        return 2;
    }
    const QStringList only = parser.value(onlyOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QDir out(parser.value(outOption));
    if (!QDir().mkpath(out.path())) {
        err << "quelmar-shots: cannot create " << out.path() << '\n';
        return 1;
    }

    // The console in a folder of its own, so no real configuration or log is touched.
    QTemporaryDir root;
    AppPaths::setAppDirForTesting(root.filePath(QStringLiteral("bin")));
    QDir().mkpath(AppPaths::configDir());
    writeConfiguration(AppPaths::configDir() + QStringLiteral("/zodozTarvo.ini"), parser.value(linkOption), language);
    if (!copyHelpFiles(QCoreApplication::applicationDirPath() + QStringLiteral("/doc"), AppPaths::docDir(), err)
        || !writeHistoryFiles(AppPaths::dataDir(), err))
        return 1;

    MainWindow window;
    window.show();
    if (!waitFor([&] { return window.deviceLink()->isLinkUp(); }, 15000)) {
        err << "quelmar-shots: no connection to " << parser.value(linkOption) << '\n';
        return 1;
    }
    wait(6000); // every status record has arrived

    Console console(&window);
    int failures = 0;
    for (const Shot &shot : shotList()) {
        if (!only.isEmpty() && !only.contains(shot.name))
            continue;
        QWidget *shown = shot.show(console);
        if (!shown) {
            err << "quelmar-shots: no window for " << shot.name << '\n';
            ++failures;
            continue;
        }
        wait(shot.settleMs);
        const QString file = out.filePath(shot.name + QStringLiteral(".png"));
        if (!shown->grab().save(file)) {
            err << "quelmar-shots: cannot write " << file << '\n';
            ++failures;
        } else {
            QTextStream(stdout) << file << '\n';
        }
        if (shown != &window)
            shown->close();
    }
    window.close();
    return failures == 0 ? 0 : 1;
}
