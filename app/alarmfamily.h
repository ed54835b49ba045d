#pragma once

// The alarms in the windowed console: the alarm panel (a window of its own,
// opened from "Rurodoving > Alarms" and from the count of unacknowledged
// alarms in the main window's menu bar). The station's alarms are started
// with the desktop's notification service. Without alarms (switched off in
// the configuration) neither the entry nor the count is shown.

#include "windowfamily.h"

#include <memory>

class AlarmIndicator;
class AlarmNotifier;
class AlarmPanel;
class QAction;
class QMenu;
class QMenuBar;

class AlarmFamily : public WindowFamily
{
    Q_OBJECT

public:
    // The entry goes into `menu` after `after`; the count into the corner
    // of `menuBar`.
    AlarmFamily(const FamilyContext &context, QMenuBar *menuBar, QMenu *menu, QAction *after);
    ~AlarmFamily() override;

    AlarmPanel *panel() const { return m_panel; }
    AlarmIndicator *indicator() const { return m_indicator; }
    QAction *openAction() const { return m_open; }

    // The desktop's notification service, for the station's alarms (started
    // with the console's jobs, once the message pane listens).
    std::unique_ptr<AlarmNotifier> desktopNotifier() const;
    void close() override;

public slots:
    void translate() override;

private:
    AlarmPanel *m_panel = nullptr;
    AlarmIndicator *m_indicator = nullptr;
    QAction *m_open = nullptr;
};
