#pragma once

// Keeps the 1PPS offset current for the main window: reads it (command 8) at
// once when the link comes up and every ten seconds while it stays up. A read
// is never asked again while one still waits, so a slow device never piles
// requests up; nothing is asked while the link is down.

#include "devicecommands.h"

#include <QObject>
#include <QTimer>

class PpsPoller : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 10000;

    explicit PpsPoller(const DeviceCommands &commands, QObject *parent = nullptr);

    // Starts the periodic reads (the first at the next tick, or when the link
    // comes up). Tests may shorten the period.
    void start(int periodMs = kPeriodMs);
    bool isActive() const { return m_timer.isActive(); }

public slots:
    // One read now when the link is up; true when it was queued.
    bool poll();
    // The link came up (true) or went down: a new link is read at once.
    void takeLinkState(bool up);

private:
    DeviceCommands m_commands;
    QTimer m_timer;
};
