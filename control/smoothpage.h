#pragma once

// "Smooth correction": plans a move of the device's output frequency offset
// to a new value in N equally spaced corrections while a phase change is
// accumulated, previews the planned offsets, and hands the plan to the device
// link, which runs the corrections and reports each iteration.

#include "controlpage.h"

#include <QPointF>
#include <QVector>

namespace Ui {
class SCONTROL_command;
}

class SmoothPage : public ControlPage
{
    Q_OBJECT

public:
    explicit SmoothPage(const PageContext &context, QWidget *parent = nullptr);
    ~SmoothPage() override;

    // A run was started and the link has not reported it finished.
    bool isRunning() const { return m_running; }
    // The preview's points: times and offsets.
    QVector<QPointF> previewPoints() const;

signals:
    void set_newFreqOffsetCurValue(double offset);

public slots:
    void set_smartControl_curValues(float offset, float drift);
    void updateSmartControlIteration(int currentIter);
    void smartControlIsFinished();
    void translate();

private slots:
    void on_sm_freqNewOffset_line_editingFinished();
    void on_sm_apply_pBtn_clicked();
    void on_ok_pBtn_clicked();
    void on_cancel_pBtn_clicked();
    // Any parameter changed: the plan must be calculated again.
    void parameterChanged();

private:
    double phaseSeconds() const;
    void setUpPlot();
    void labelAxes();

    Ui::SCONTROL_command *ui;
    bool m_running = false;
    // The device's offset has arrived (an adjustment record); the plan starts
    // from it, so OK waits for it.
    bool m_offsetKnown = false;
};
