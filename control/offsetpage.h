#pragma once

// "Offset correction": step corrections of the device's output, one tab
// each: a phase step (shown first as the frequency shift and duration it
// produces), a frequency offset and a frequency drift. The page checks the
// entry and gives the device the command with the value shown.

#include "controlpage.h"
#include "phaseexplanation.h"
#include "valuerange.h"

namespace Ui {
class OFFSET_command;
}
class QLabel;
class QLineEdit;
class QPropertyAnimation;

class OffsetPage : public ControlPage
{
    Q_OBJECT

public:
    explicit OffsetPage(const PageContext &context, QWidget *parent = nullptr);
    ~OffsetPage() override;

public slots:
    // Shown from the control window's menu (row 1): the frequency tab.
    void myShow();
    void set_offsetControl_curValues(float offset, float drift);
    void set_newFreqOffsetCurValue(double offset);
    void translate();

private slots:
    void on_phase_pBtn_clicked();
    void on_phase_btnBox_accepted();
    void on_phase_cancel_pBtn_clicked();
    void on_freq_newOffset_line_editingFinished();
    void on_drift_newOffset_line_editingFinished();
    void on_freq_btnBox_accepted();
    void on_drift_btnBox_accepted();
    void on_freq_cancel_pBtn_clicked();
    void on_drift_cancel_pBtn_clicked();

private:
    // The frequency and the drift tab work alike on their own widgets.
    struct ValueTab {
        QLineEdit *current;
        QLineEdit *entry;
        QLabel *warning;
        ValueRange range;
        DeviceCommand command;
        const char *rangeMessage;  // translated in this page's context
    };
    void checkEntry(const ValueTab &tab);
    void sendEntry(const ValueTab &tab);
    void clearEntry(const ValueTab &tab);

    PhaseUnit phaseUnit() const;
    void setPhaseEditing(bool editing);
    // The explanation appears beside the button, which moves aside for it.
    void showExplanation(const QString &text);
    void hideExplanation();
    void lockPhase();

    Ui::OFFSET_command *ui;
    ValueTab m_freq;
    ValueTab m_drift;
    QPropertyAnimation *m_buttonMove;
    QPropertyAnimation *m_fade;
    bool m_phaseEditing = false;
    qint32 m_phaseSeconds = 0;  // duration from the last explanation
    int m_buttonHomeX = 0;      // the phase button's place under the spin box
};
