#pragma once

// "AVE control": whether the device's AVE correction is enabled, and the AVE
// values of the four input channels. While the control window is open the
// page has the device's state read every five seconds and shows the values.

#include "requests.h"

#include <QWidget>
#include <array>

namespace Ui {
class AVECONTROL_command;
}
class QLabel;
class QLineEdit;
class QTimer;

class AVECONTROL_command : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshPeriodMs = 5000;

    explicit AVECONTROL_command(AveControlInfo *aveControl, QWidget *parent = nullptr);
    ~AVECONTROL_command() override;

    bool isRefreshing() const;

signals:
    void sendCommand(int number);

public slots:
    // Shown from the control window's menu (row 8).
    void myShow();
    void update_AVE_curValues();
    // The control window closed: no more reads.
    void stopRefresh();
    void translate();

private slots:
    void on_enabledAVE_chBox_clicked(bool checked);
    void on_buttonBox_accepted();
    void on_cancel_pBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void checkEntry(int channel);
    void resetNewValues();
    void showActualValues();

    Ui::AVECONTROL_command *ui;
    AveControlInfo *m_ave;
    QTimer *m_timer;
    std::array<QLineEdit *, 4> m_newLines{};
    std::array<QLabel *, 4> m_warnings{};
    std::array<QLineEdit *, 4> m_actualLines{};
};
