#pragma once

// "AVE control": whether the device's AVE correction is enabled, and the AVE
// values of the four input channels. While the control window is open the
// page has the device's state read every five seconds and shows the values
// when the link reports them.

#include "controlpage.h"

#include <array>

namespace Ui {
class AVECONTROL_command;
}
class QLabel;
class QLineEdit;
class QTimer;

class AvePage : public ControlPage
{
    Q_OBJECT

public:
    static constexpr int kRefreshPeriodMs = 5000;

    explicit AvePage(const PageContext &context, QWidget *parent = nullptr);
    ~AvePage() override;

    bool isRefreshing() const;
    // The device's values have been reported at least once.
    bool deviceValuesRead() const { return m_actualRead; }

public slots:
    // Shown from the control window's menu (row 8).
    void myShow();
    // Asks for the permission and the values (commands 19 and 18) while the
    // link is up; the values are shown when they arrive.
    void update_AVE_curValues();
    // The device's values, as command 18 read them.
    void updateCurrentAVE();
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
    bool deviceAveEnabled() const;

    Ui::AVECONTROL_command *ui;
    QTimer *m_timer;
    std::array<QLineEdit *, 4> m_newLines{};
    std::array<QLabel *, 4> m_warnings{};
    std::array<QLineEdit *, 4> m_actualLines{};
    std::array<float, 4> m_actual{};  // the device's values as last reported
    bool m_actualRead = false;        // reported at least once; OK waits for it
};
