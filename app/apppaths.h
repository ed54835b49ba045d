#pragma once

// Folders of the console, all relative to the executable's folder (AppDir):
// AppDir/../config, AppDir/../log, AppDir/../data, AppDir/doc, AppDir/testMaster.

#include <QString>

namespace AppPaths {

// The executable's folder, or the folder set for tests.
QString appDir();
QString configDir();   // AppDir + "/../config"
QString logDir();      // AppDir + "/../log"
QString dataDir();     // AppDir + "/../data"
QString docDir();      // AppDir + "/doc"
QString testMasterDir(); // AppDir + "/testMaster"

// Tests run the console's classes against a folder of their own.
void setAppDirForTesting(const QString &dir);

} // namespace AppPaths
