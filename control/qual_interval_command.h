#pragma once

// "Qualification interval": how long, in seconds, each of the four input
// channels must be qualified before the device uses it. The intervals are
// 16-bit values in the request area, so the page stops at 32767 s.

#include "controlpage.h"

#include <array>

namespace Ui {
class QUAL_INTERVAL_command;
}
class QSpinBox;

class QUAL_INTERVAL_command : public ControlPage
{
    Q_OBJECT

public:
    static constexpr int kMinimumInterval = 600;
    static constexpr int kMaximumInterval = 32767;

    // `intervals` are the link's four stored intervals, channel order.
    explicit QUAL_INTERVAL_command(qint16 *intervals, QWidget *parent = nullptr);
    ~QUAL_INTERVAL_command() override;

signals:
    void sendCommand(int number);

public slots:
    void translate();

private slots:
    void on_buttonBox_accepted();
    void on_cancel_pBtn_clicked();

private:
    void showStoredIntervals();

    Ui::QUAL_INTERVAL_command *ui;
    qint16 *m_intervals;
    std::array<QSpinBox *, 4> m_boxes{};
};
