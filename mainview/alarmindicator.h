#pragma once

// The count of unacknowledged alarms where the operator sees it at a glance
// (the main window's menu bar): red while any waits, plain otherwise; a
// click opens the alarm panel.

#include <QPushButton>

class AlarmMonitor;

class AlarmIndicator : public QPushButton
{
    Q_OBJECT

public:
    explicit AlarmIndicator(AlarmMonitor &monitor, QWidget *parent = nullptr);

public slots:
    void translate();
    void refresh();

private:
    AlarmMonitor &m_monitor;
};
