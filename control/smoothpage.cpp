#include "smoothpage.h"
#include "ui_scontrol_command.h"

#include "commands.h"
#include "controlmessage.h"
#include "devicestate.h"
#include "smoothplan.h"
#include "valuerange.h"


SmoothPage::SmoothPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::SCONTROL_command)
{
    ui->setupUi(this);
    // The device's offset once a record gave it, else none.
    m_offsetKnown = state().outputShown();
    ui->sm_freqCurOffset_line->setText(
        QString::number(m_offsetKnown ? double(state().adjState().Offset) : 0.0, 'g', 6));
    connect(&state(), &DeviceState::outputChanged, this, &SmoothPage::set_smartControl_curValues);
    ui->ok_pBtn->setEnabled(false);
    setUpPlot();

    connect(ui->sm_timeInterval_sBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SmoothPage::parameterChanged);
    connect(ui->sm_numOfControls_sBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SmoothPage::parameterChanged);
    connect(ui->sm_phaseNewOffset_sBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SmoothPage::parameterChanged);
    connect(ui->sm_phase_cBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmoothPage::parameterChanged);
    connect(ui->sm_freqNewOffset_line, &QLineEdit::textEdited, this, &SmoothPage::parameterChanged);
}

SmoothPage::~SmoothPage()
{
    delete ui;
}

void SmoothPage::setUpPlot()
{
    QCustomPlot *plot = ui->sm_widgetPlot;
    plot->addGraph();
    plot->graph(0)->setPen(QPen(Qt::blue));
    plot->xAxis2->setVisible(true);
    plot->xAxis2->setTickLabels(false);
    plot->yAxis2->setVisible(true);
    plot->yAxis2->setTickLabels(false);
    plot->xAxis->setRange(-1, 1);
    plot->yAxis->setRange(0, 1);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    labelAxes();
}

void SmoothPage::labelAxes()
{
    ui->sm_widgetPlot->xAxis->setLabel(tr("time, s"));
    ui->sm_widgetPlot->yAxis->setLabel(tr("freq offset"));
}

QVector<QPointF> SmoothPage::previewPoints() const
{
    QVector<QPointF> points;
    const QSharedPointer<QCPGraphDataContainer> data = ui->sm_widgetPlot->graph(0)->data();
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        points << QPointF(it->key, it->value);
    return points;
}

void SmoothPage::set_smartControl_curValues(float offset, float /*drift*/)
{
    m_offsetKnown = true;
    ui->sm_freqCurOffset_line->setText(QString::number(offset, 'g', 6));
}

void SmoothPage::updateSmartControlIteration(int currentIter)
{
    ui->currentIter_lbl->setText(tr("Iteration: ") + QString::number(currentIter));
}

void SmoothPage::smartControlIsFinished()
{
    ui->ok_pBtn->setEnabled(false);
    ui->cancel_pBtn->setEnabled(false);
    ui->sm_apply_pBtn->setEnabled(true);
    ui->currentIter_lbl->clear();
    m_running = false;
}

void SmoothPage::on_sm_freqNewOffset_line_editingFinished()
{
    const QString text = ui->sm_freqNewOffset_line->text();
    if (parseEntry(text))
        ui->sm_freq_warning_lbl->clear();
    else if (!text.isEmpty())
        ui->sm_freq_warning_lbl->setText(tr("Incorrect value!"));
}

double SmoothPage::phaseSeconds() const
{
    const double unit = ui->sm_phase_cBox->currentIndex() == 0 ? 1e-9 : 1e-12;
    return ui->sm_phaseNewOffset_sBox->value() * unit;
}

void SmoothPage::on_sm_apply_pBtn_clicked()
{
    const std::optional<double> newOffset = parseEntry(ui->sm_freqNewOffset_line->text());
    if (!newOffset)
        return;
    if (!kFrequencyOffsetRange.accepts(*newOffset)) {
        showControlWarning(this, tr("The Frequency offset value range is:\nfrom -1.0e-8 to -1.0e-18, 0, from "
                                    "1.0e-18 to 1.0e-8."));
        return;
    }
    ui->ok_pBtn->setEnabled(true);

    SmoothPlanInput input;
    input.currentOffset = parseEntry(ui->sm_freqCurOffset_line->text()).value_or(0.0);
    input.newOffset = *newOffset;
    input.phase = phaseSeconds();
    input.interval = ui->sm_timeInterval_sBox->value();
    input.count = ui->sm_numOfControls_sBox->value();
    const Staircase steps = offsetStaircase(plannedOffsets(input), input.interval);

    QCustomPlot *plot = ui->sm_widgetPlot;
    plot->graph(0)->setData(steps.times, steps.offsets, true);
    plot->rescaleAxes();
    plot->xAxis->setRange(-1, input.count * input.interval);
    const QCPRange offsets = plot->yAxis->range();
    const double margin = offsets.size() / 10;
    plot->yAxis->setRange(offsets.lower - margin, offsets.upper + margin);
    plot->replot();
}

void SmoothPage::on_ok_pBtn_clicked()
{
    if (!mayApply(m_offsetKnown))
        return;
    const QString text = ui->sm_freqNewOffset_line->text();
    ui->sm_freqCurOffset_line->setText(text);
    const double newOffset = parseEntry(text).value_or(0.0);
    request::Steering steering;
    steering.targetOffset = newOffset;
    steering.phase = phaseSeconds();
    steering.interval = ui->sm_timeInterval_sBox->value();
    steering.steps = ui->sm_numOfControls_sBox->value();

    m_running = true;
    send(DeviceRequest::with(COMMAND_SMART_CONTROL, steering));
    emit set_newFreqOffsetCurValue(newOffset);

    ui->ok_pBtn->setEnabled(false);
    ui->sm_apply_pBtn->setEnabled(false);
    ui->cancel_pBtn->setEnabled(true);
}

void SmoothPage::on_cancel_pBtn_clicked()
{
    ui->ok_pBtn->setEnabled(false);
    ui->sm_apply_pBtn->setEnabled(true);
    // Only a finished run clears the flag: an aborted one is not reported as
    // finished, so every Cancel asks again.
    if (m_running && commands().stopSteering)
        commands().stopSteering();
    ui->currentIter_lbl->clear();
}

void SmoothPage::parameterChanged()
{
    ui->ok_pBtn->setEnabled(false);
}

void SmoothPage::translate()
{
    const QString iteration = ui->currentIter_lbl->text();
    const QString warning = ui->sm_freq_warning_lbl->text();
    ui->retranslateUi(this);
    ui->currentIter_lbl->setText(iteration);
    ui->sm_freq_warning_lbl->setText(warning);
    labelAxes();
    ui->sm_widgetPlot->replot();
}
