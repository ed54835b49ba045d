#include "datetimepage.h"
#include "ui_datetime_command.h"

#include "clock.h"
#include "commands.h"
#include "controlmessage.h"
#include "devicedatetime.h"
#include "devicestate.h"
#include "entryguard.h"

#include <QTimer>

namespace {

const char *const kShiftNames[6] = {
    QT_TRANSLATE_NOOP("DateTimePage", "The shift in years"),   QT_TRANSLATE_NOOP("DateTimePage", "The shift in months"),
    QT_TRANSLATE_NOOP("DateTimePage", "The shift in days"),    QT_TRANSLATE_NOOP("DateTimePage", "The shift in hours"),
    QT_TRANSLATE_NOOP("DateTimePage", "The shift in minutes"), QT_TRANSLATE_NOOP("DateTimePage", "The shift in seconds")};

} // namespace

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
    // Only the years the device's clock can be set to.
    ui->newDateOnDevice_dateEdit->setDateRange(QDate(devicedatetime::FirstYear, 1, 1),
                                               QDate(devicedatetime::LastYear, 12, 31));

    // Whatever the operator changes in a view makes that view the entry.
    m_guard = new EntryGuard(ui->dateTime_warning_lbl, this);
    const auto entryFrom = [this](Entry entry) {
        if (!m_filling)
            m_entry = entry;
    };
    for (std::size_t i = 0; i < m_shift.size(); ++i) {
        m_guard->watch(m_shift[i], [name = kShiftNames[i]] { return tr(name); });
        connect(m_shift[i], QOverload<int>::of(&QSpinBox::valueChanged), this, [entryFrom] { entryFrom(Entry::Shift); });
    }
    m_guard->watch(ui->newDateOnDevice_dateEdit, [] { return tr("The new date"); });
    m_guard->watch(ui->newTimeOnDevice_timeEdit, [] { return tr("The new time"); });
    connect(ui->newDateOnDevice_dateEdit, &QDateEdit::dateChanged, this, [entryFrom] { entryFrom(Entry::Date); });
    connect(ui->newTimeOnDevice_timeEdit, &QTimeEdit::timeChanged, this, [entryFrom] { entryFrom(Entry::Date); });
    // A field that refused a keystroke holds the entry as it shows it: a
    // date no longer runs on with the clock while the operator types in it.
    connect(m_guard, &EntryGuard::refused, this, [this, entryFrom](QAbstractSpinBox *field) {
        const bool dateField = field == ui->newDateOnDevice_dateEdit || field == ui->newTimeOnDevice_timeEdit;
        entryFrom(dateField ? Entry::Date : Entry::Shift);
    });

    showDateEntry(false);
    connect(m_timer, &QTimer::timeout, this, &DateTimePage::setCurrentTime);
    connect(&state(), &DeviceState::clockChanged, this, &DateTimePage::newTimeDifferenceIsReady);
    connect(&state(), &DeviceState::clockForgotten, this, &DateTimePage::clockForgotten);
    setCurrentTime();
    m_filling = true;
    showEnteredDateTime(computerNow());
    m_filling = false;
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

QDateTime DateTimePage::computerNow() const
{
    return wallClock(clock().currentLocal());
}

