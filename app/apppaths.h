#pragma once

// Where the console keeps its files. One rule decides, from the executable's
// folder (AppDir):
//
//  - beside the executable (a build tree, a self-contained copy):
//      configuration AppDir/../config, logs AppDir/../log,
//      data AppDir/../data, help AppDir/doc, test-master results
//      AppDir/testMaster;
//  - an installed console, recognised by its installed data folder
//    AppDir/../share/quelmar (the install rules create it, a build tree never
//    has it), uses the user's own places:
//      configuration QStandardPaths::AppConfigLocation,
//      logs AppDataLocation/log, data AppDataLocation/data,
//      help <installed data folder>/doc, test-master results
//      AppDataLocation/testMaster,
//    and starts from the installed default configuration
//    <installed data folder>/config/zodozTarvo.ini.
//
// Nothing else builds these paths.

#include <QString>

namespace AppPaths {

enum class Layout {
    BesideExecutable,
    PerUser,
};

// The executable's folder, or the folder set for tests.
QString appDir();
// AppDir/../share/quelmar: the installed data folder (it may not exist).
QString installedDataDir();
Layout layout();

QString configDir();
QString logDir();
QString dataDir();
QString docDir();
// The help folder is the installation's, not the user's: its collections are
// opened read-only.
bool docReadOnly();

QString configFile();   // configDir() + "/zodozTarvo.ini"
QString passwordFile(); // configDir() + "/passwords.ini"
// The configuration an installed console starts from on its first start.
QString defaultConfigFile();
QString testMasterDir(); // default folder of the test-master results

// Tests run the console's classes against a folder of their own.
void setAppDirForTesting(const QString &dir);

} // namespace AppPaths
