#pragma once

// The windows the screenshot driver takes, one entry each: its file name and
// how the console shows it. A new window is one more entry in shotList().

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class MainWindow;
class QAction;
class QWidget;
class ControlWindow;

// The running console as the entries reach it.
class Console
{
public:
    explicit Console(MainWindow *window) : m_window(window) {}

    MainWindow *mainWindow() const { return m_window; }
    QAction *action(const char *objectName) const;
    ControlWindow *control() const;
    // The control window on one of its menu rows.
    QWidget *controlOnRow(int row) const;
    // The one top-level window of a class that the console made (the shown
    // one when there are several).
    template <typename T>
    T *topLevel() const;

private:
    MainWindow *m_window;
};

struct Shot {
    QString name;        // doc/screenshots/<lang>/<name>.png
    int settleMs;        // time for the device's answers before the picture
    std::function<QWidget *(Console &)> show;  // shows the window, returns it
};

const std::vector<Shot> &shotList();
