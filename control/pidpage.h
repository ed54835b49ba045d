#pragma once

// "PID factors": the proportional, integral and derivative factors of the
// device's frequency control loop. The device's parameters are read when the
// page is shown and after every change; the new-value boxes start from them,
// so OK sends nothing before they have been read.

#include "controlpage.h"

#include <array>

namespace Ui {
class PID_coef_command;
}
class QDoubleSpinBox;

class PidPage : public ControlPage
{
    Q_OBJECT

public:
    explicit PidPage(const PageContext &context, QWidget *parent = nullptr);
    ~PidPage() override;

public slots:
    // Asks for the factors (command 22) while the link is up, shows the page.
    void myShow();
    // The device's factors: shown, and put into every empty new-value box.
    void updateCurrentPID();
    void translate();

private slots:
    void on_ok_pBtn_clicked();
    void on_cancel_pBtn_clicked();

private:
    void clearNewValues();

    Ui::PID_coef_command *ui;
    std::array<QDoubleSpinBox *, 3> m_newBoxes{};  // proportional, integral, derivative
    bool m_deviceRead = false;                     // command 22 has answered
};
