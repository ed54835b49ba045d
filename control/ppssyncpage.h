#pragma once

// "1PPS synchronization": the offset of the device's 1PPS from the external
// 1PPS and whether that signal is there, read every ten seconds while the
// control window is open; a button starts the synchronisation to it.

#include "controlpage.h"

namespace Ui {
class PPS_SYNC_command;
}
class QTimer;

class PpsSyncPage : public ControlPage
{
    Q_OBJECT

public:
    static constexpr int kUpdatePeriodMs = 10000;

    explicit PpsSyncPage(const PageContext &context, QWidget *parent = nullptr);
    ~PpsSyncPage() override;

    bool isUpdating() const;

public slots:
    // Shown from the control window's menu (row 4): reads at once, then every
    // ten seconds.
    void myShow();
    // Asks for the offset (command 8) while the link is up; nothing otherwise.
    void pps_updateOffset();
    void currentOffset_1PPS_isReady();
    void translate();

private slots:
    void on_pps_sync_pBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showStatus();

    Ui::PPS_SYNC_command *ui;
    QTimer *m_timer;
    bool m_haveReading = false;
};
