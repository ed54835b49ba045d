#include "alarmindicator.h"

#include "alarmmonitor.h"

AlarmIndicator::AlarmIndicator(AlarmMonitor &monitor, QWidget *parent) : QPushButton(parent), m_monitor(monitor)
{
    setObjectName(QStringLiteral("alarmIndicator_pBtn"));
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setAutoFillBackground(true);
    connect(&m_monitor, &AlarmMonitor::changed, this, &AlarmIndicator::refresh);
    translate();
}

void AlarmIndicator::translate()
{
    setToolTip(tr("Unacknowledged alarms; click to open the alarm panel"));
    refresh();
}

void AlarmIndicator::refresh()
{
    const int waiting = m_monitor.unacknowledgedCount();
    setText(tr("Alarms: %1").arg(waiting));
    setStyleSheet(waiting > 0 ? QStringLiteral("QPushButton{color:white; background-color:red; font-weight:bold;"
                                               " padding:0px 8px;}")
                              : QStringLiteral("QPushButton{padding:0px 8px;}"));
}
