#pragma once

// "Auto connecting ...": progress of the start-up port scan, with Stop.

#include <QWidget>

namespace Ui {
class AutoConnectForm;
}

class AutoConnectForm : public QWidget
{
    Q_OBJECT

public:
    explicit AutoConnectForm(QWidget *parent = nullptr);
    ~AutoConnectForm() override;

    void setAnalyseAtStart(int value);
    int analyseAtStart() const { return m_analyseAtStart; }
    // Shows the form centred over `over`.
    void showCentredOver(QWidget *over);

signals:
    void stopConnecting();
    void autoStartKey(int value);

public slots:
    void upd_status(int total, int done);
    void on_connect(bool);
    void translate();

private slots:
    void on_pBtnStop_clicked();
    void on_checkBox_clicked();
    void on_pBtnClose_clicked();

private:
    Ui::AutoConnectForm *ui;
    int m_analyseAtStart = 1;
};
