#pragma once

// "Date and time": the device clock beside the computer clock, refreshed
// every 998 ms while the control window is open, and a new device time, given
// either as a date and time or as a shift from the computer clock. The device
// keeps its clock as whole days and seconds of difference from the computer.

#include "controlpage.h"
#include "datetimeshift.h"

#include <QDateTime>
#include <array>

namespace Ui {
class DATETIME_command;
}
class Clock;
class QSpinBox;
class QTimer;

class DATETIME_command : public ControlPage
{
    Q_OBJECT

public:
    static constexpr int kUpdatePeriodMs = 998;

    // The differences are the device link's: read by command 9, sent by 10.
    // `clock` is the computer clock (the real one when null).
    DATETIME_command(qint32 *timeDifference, qint32 *dateDifference, const QDateTime *lastUpdate,
                     const Clock *clock = nullptr, QWidget *parent = nullptr);
    ~DATETIME_command() override;

    // The clock fields' refresh, run by the control window while it is open.
    void startUpdateTimer();
    void stopUpdateTimer();
    bool isUpdating() const;

signals:
    void sendCommand(int number);
    void updateTimeDifference();

public slots:
    // Shown from the control window's menu (row 5).
    void myShow();
    void setCurrentTime();
    void newTimeDifferenceIsReady();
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
    // The link's stored differences, read under its lock.
    ClockDifference storedDifference() const;

    Ui::DATETIME_command *ui;
    qint32 *m_timeDifference;
    qint32 *m_dateDifference;
    const QDateTime *m_lastUpdate;
    const Clock *m_clock;
    QTimer *m_timer;
    std::array<QSpinBox *, 6> m_shift{};  // years, months, days, hours, minutes, seconds
    bool m_haveUpdate = false;            // the device clock has been read; OK waits for it
};
