#pragma once

// "RFDEG limit": the largest frequency difference between the inputs that the
// device tolerates. The page sends a new limit and has the device's
// parameters read back, which refreshes the current value.

#include "controlpage.h"

namespace Ui {
class FREQDIFFlim_command;
}

class FreqDiffLimitPage : public ControlPage
{
    Q_OBJECT

public:
    explicit FreqDiffLimitPage(const PageContext &context, QWidget *parent = nullptr);
    ~FreqDiffLimitPage() override;

public slots:
    // The device's limit, as command 22 read it.
    void updateCurrentLimit();
    void translate();

private slots:
    void on_fDiffLim_newValue_line_editingFinished();
    void on_fDiffLim_btnBox_accepted();
    void on_cancel_pBtn_clicked();

private:
    Ui::FREQDIFFlim_command *ui;
};
