#include "offsetpage.h"
#include "ui_offset_command.h"

#include "commands.h"
#include "controlmessage.h"
#include "devicestate.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

OffsetPage::OffsetPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::OFFSET_command)
{
    ui->setupUi(this);
    m_freq = {ui->freq_curOffset_line, ui->freq_newOffset_line, ui->freq_warning_lbl, kFrequencyOffsetRange,
              COMMAND_FREQ_OFFSET,
              QT_TR_NOOP("The frequency offset value range is:\nfrom -1.0e-8 to 1.0e-8 with step 1.0e-18.")};
    m_drift = {ui->drift_curOffset_line, ui->drift_newOffset_line, ui->drift_warning_lbl, kDriftOffsetRange,
               COMMAND_DRIFT_OFFSET,
               QT_TR_NOOP("The drift offset value range is:\nfrom -8.64e-12 to 8.64e-12 with step 1.0e-18.")};
    // The device's offsets once a record gave them, else none.
    const bool known = state().outputShown();
    ui->freq_curOffset_line->setText(number(known ? double(state().adjState().Offset) : 0.0));
    ui->drift_curOffset_line->setText(number(known ? double(state().adjState().Trend) : 0.0));
    connect(&state(), &DeviceState::outputChanged, this, &OffsetPage::set_offsetControl_curValues);

    m_buttonHomeX = ui->phase_pBtn->x();
    m_buttonMove = new QPropertyAnimation(ui->phase_pBtn, "geometry", this);
    auto *opacity = new QGraphicsOpacityEffect(ui->phase_lbl);
    ui->phase_lbl->setGraphicsEffect(opacity);
    m_fade = new QPropertyAnimation(opacity, "opacity", this);
    ui->phase_lbl->hide();
    ui->phase_btnBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setPhaseEditing(false);
}

OffsetPage::~OffsetPage()
{
    delete ui;
}

void OffsetPage::myShow()
{
    ui->tabWidget->setCurrentWidget(ui->freq_tab);
    show();
}

void OffsetPage::set_offsetControl_curValues(float offset, float drift)
{
    ui->freq_curOffset_line->setText(number(offset));
    ui->drift_curOffset_line->setText(number(drift));
}

void OffsetPage::set_newFreqOffsetCurValue(double offset)
{
    ui->freq_curOffset_line->setText(number(offset));
}

// --- phase ---

PhaseUnit OffsetPage::phaseUnit() const
{
    return ui->phase_cBox->currentIndex() == int(PhaseUnit::Picoseconds) ? PhaseUnit::Picoseconds
                                                                          : PhaseUnit::Nanoseconds;
}

void OffsetPage::setPhaseEditing(bool editing)
{
    m_phaseEditing = editing;
    ui->phase_pBtn->setText(editing ? tr("Apply") : tr("Change"));
    ui->phase_newOffset_sBox->setStyleSheet(editing ? QStringLiteral("QSpinBox{background-color: #fad4ec}")
                                                    : QStringLiteral("QSpinBox{background-color: #ffffff}"));
    ui->phase_newOffset_sBox->setReadOnly(!editing);
    ui->phase_cBox->setEnabled(editing);
}

void OffsetPage::on_phase_pBtn_clicked()
{
    QPushButton *ok = ui->phase_btnBox->button(QDialogButtonBox::Ok);
    if (!m_phaseEditing) {
        setPhaseEditing(true);
        ok->setEnabled(false);
        return;
    }
    const qint32 value = ui->phase_newOffset_sBox->value();
    if (!phaseStepPicoseconds(value, phaseUnit())) {
        // The step travels in picoseconds in a 32-bit field.
        showControlWarning(this, tr("The phase offset value range is:\nfrom -2147483 ns to 2147483 ns."));
        return;
    }
    setPhaseEditing(false);
    if (value == 0) {
        on_phase_cancel_pBtn_clicked();
        return;
    }
    const PhaseExplanation explanation = explainPhaseStep(value, phaseUnit());
    m_phaseSeconds = explanation.seconds;
    ok->setEnabled(true);
    showExplanation(explanation.text);
}

