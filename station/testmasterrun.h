#pragma once

// A test-master run: an automatic test of reference switching. In switching
// mode the device is asked to take one of two chosen channels as its master,
// then the other, at a fixed period; after each switch the device confirms,
// the run takes the device's output frequency offset, keeps a running
// stability figure (sigma) of those offsets and appends one line to a result
// file. The run lives apart from any window: the test-master window and the
// main window both show it, and either can stop it.

#include "devicecommands.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

class ChannelNames;
class Clock;
class DeviceState;

class TestMasterRun : public QObject
{
    Q_OBJECT

public:
    // Seconds between two switches, by default and at least.
    static constexpr int kDefaultPeriod = 50;
    static constexpr int kMinimumPeriod = 50;
    // Seconds a switch may stay without a result before the device state is
    // checked.
    static constexpr int kBackupSeconds = 20;

    // The device's channels come from `state`, the channels' names for the
    // result file from `names`; `clock` gives the switch moments and the
    // file name (the real one when null).
    TestMasterRun(const DeviceState &state, const ChannelNames &names, const Clock *clock = nullptr,
                  QObject *parent = nullptr);

    // How the run gives the device its switches. A switch that falls due
    // while the link is down waits for the link (the backup check tries
    // again every 20 s).
    void setCommands(const DeviceCommands &commands) { m_commands = commands; }
    const DeviceCommands &commands() const { return m_commands; }
    // How long one second of the run's timers lasts (1000 ms; tests shorten
    // it to run a test in seconds).
    void setSecondDuration(int milliseconds);

    // Starts a run between channels `first` and `second` (0..3) switching
    // every `periodSeconds`, its result file in `folder` (which exists). The
    // first switch goes away from the device's reference: to `second` when
    // `first` is the reference, else to `first`.
    void start(int first, int second, int periodSeconds, const QString &folder);
    // Ends the run; a line for the pane says how far it went.
    void stop();

    bool isRunning() const { return m_running; }
    // Switches the device has confirmed so far.
    int iteration() const { return m_iteration; }
    // Seconds until the next switch; -1 while a switch waits for the device.
    int secondsToSwitch() const;
    // The channel (index) of the last switch asked for, -1 before any.
    int target() const { return m_target; }
    // The channel (index) the device confirmed last, -1 before any.
    int master() const { return m_master; }
    // The offset taken after the last switch and the sigma so far; no
    // offset before the first.
    bool hasOffset() const { return !m_offsets.isEmpty(); }
    float lastOffset() const { return m_offsets.isEmpty() ? 0.0f : m_offsets.last(); }
    float sigma() const { return m_sigma; }
    QString resultFileName() const { return m_fileName; }
    bool backupTimerActive() const { return m_backupTimer.isActive(); }
    // The device's reference channel (index), else one that qualifies, else -1.
    int reference() const;

    // The column titles of the result file in the current language.
    static QStringList columnTitles();

signals:
    // A run started (true) or ended (false).
    void runningChanged(bool running);
    // The iteration, the countdown, the master or the offset changed.
    void progressChanged();
    // A line for the message pane and the message log (text, colour name).
    void messageLine(const QString &text, const QString &colour);

public slots:
    // The device's answer to a switch (command 16).
    void takeMasterResult(bool success);
    // The device's output frequency offset, from its status records.
    void takeOffset(float offset);

private slots:
    void switchDue();
    void countdown();
    void backupCheck();

private:
    // The other of the two channels than `channel`.
    int otherChannel(int channel) const;
    // Asks the device to take `channel` as its master (command 16).
    void switchTo(int channel);
    void writeResult(const QByteArray &bytes);
    int periodMs(int seconds) const;

    const DeviceState &m_state;
    const ChannelNames &m_names;
    const Clock *m_clock;
    DeviceCommands m_commands;
    int m_secondMs = 1000;

    bool m_running = false;
    int m_first = -1;
    int m_second = -1;
    int m_period = kDefaultPeriod;
    int m_target = -1;              // channel (index) of the last switch command
    int m_master = -1;              // channel (index) the device confirmed last
    bool m_resultReceived = false;
    bool m_switchDue = false;       // a switch fell due while the link was down
    int m_iteration = 0;
    int m_secondsLeft = 0;
    QVector<float> m_offsets;
    float m_sigma = 0.0f;
    QDateTime m_switchMoment;
    QString m_fileName;

    QTimer m_switchTimer;
    QTimer m_countdownTimer;
    QTimer m_backupTimer;
};
