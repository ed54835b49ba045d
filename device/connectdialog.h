#pragma once

// "Device connection": the port list, a new scan, a chosen port, pause and
// resume of the connection search, and the start-up scan option.

#include <QDialog>
#include <QStringList>

namespace Ui {
class ConnectDialog;
}

class ConnectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectDialog(QWidget *parent = nullptr);
    ~ConnectDialog() override;

    // The check box and the stored AnalyseAtStart value, set together.
    void setAnalyseAtStart(int value);
    int analyseAtStart() const { return m_analyseAtStart; }

signals:
    void reconnect();
    void connectToSelPort(int index);
    void stopConnecting();

public slots:
    void myShow();
    void translate();
    void on_updPorts(QStringList entries, int index);

private slots:
    void on_upd_Btn_clicked();
    void on_connectBtn_clicked();
    void on_pause_Btn_clicked();
    void on_checkBox_clicked(bool checked);
    void on_closeBtn_clicked();

private:
    // The entry as the port list shows it: a long port path is shortened in
    // its middle so the device's name and number at the end stay readable;
    // the whole entry is the item's tool tip.
    QString shownEntry(const QString &entry) const;
    // The scan and connect buttons; Pause is never greyed.
    void setButtonsEnabled(bool enabled);
    void applyPauseText();
    void searching();

    Ui::ConnectDialog *ui;
    int m_analyseAtStart = 1;
    bool m_paused = false;
};
