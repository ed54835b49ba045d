#include "apppaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

// QUELMAR_INSTALLED_DATA comes from the install rules: the installed data
// folder relative to the installed executable's folder ("../share/quelmar"
// with the usual install folders).

namespace {

QString &testAppDir()
{
    static QString dir;
    return dir;
}

bool perUser()
{
    return AppPaths::layout() == AppPaths::Layout::PerUser;
}

QString userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

namespace AppPaths {

QString appDir()
{
    return testAppDir().isEmpty() ? QCoreApplication::applicationDirPath() : testAppDir();
}

QString installedDataDir()
{
    return appDir() + QStringLiteral("/" QUELMAR_INSTALLED_DATA);
}

Layout layout()
{
    return QFileInfo(installedDataDir()).isDir() ? Layout::PerUser : Layout::BesideExecutable;
}

QString configDir()
{
    return perUser() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                     : appDir() + QStringLiteral("/../config");
}

QString logDir()
{
    return perUser() ? userDataDir() + QStringLiteral("/log") : appDir() + QStringLiteral("/../log");
}

QString dataDir()
{
    return perUser() ? userDataDir() + QStringLiteral("/data") : appDir() + QStringLiteral("/../data");
}

QString docDir()
{
    return perUser() ? installedDataDir() + QStringLiteral("/doc") : appDir() + QStringLiteral("/doc");
}

bool docReadOnly()
{
    return perUser();
}

QString configFile() { return configDir() + QStringLiteral("/zodozTarvo.ini"); }
QString passwordFile() { return configDir() + QStringLiteral("/passwords.ini"); }
QString defaultConfigFile() { return installedDataDir() + QStringLiteral("/config/zodozTarvo.ini"); }

QString testMasterDir()
{
    return perUser() ? userDataDir() + QStringLiteral("/testMaster") : appDir() + QStringLiteral("/testMaster");
}

void setAppDirForTesting(const QString &dir) { testAppDir() = dir; }

} // namespace AppPaths
