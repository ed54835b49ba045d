#pragma once

// "Test-master": the window of a test-master run (TestMasterRun). The
// operator chooses the two signals, the period and the results folder, and
// starts or stops the run; the window shows how far it is. Closing the window
// while the run goes on asks first: the run stops with it, or the window
// stays.

#include <QDialog>
#include <QString>
#include <QVector>

namespace Ui {
class testMaster;
}
class ChannelNames;
class DeviceState;
class QComboBox;
class TestMasterRun;

class testMaster : public QDialog
{
    Q_OBJECT

public:
    testMaster(TestMasterRun &run, const DeviceState &state, const ChannelNames &names, QWidget *parent = nullptr);
    ~testMaster() override;

    // The folder of the result files; also shown in the folder field.
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    TestMasterRun &run() const { return m_run; }

    // Asks over `parent` whether the running test may stop for what the
    // operator is doing (`why`); "Stop the test" stops it and returns true,
    // "Cancel" returns false. True at once when no test runs.
    static bool mayStop(QWidget *parent, TestMasterRun &run, const QString &why);

public slots:
    void myShow();
    // The channels' names changed: the boxes keep their channels.
    void showChannelNames();
    void translate();
    // Esc and the window's close button: asks first while a test runs.
    void reject() override;

private slots:
    void on_signal1_cBox_activated(int index);
    void on_signal2_cBox_activated(int index);
    void on_browse_pButton_clicked();
    void on_startStop_pBtn_clicked();
    void showProgress();

private:
    void start();
    // Channels (indexes) with a signal.
    QVector<int> availableChannels() const;
    // Refills `box` with the available channels except `except`; `keep`
    // stays current when offered, else the first item.
    void fillBox(QComboBox *box, int except, int keep);
    // The channel (index) chosen in `box`, -1 when empty.
    static int chosenChannel(const QComboBox *box);
    void showRunning(bool running);
    void showFileName();

    Ui::testMaster *ui;
    TestMasterRun &m_run;
    const DeviceState &m_state;
    const ChannelNames &m_names;
    QString m_folder;
    QString m_shownFile;
};
