#pragma once

// The whole console: everything the program builds at start-up, and its
// orderly end. main() makes one; the tests and tools that run the console in
// their own process do the same.

#include <QObject>
#include <memory>

class MainWindow;
class QWidget;

class Console : public QObject
{
    Q_OBJECT

public:
    explicit Console(QObject *parent = nullptr);
    // Ends the device link and writes the configuration back.
    ~Console() override;

    void show();
    // Closes every window, as the operator's "Exit" does, but asks nothing:
    // a test-master run still going on stops (a termination request must
    // not wait for an answer).
    void close();
    QWidget *mainWindow() const;

private:
    std::unique_ptr<MainWindow> m_window;
};
