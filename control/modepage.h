#pragma once

// "Mode, synchronization": the device's combining mode, its master channel,
// the channels' priorities and group membership, and whether it keeps itself
// synchronised. The page mirrors the device state from the synchronisation
// record and turns the operator's choice into a sequence of commands.

#include "controlpage.h"
#include "devicestate.h"
#include "syncplan.h"

#include <array>
#include <functional>

namespace Ui {
class SYNCHR_command;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class ModePage : public ControlPage
{
    Q_OBJECT

public:
    explicit ModePage(const PageContext &context, QWidget *parent = nullptr);
    ~ModePage() override;

    // How the page keeps the second between the mode command and the rest of
    // an apply: `then` runs after `milliseconds` from the event loop (a
    // single-shot timer; nothing waits). Replaceable in tests.
    using Delay = std::function<void(int milliseconds, std::function<void()> then)>;
    void setDelay(Delay delay);

    // The configured channel names, shown as the channel labels' tool tips.
    void setChannelNames(const QStringList &names);

    bool refreshAllowed() const { return m_refreshAllowed; }

public slots:
    // Shown from the control window's menu (row 0).
    void myShow();
    // A command-state record arrived: the device state is known.
    void set_syncAndChanStatus();
    void initSignalEstIsON_slot(bool flag);
    void translate();

private slots:
    void on_mode_RESERVE_rBtn_clicked(bool checked);
    void on_mode_SUMM_rBtn_clicked(bool checked);
    void on_buttonBox_accepted();
    void on_cancel_pBtn_clicked();

private:
    // The status refresh of the controls from the device state.
    void refreshFromDevice();
    SyncState deviceState() const { return state().syncState(); }
    // An operator action on a mode, master, priority or membership control.
    void stopRefreshIfVisible();
    // The mode radio buttons' rule: master choice and priorities only in
    // switching mode, master choice only for channels with a signal.
    void applySwitchingRule(bool switching);
    void showMode(char mode);
    void showMaster(int channel);
    void showMembership(const SyncState &device);
    void showPriorities(const SyncState &device);
    SyncChoice readChoice(const SyncState &device) const;
    void send(const SyncApplyPlan &plan, const SyncChoice &choice);
    // The commands after the mode command's second.
    void sendRest(const SyncApplyPlan &plan, const SyncChoice &choice);

    Ui::SYNCHR_command *ui;
    Delay m_delay;
    std::array<QLabel *, kSyncChannels> m_label{};
    std::array<QRadioButton *, kSyncChannels> m_master{};
    std::array<QComboBox *, kSyncChannels> m_priority{};
    std::array<QCheckBox *, kSyncChannels> m_inGroup{};

    char m_currentMode = '2';    // the mode last shown or sent
    int m_currentMaster = -1;    // channel index, -1 for none
    bool m_syncOn = false;       // the check box as taken at show and at OK
    // While false, status updates leave the controls to the operator.
    bool m_refreshAllowed = true;
    // A command-state record has arrived; until then OK sends nothing.
    bool m_deviceStateKnown = false;
};
