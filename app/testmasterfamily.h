#pragma once

// The test-master tool: its window over the device state and commands, its
// results folder (beside the program unless the configured one exists or can
// be made), the channel names it writes, and whether a test runs, which the
// main window shows by locking its own control entries.

#include "windowfamily.h"

#include <QStringList>

class QAction;
class testMaster;
struct LinkOutcome;

class TestMasterFamily : public WindowFamily
{
    Q_OBJECT

public:
    TestMasterFamily(const FamilyContext &context, const QStringList &channelNames, QAction *open);

    testMaster *window() const { return m_window; }
    bool running() const { return m_running; }
    // An outcome that is no news while a test runs (a switch the device had
    // already made), kept out of the pane.
    bool hides(const LinkOutcome &outcome) const;

    void close() override;
    void store(ConfigValues &config) const override;

public slots:
    void translate() override;
    void setChannelNames(const QStringList &names);

signals:
    // A test started or ended.
    void runningChanged(bool running);
    // A line for the pane and the message log.
    void messageLine(const QString &text, const QString &colour);

private:
    testMaster *m_window = nullptr;
    bool m_running = false;
};
