#pragma once

// The whole console: everything the program builds at start-up, and its
// orderly end. main() makes one; the tests and tools that run the console in
// their own process do the same. Before the main window is built, the
// console takes the lock of its configured port: when another console or
// the service owns that port, no window is built and showRefusal() says why.

#include "portlock.h"

#include <QObject>
#include <memory>

class ConsoleCore;
class MainWindow;
class QWidget;

class Console : public QObject
{
    Q_OBJECT

public:
    // The configuration file `configPath`, the default one when empty.
    explicit Console(const QString &configPath = QString(), QObject *parent = nullptr);
    // Ends the device link and writes the configuration back.
    ~Console() override;

    // Whether the console did not start: another one owns the port.
    bool refused() const { return m_refused; }
    // Shows the refusal in a message box (and on standard error).
    void showRefusal() const;

    void show();
    // Closes every window, as the operator's "Exit" does, but asks nothing:
    // a test-master run still going on stops (a termination request must
    // not wait for an answer).
    void close();
    QWidget *mainWindow() const;

private:
    std::unique_ptr<ConsoleCore> m_core;
    PortLock m_lock;
    bool m_refused = false;
    // Declared last: the window goes before the core it shows.
    std::unique_ptr<MainWindow> m_window;
};
