#pragma once

// "Qualification interval": how long, in seconds, each of the four input
// channels must be qualified before the device uses it. The intervals are
// 16-bit values in the command, so the page stops at 32767 s.

#include "controlpage.h"

#include <array>

namespace Ui {
class QUAL_INTERVAL_command;
}
class QSpinBox;

class QualificationPage : public ControlPage
{
    Q_OBJECT

public:
    static constexpr int kMinimumInterval = 600;
    static constexpr int kMaximumInterval = 32767;

    explicit QualificationPage(const PageContext &context, QWidget *parent = nullptr);
    ~QualificationPage() override;

public slots:
    void translate();

private slots:
    void on_buttonBox_accepted();
    void on_cancel_pBtn_clicked();

private:
    void showStoredIntervals();

    Ui::QUAL_INTERVAL_command *ui;
    // The intervals last sent (channel order); Cancel shows them again.
    std::array<qint16, 4> m_sent{{600, 600, 600, 600}};
    std::array<QSpinBox *, 4> m_boxes{};
};
