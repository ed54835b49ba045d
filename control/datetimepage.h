#pragma once

// "Date and time": the device clock beside the computer clock, refreshed
// every 998 ms while the control window is open, and a new device time, given
// either as a date and time or as a shift from the computer clock. The device
// keeps its clock as whole days and seconds of difference from the computer.

#include "controlpage.h"
#include "datetimeshift.h"

#include <QDateTime>
#include <array>
#include <optional>

namespace Ui {
class DATETIME_command;
}
class QSpinBox;
class QTimer;

class DateTimePage : public ControlPage
{
    Q_OBJECT

public:
    static constexpr int kUpdatePeriodMs = 998;

    // The device clock's difference comes from the device state (command 9
    // reads it); a new one goes out as command 10.
    explicit DateTimePage(const PageContext &context, QWidget *parent = nullptr);
    ~DateTimePage() override;

    // The clock fields' refresh, run by the control window while it is open.
    void startUpdateTimer();
    void stopUpdateTimer();
    bool isUpdating() const;

public slots:
    // Shown from the control window's menu (row 5).
    void myShow();
    void setCurrentTime();
    void newTimeDifferenceIsReady();
    // The difference is to be read afresh: nothing is shown of it until then.
    void clockForgotten();
    void translate();

private slots:
    void on_updateCurDateTime_pBtn_clicked();
    void on_changeDateTime_pBtn_clicked();
    void on_enter_date_rBtn_clicked(bool checked);
    void on_enter_shift_rBtn_clicked(bool checked);
    void on_dateTime_btnBox_accepted();
    void on_cancel_pBtn_clicked();

private:
    DateTimeShift enteredShift() const;
    void showShift(const DateTimeShift &shift);
    QDateTime enteredDateTime() const;
    void showEnteredDateTime(const QDateTime &moment);
    void showDateEntry(bool dateEntry);
    QDateTime computerField() const;
    void showLastUpdate();
    // The difference the device clock is shown with: the one asked for
    // until the device answers it, else the one read last.
    ClockDifference storedDifference() const;

    Ui::DATETIME_command *ui;
    QTimer *m_timer;
    std::optional<ClockDifference> m_asked;
    std::array<QSpinBox *, 6> m_shift{};  // years, months, days, hours, minutes, seconds
    bool m_haveUpdate = false;            // the device clock has been read; OK waits for it
};
