#pragma once

// The test-master tool: the run (TestMasterRun) over the device state and
// commands, its window, its results folder (beside the program unless the
// configured one exists or can be made), and whether a test runs, which the
// main window shows and locks its own control entries for.

#include "windowfamily.h"

class QAction;
class testMaster;
class TestMasterRun;
struct LinkOutcome;

class TestMasterFamily : public WindowFamily
{
    Q_OBJECT

public:
    TestMasterFamily(const FamilyContext &context, QAction *open);

    testMaster *window() const { return m_window; }
    TestMasterRun &run() const { return *m_run; }
    bool running() const;
    // An outcome that is no news while a test runs (a switch the device had
    // already made), kept out of the pane.
    bool hides(const LinkOutcome &outcome) const;
    // Whether what the operator is doing (`why`) may go ahead: true when no
    // test runs, or when the operator chose to stop it over `parent`.
    bool mayEndRun(QWidget *parent, const QString &why);

    // Closes the window; a run still going on stops with it.
    void close() override;
    void store(ConfigValues &config) const override;

public slots:
    void translate() override;

signals:
    // A test started or ended.
    void runningChanged(bool running);
    // A line for the pane and the message log.
    void messageLine(const QString &text, const QString &colour);

private:
    TestMasterRun *m_run = nullptr;
    testMaster *m_window = nullptr;
};
