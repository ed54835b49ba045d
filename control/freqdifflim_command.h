#pragma once

// "RFDEG limit": the largest frequency difference between the inputs that the
// device tolerates. The page sends a new limit and has the device's
// parameters read back, which refreshes the current value.

#include <QWidget>

namespace Ui {
class FREQDIFFlim_command;
}

class FREQDIFFlim_command : public QWidget
{
    Q_OBJECT

public:
    // `currentLimit` is the device's limit as the device link last read it.
    FREQDIFFlim_command(double *newLimit, const float *currentLimit, QWidget *parent = nullptr);
    ~FREQDIFFlim_command() override;

signals:
    void sendCommand(int number);

public slots:
    void updateCurrentLimit();
    void translate();

private slots:
    void on_fDiffLim_newValue_line_editingFinished();
    void on_fDiffLim_btnBox_accepted();
    void on_cancel_pBtn_clicked();

private:
    Ui::FREQDIFFlim_command *ui;
    double *m_newLimit;
    const float *m_currentLimit;
};