void DateTimePage::myShow()
{
    startEntry(DateTimeShift());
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
    const QDateTime computer = computerNow();
    const ClockDifference stored = storedDifference();
    ui->curDateTimeOnComputer_dTEdit->setDateTime(computer);
    ui->curDateTimeOnDevice_dTEdit->setDateTime(deviceReading(computer, stored.days, stored.seconds));
    // The view that does not hold the entry follows the clock.
    showEntryIn(dateViewShown(), computer);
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

bool DateTimePage::dateViewShown() const
{
    return !ui->enter_date_groupBox->isHidden();
}

void DateTimePage::startEntry(const DateTimeShift &shift)
{
    m_filling = true;
    showShift(shift);
    m_filling = false;
    m_entry = Entry::Shift;
    m_guard->reset();
}

bool DateTimePage::showEntryIn(bool dateView, const QDateTime &computer)
{
    bool shown = true;
    m_filling = true;
    if (dateView && m_entry == Entry::Shift) {
        showEnteredDateTime(shifted(computer, enteredShift()));
    } else if (!dateView && m_entry == Entry::Date) {
        const DateTimeShift shift = shiftBetween(computer, enteredDateTime());
        const int values[6] = {shift.years, shift.months, shift.days, shift.hours, shift.minutes, shift.seconds};
        for (std::size_t i = 0; i < m_shift.size(); ++i)
            shown = shown && values[i] >= m_shift[i]->minimum() && values[i] <= m_shift[i]->maximum();
        if (shown)
            showShift(shift);
    }
    m_filling = false;
    return shown;
}

void DateTimePage::on_changeDateTime_pBtn_clicked()
{
    ui->enter_shift_rBtn->setChecked(true);
    showDateEntry(false);
    startEntry(DateTimeShift());
    ui->enterNewDateTime_groupBox->setEnabled(true);
}

void DateTimePage::on_enter_date_rBtn_clicked(bool checked)
{
    if (!checked || dateViewShown())
        return;
    showEntryIn(true, computerNow());
    showDateEntry(true);
}

void DateTimePage::on_enter_shift_rBtn_clicked(bool checked)
{
    if (!checked || !dateViewShown())
        return;
    if (!showEntryIn(false, computerNow())) {
        // The spin boxes cannot show it: the date stays in front.
        ui->enter_date_rBtn->setChecked(true);
        showControlWarning(this, tr("The date entered is more than 99 years from the computer's clock: it cannot "
                                    "be shown as a shift."));
        return;
    }
    showDateEntry(false);
}

void DateTimePage::on_dateTime_btnBox_accepted()
{
    // The shift is sent as a difference to the one the device has: unknown
    // until its clock has been read.
    if (!mayApply(m_haveUpdate) || !m_guard->allTaken(this))
        return;
    // The moment of OK, not the computer field of the last tick.
    const QDateTime computer = computerNow();
    const QDateTime wanted = m_entry == Entry::Date ? enteredDateTime() : shifted(computer, enteredShift());
    if (!devicedatetime::settable(wanted.date())) {
        showControlWarning(this, tr("The device's clock takes dates from %1 to %2: nothing was sent.")
                                     .arg(QDate(devicedatetime::FirstYear, 1, 1).toString(QStringLiteral("dd.MM.yyyy")),
                                          QDate(devicedatetime::LastYear, 12, 31).toString(QStringLiteral("dd.MM.yyyy"))));
        return;
    }
    const ClockDifference difference = clockDifference(computer, wanted);

    // The entry used is reset: no shift, and the date fields on the clock.
    startEntry(DateTimeShift());
    showEntryIn(dateViewShown(), computer);

    const ClockDifference stored = storedDifference();
    if (difference.days != stored.days || difference.seconds != stored.seconds) {
        // Shown with the new difference until the device answers.
        m_asked = difference;
        send(DeviceRequest::with(COMMAND_SET_DATETIME, request::ClockShift{difference.days, difference.seconds}));
    } else {
        showControlInformation(this, tr("The device clock already shows this time: nothing was sent."));
    }
    ui->enterNewDateTime_groupBox->setEnabled(false);
}

void DateTimePage::on_cancel_pBtn_clicked()
{
    ui->enterNewDateTime_groupBox->setEnabled(false);
    startEntry(DateTimeShift());
    m_filling = true;
    showEnteredDateTime(computerNow());
    m_filling = false;
}

void DateTimePage::showLastUpdate()
{
    ui->timeOfLastUpdate_label->setText(tr("Last update: ") + QLatin1Char('\n')
                                        + state().clock().when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

void DateTimePage::translate()
{
    ui->retranslateUi(this);
    m_guard->retranslate();
    if (m_haveUpdate)
        showLastUpdate();
}
