#include "datetimepage.h"
#include "ui_datetime_command.h"

#include "clock.h"
#include "commands.h"
#include "devicestate.h"

#include <QTimer>

DateTimePage::DateTimePage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::DATETIME_command), m_timer(new QTimer(this))
{
    ui->setupUi(this);
    m_shift = {ui->shift_years_sBox, ui->shift_months_sBox, ui->shift_days_sBox,
               ui->shift_hours_sBox, ui->shift_minutes_sBox, ui->shift_seconds_sBox};
    // Every field holds wall-clock readings (see datetimeshift.h).
    for (QDateTimeEdit *edit : {static_cast<QDateTimeEdit *>(ui->curDateTimeOnDevice_dTEdit),
                                static_cast<QDateTimeEdit *>(ui->curDateTimeOnComputer_dTEdit),
                                static_cast<QDateTimeEdit *>(ui->newDateOnDevice_dateEdit),
                                static_cast<QDateTimeEdit *>(ui->newTimeOnDevice_timeEdit)})
        edit->setTimeSpec(Qt::UTC);
    showDateEntry(false);
    connect(m_timer, &QTimer::timeout, this, &DateTimePage::setCurrentTime);
    connect(&state(), &DeviceState::clockChanged, this, &DateTimePage::newTimeDifferenceIsReady);
    connect(&state(), &DeviceState::clockForgotten, this, &DateTimePage::clockForgotten);
    setCurrentTime();
    showEnteredDateTime(computerField());
}

DateTimePage::~DateTimePage()
{
    delete ui;
}

void DateTimePage::startUpdateTimer()
{
    if (!m_timer->isActive())
        m_timer->start(kUpdatePeriodMs);
}

void DateTimePage::stopUpdateTimer()
{
    m_timer->stop();
}

bool DateTimePage::isUpdating() const
{
    return m_timer->isActive();
}

QDateTime DateTimePage::computerField() const
{
    return ui->curDateTimeOnComputer_dTEdit->dateTime();
}

void DateTimePage::myShow()
{
    showShift(DateTimeShift());
    setCurrentTime();
    show();
}

ClockDifference DateTimePage::storedDifference() const
{
    if (m_asked)
        return *m_asked;
    ClockDifference difference;
    difference.days = state().clock().days;
    difference.seconds = state().clock().seconds;
    return difference;
}

void DateTimePage::setCurrentTime()
{
    const QDateTime computer = wallClock(clock().currentLocal());
    const ClockDifference stored = storedDifference();
    ui->curDateTimeOnComputer_dTEdit->setDateTime(computer);
    ui->curDateTimeOnDevice_dTEdit->setDateTime(deviceReading(computer, stored.days, stored.seconds));
}

void DateTimePage::on_updateCurDateTime_pBtn_clicked()
{
    if (!mayApply())
        return;
    ui->curDateTimeOnDevice_dTEdit->setEnabled(false);
    send(COMMAND_GET_DATETIME);
}

void DateTimePage::newTimeDifferenceIsReady()
{
    ui->curDateTimeOnDevice_dTEdit->setEnabled(true);
    m_asked.reset();
    m_haveUpdate = true;
    showLastUpdate();
    setCurrentTime();
}

void DateTimePage::clockForgotten()
{
    m_asked.reset();
}

// --- entry ---

DateTimeShift DateTimePage::enteredShift() const
{
    return {m_shift[0]->value(), m_shift[1]->value(), m_shift[2]->value(),
            m_shift[3]->value(), m_shift[4]->value(), m_shift[5]->value()};
}

void DateTimePage::showShift(const DateTimeShift &shift)
{
    const int values[6] = {shift.years, shift.months, shift.days, shift.hours, shift.minutes, shift.seconds};
    for (int i = 0; i < 6; ++i)
        m_shift[std::size_t(i)]->setValue(values[i]);
}

QDateTime DateTimePage::enteredDateTime() const
{
    return QDateTime(ui->newDateOnDevice_dateEdit->date(), ui->newTimeOnDevice_timeEdit->time(), Qt::UTC);
}

void DateTimePage::showEnteredDateTime(const QDateTime &moment)
{
    ui->newDateOnDevice_dateEdit->setDate(moment.date());
    ui->newTimeOnDevice_timeEdit->setTime(moment.time());
}

void DateTimePage::showDateEntry(bool dateEntry)
{
    ui->enter_shift_groupBox->setVisible(!dateEntry);
    ui->enter_date_groupBox->setVisible(dateEntry);
}

void DateTimePage::on_changeDateTime_pBtn_clicked()
{
    ui->enter_shift_rBtn->setChecked(true);
    showDateEntry(false);
    showShift(DateTimeShift());
    ui->enterNewDateTime_groupBox->setEnabled(true);
}

void DateTimePage::on_enter_date_rBtn_clicked(bool checked)
{
    if (!checked || !ui->enter_date_groupBox->isHidden())
        return;
    showEnteredDateTime(shifted(computerField(), enteredShift()));
    showDateEntry(true);
}

void DateTimePage::on_enter_shift_rBtn_clicked(bool checked)
{
    if (!checked || !ui->enter_shift_groupBox->isHidden())
        return;
    showShift(shiftBetween(computerField(), enteredDateTime()));
    showDateEntry(false);
}

void DateTimePage::on_dateTime_btnBox_accepted()
{
    // The shift is sent as a difference to the one the device has: unknown
    // until its clock has been read.
    if (!mayApply(m_haveUpdate))
        return;
    const QDateTime computer = computerField();
    const bool dateEntry = ui->enter_date_rBtn->isChecked();
    const QDateTime wanted = dateEntry ? enteredDateTime() : shifted(computer, enteredShift());
    const ClockDifference difference = clockDifference(computer, wanted);

    if (dateEntry)
        showEnteredDateTime(computer);
    else
        showShift(DateTimeShift());

    const ClockDifference stored = storedDifference();
    if (difference.days != stored.days || difference.seconds != stored.seconds) {
        // Shown with the new difference until the device answers.
        m_asked = difference;
        send(DeviceRequest::with(COMMAND_SET_DATETIME, request::ClockShift{difference.days, difference.seconds}));
    }
    ui->enterNewDateTime_groupBox->setEnabled(false);
}

void DateTimePage::on_cancel_pBtn_clicked()
{
    ui->enterNewDateTime_groupBox->setEnabled(false);
    showEnteredDateTime(computerField());
    showShift(DateTimeShift());
}

void DateTimePage::showLastUpdate()
{
    ui->timeOfLastUpdate_label->setText(tr("Last update: ") + QLatin1Char('\n')
                                        + state().clock().when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

void DateTimePage::translate()
{
    ui->retranslateUi(this);
    if (m_haveUpdate)
        showLastUpdate();
}