void OffsetPage::showExplanation(const QString &text)
{
    ui->phase_lbl->setText(text);
    m_buttonMove->stop();
    m_buttonMove->setDuration(350);
    m_buttonMove->setStartValue(ui->phase_pBtn->geometry());
    const int labelColumn = ui->phase_newOffset_label->x();
    m_buttonMove->setEndValue(ui->phase_pBtn->geometry().translated(labelColumn - ui->phase_pBtn->x(), 0));
    m_buttonMove->start();
    m_fade->stop();
    m_fade->setDuration(600);
    m_fade->setStartValue(0.1);
    m_fade->setEndValue(1.0);
    m_fade->setEasingCurve(QEasingCurve::InQuad);
    m_fade->start();
    ui->phase_lbl->show();
}

void OffsetPage::hideExplanation()
{
    m_fade->stop();
    m_fade->setDuration(300);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setEasingCurve(QEasingCurve::Linear);
    m_fade->start();
    m_buttonMove->stop();
    m_buttonMove->setDuration(400);
    m_buttonMove->setStartValue(ui->phase_pBtn->geometry());
    m_buttonMove->setEndValue(ui->phase_pBtn->geometry().translated(m_buttonHomeX - ui->phase_pBtn->x(), 0));
    m_buttonMove->start();
    ui->phase_pBtn->show();
    ui->phase_lbl->hide();
}

void OffsetPage::lockPhase()
{
    ui->phase_btnBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setPhaseEditing(false);
    hideExplanation();
}

void OffsetPage::on_phase_btnBox_accepted()
{
    if (!mayApply())
        return;
    const qint32 value = ui->phase_newOffset_sBox->value();
    const PhaseUnit unit = phaseUnit();
    lockPhase();
    const std::optional<qint32> picoseconds = phaseStepPicoseconds(value, unit);
    if (!picoseconds)
        return;
    // The link times the correction from the moment the device answers
    // command 2, not from now: the command may wait in the queue.
    send(DeviceRequest::with(COMMAND_PHASE_OFFSET, request::PhaseStep{*picoseconds, m_phaseSeconds}));
    ui->phase_newOffset_sBox->setValue(0);
}

void OffsetPage::on_phase_cancel_pBtn_clicked()
{
    ui->phase_newOffset_sBox->setValue(0);
    lockPhase();
}

// --- frequency and drift ---

void OffsetPage::checkEntry(const ValueTab &tab)
{
    if (parseEntry(tab.entry->text()))
        tab.warning->clear();
    else if (!tab.entry->text().isEmpty())
        tab.warning->setText(tr("Incorrect value!"));
}

void OffsetPage::sendEntry(const ValueTab &tab)
{
    const std::optional<double> value = parseEntry(tab.entry->text());
    if (!value)
        return;
    if (!tab.range.accepts(*value)) {
        showControlWarning(this, tr(tab.rangeMessage));
        return;
    }
    if (!mayApply())
        return;
    send(DeviceRequest::with(tab.command, request::Value{*value}));
    tab.current->setText(number(*value));
    tab.entry->clear();
}

void OffsetPage::clearEntry(const ValueTab &tab)
{
    tab.entry->clear();
    tab.warning->clear();
}

void OffsetPage::on_freq_newOffset_line_editingFinished()
{
    checkEntry(m_freq);
}

void OffsetPage::on_drift_newOffset_line_editingFinished()
{
    checkEntry(m_drift);
}

void OffsetPage::on_freq_btnBox_accepted()
{
    sendEntry(m_freq);
}

void OffsetPage::on_drift_btnBox_accepted()
{
    sendEntry(m_drift);
}

void OffsetPage::on_freq_cancel_pBtn_clicked()
{
    clearEntry(m_freq);
}

void OffsetPage::on_drift_cancel_pBtn_clicked()
{
    clearEntry(m_drift);
}

void OffsetPage::translate()
{
    const QString explanation = ui->phase_lbl->text();
    const QString freqWarning = ui->freq_warning_lbl->text();
    const QString driftWarning = ui->drift_warning_lbl->text();
    ui->retranslateUi(this);
    ui->phase_lbl->setText(explanation);
    ui->freq_warning_lbl->setText(freqWarning);
    ui->drift_warning_lbl->setText(driftWarning);
    setPhaseEditing(m_phaseEditing);
}
