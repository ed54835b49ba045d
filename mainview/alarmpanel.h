#pragma once

// The alarm panel: the alarms raised and not yet cleared, newest first, with
// the time each was raised, its severity, what it is about, its value and
// whether it is acknowledged, and a button to acknowledge it (or all).
// Acknowledged alarms stay listed, marked, until they clear. A view over the
// station's AlarmMonitor; it opens from the main window.

#include <QWidget>

class AlarmMonitor;
class QLabel;
class QPushButton;
class QTableWidget;

class AlarmPanel : public QWidget
{
    Q_OBJECT

public:
    enum Column { RaisedColumn, SeverityColumn, AlarmColumn, ChannelColumn, ValueColumn, StateColumn,
                  AcknowledgeColumn, ColumnCount };

    // `anchor`: the window it opens over the first time.
    AlarmPanel(AlarmMonitor &monitor, QWidget *anchor);

    QTableWidget *table() const { return m_table; }
    QPushButton *acknowledgeAllButton() const { return m_acknowledgeAll; }

public slots:
    // Shows the panel (over its anchor the first time, always on the screen).
    void myShow();
    void translate();
    // The list again from the monitor.
    void refresh();

private:
    AlarmMonitor &m_monitor;
    QWidget *m_anchor;
    bool m_placed = false;
    QLabel *m_summary;
    QTableWidget *m_table;
    QPushButton *m_acknowledgeAll;
    QPushButton *m_close;
};
