#include "apppaths.h"

#include <QCoreApplication>

namespace {
QString &testAppDir()
{
    static QString dir;
    return dir;
}
} // namespace

namespace AppPaths {

QString appDir()
{
    return testAppDir().isEmpty() ? QCoreApplication::applicationDirPath() : testAppDir();
}

QString configDir() { return appDir() + QStringLiteral("/../config"); }
QString logDir() { return appDir() + QStringLiteral("/../log"); }
QString dataDir() { return appDir() + QStringLiteral("/../data"); }
QString docDir() { return appDir() + QStringLiteral("/doc"); }
QString testMasterDir() { return appDir() + QStringLiteral("/testMaster"); }

void setAppDirForTesting(const QString &dir) { testAppDir() = dir; }

} // namespace AppPaths
