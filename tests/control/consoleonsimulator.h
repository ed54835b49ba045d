#pragma once

// The console's main window connected to the simulator, in a folder of its
// own: the tests that drive windows as an operator would start from here.

#include "apppaths.h"
#include "mainwindow.h"
#include "simprocess.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <memory>

class ConsoleOnSimulator
{
public:
    SimProcess sim;
    QTemporaryDir root;
    std::unique_ptr<MainWindow> window;

    ~ConsoleOnSimulator() { close(); }

    // Starts the simulator, writes the configuration (its port, no scan at
    // start, and `keys`, "Group/Key" to value), opens the main window and
    // waits until it is connected. Returns why it failed, or an empty text.
    QString start(const QVariantMap &keys = {})
    {
        if (!sim.start())
            return sim.errorString();
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        QDir().mkpath(root.filePath("config"));
        {
            QSettings ini(root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
            ini.setValue("Settings/COM", sim.linkPath());
            ini.setValue("Settings/AnalyseAtStart", 0);
            for (auto it = keys.begin(); it != keys.end(); ++it)
                ini.setValue(it.key(), it.value());
        }
        window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitFor([this] { return window->windowTitle().contains("Connected to"); }, 10000))
            return QStringLiteral("the console did not connect to the simulator");
        return QString();
    }

    // Shuts the console down; its configuration is written back.
    void close()
    {
        if (window) {
            window->close();
            window.reset();
        }
        AppPaths::setAppDirForTesting(QString());
    }

    QString configPath() const { return root.filePath("config/zodozTarvo.ini"); }
};
