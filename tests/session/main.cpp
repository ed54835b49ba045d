// quelmar-session: one fixed console session against the device simulator,
// written as a transcript, so that two revisions of the console can be
// compared (scripts/session-compare.sh). It drives the console only through
// Console, its files' folders and the widgets' object names, so the same
// source builds against either revision.
//
//   quelmar-session TRANSCRIPT
//
// The session takes a little over a minute: the parameter log writes its
// periodic row once a minute.

#include "apppaths.h"
#include "appsetup.h"
#include "console.h"
#include "sessionoperator.h"
#include "sessionsteps.h"
#include "simprocess.h"
#include "transcript.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <ctime>

namespace {

// The simulator: its built-in device with a short journal and no noise on
// the frequency differences, so every reply is the same on every run.
const QByteArray kDeviceState = R"({"journal": {"count": 6, "newest": 2}, "rfdNoise": [0, 0, 0, 0]})";
constexpr double kDeviceTemperature = 41.5; // the built-in device's

const SessionOperator::Account kAccount = {QStringLiteral("rurodov"), QStringLiteral("session")};

void writeConfiguration(const QString &link)
{
    QDir().mkpath(AppPaths::configDir());
    QSettings ini(AppPaths::configFile(), QSettings::IniFormat);
    ini.setIniCodec("Windows-1251");
    ini.setValue(QStringLiteral("Settings/COM"), link);
    ini.setValue(QStringLiteral("Settings/AnalyseAtStart"), 0);
    ini.setValue(QStringLiteral("Settings/Language"), QStringLiteral("EN"));
    ini.setValue(QStringLiteral("Settings/Qualification"), 1);
    ini.setValue(QStringLiteral("Settings/AVE"), 1);
    ini.setValue(QStringLiteral("Settings/PID"), 1);
    ini.setValue(QStringLiteral("Settings/DEBUG_LEVEL"), 1);
    ini.setValue(QStringLiteral("Settings/WriteParamInFile_Period"), 1);
    ini.setValue(QStringLiteral("Graph_settings/UpdatePeriod"), 5);
    const QStringList names = {QStringLiteral("H-maser 1"), QStringLiteral("Cs standard"),
                               QStringLiteral("GNSS receiver"), QStringLiteral("Rb reference")};
    for (int i = 0; i < names.size(); ++i)
        ini.setValue(QStringLiteral("Signal_names/Channel_%1").arg(i + 1), names[i]);
    // The level-2 account that opens the PID factors page.
    ini.setValue(QStringLiteral("Access/") + kAccount.name + QStringLiteral("_md5"),
                 QString::fromLatin1(
                     QCryptographicHash::hash(kAccount.password.toUtf8(), QCryptographicHash::Md5).toHex()));
}

// The console downloads the journal and reads the clock by itself in the
// minute after 01:00 UTC (and when it starts then): a session at that time
// would show frames no step gave. It starts after that minute instead.
void stayClearOfTheDailyJob(QTextStream &err)
{
    const QTime now = QDateTime::currentDateTimeUtc().time();
    const QTime from(0, 57), to(1, 1, 5);
    if (now < from || now > to)
        return;
    err << "quelmar-session: waiting until 01:01 UTC, past the console's daily journal download\n";
    err.flush();
    SessionOperator::waitUntil([&] { return QDateTime::currentDateTimeUtc().time() > to; }, 5 * 60 * 1000);
}

bool writeText(const QString &path, const QString &text, QTextStream &err)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        err << "quelmar-session: cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // One time zone and no display, whoever runs it.
    qputenv("TZ", "UTC");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    // The console's uncategorised debug lines are of no use here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: quelmar-session TRANSCRIPT\n";
        return 2;
    }
    // Before the working folder changes below.
    const QString output = QFileInfo(args[1]).absoluteFilePath();
    stayClearOfTheDailyJob(err);

    QTemporaryDir root;
    if (!root.isValid()) {
        err << "quelmar-session: no temporary folder: " << root.errorString() << '\n';
        return 1;
    }
    SimProcess sim;
    sim.setStateJson(kDeviceState);
    if (!sim.start()) {
        err << "quelmar-session: cannot start the simulator: " << sim.errorString() << '\n';
        return 1;
    }
    AppPaths::setAppDirForTesting(root.filePath(QStringLiteral("bin")));
    // The folders the graph window saves pictures in start at the working
    // folder, and are written back: the console's own, whichever checkout
    // runs the session.
    QDir::setCurrent(root.path());
    writeConfiguration(sim.linkPath());

    SessionRecord record;
    {
        Console console;
        console.show();
        SessionOperator op(console.mainWindow(), sim, kAccount);
        // Progress on standard error: each step as it ends, with the seconds
        // since the console started (the steps before the parameter log's row
        // must end within its first minute).
        record.steps = runSteps(op, sessionSteps(), [&err](const QString &line) {
            err << "quelmar-session: " << line << '\n';
            err.flush();
        });
        console.close();
        record.pane = op.paneLines();
    } // the console writes its configuration back
    sim.stop();
    record.frames = sim.loggedFrames();
    record.consoleFolder = root.path();
    record.simFolder = QFileInfo(sim.linkPath()).absolutePath();
    record.temperature = kDeviceTemperature;
    return writeText(output, transcript(record), err) ? 0 : 1;
}
