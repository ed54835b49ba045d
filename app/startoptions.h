#pragma once

// The console's command line, read before the application object is made
// (it decides which one): --headless runs the core without any window,
// --config FILE names the configuration file of either mode. Options this
// class does not know (Qt's own, such as -platform) are left to Qt.

#include <QCoreApplication>
#include <QString>

class StartOptions
{
    Q_DECLARE_TR_FUNCTIONS(StartOptions)

public:
    static StartOptions parse(int argc, char *argv[]);

    bool headless = false;
    // The configuration file named, made absolute; empty for the default
    // one (which the application object must exist to find).
    QString configPath;
    bool configNamed = false;
    // Why the command line cannot be used; empty when it can.
    QString error;
};
