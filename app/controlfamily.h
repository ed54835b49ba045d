#pragma once

// The control window and its pages: built over the station's commands and
// device state, opened by the Control button and the Control menu's entries,
// fed by the link's own reports (the journal download, the smooth
// correction's steps), and the window's position and journal folder written
// back.

#include "windowfamily.h"

class ControlWindow;
class QAction;
class QPushButton;

// The main window's entries that open the control window.
struct ControlEntries {
    QPushButton *controlButton = nullptr;  // reads the device clock afresh
    QAction *mode = nullptr;
    QAction *synchronization = nullptr;
    QAction *offset = nullptr;
    QAction *pps = nullptr;
    QAction *freqDiff = nullptr;
    QAction *dateTime = nullptr;
    QAction *smooth = nullptr;
    QAction *journal = nullptr;
    QAction *pid = nullptr;
};

class ControlFamily : public WindowFamily
{
    Q_OBJECT

public:
    ControlFamily(const FamilyContext &context, const ControlEntries &entries);

    ControlWindow *window() const { return m_window; }

    void close() override;
    void store(ConfigValues &config) const override;

    // Developer mode shows the PID factors row.
    void setPidRowVisible(bool visible);

public slots:
    void translate() override;
    // The smooth correction ended (the pane saw its last line).
    void smoothCorrectionFinished();

private:
    ControlWindow *m_window = nullptr;
};
