#pragma once

// The main window: builds every window and the device link at start-up, wires
// them, shows the device state, keeps the logs, and shuts everything down in
// order. The display, pane and log logic live in rurodov/.

#include "clock.h"
#include "configfile.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}
class AutoConnectForm;
class aboutDialog;
class Settings;
class graphDialog;
class COMThread;
class ConnectDialog;
class MessageLog;
class MessagePane;
class ParameterLog;
class QThread;
class QTimer;
class QTranslator;
class StatusDisplay;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    COMThread *comThread() const { return m_link; }
    QThread *comThreadHost() const { return m_linkThread; }
    ConnectDialog *connectDialog() const { return m_connectDialog; }
    AutoConnectForm *autoConnectForm() const { return m_autoConnectForm; }
    aboutDialog *about() const { return m_about.get(); }
    StatusDisplay *statusDisplay() const { return m_status; }
    const ConfigValues &config() const { return m_config; }
    bool englishChecked() const;

    // Handlers of the device link's notifications (GUI thread).
    void on_detectRcvd();
    void on_cmdStateRcvd();
    void on_adjRcvd();
    void on_avarRcvd();
    void on_connected();
    void on_noConnection();
    void pausedConnection();
    void on_windowInfo(const QString &text, const QString &colour);
    void on_debugInfo(const QString &text, const QString &colour);
    void on_setWinTitle(const QString &device);
    void currentOffset_1PPS_isReady();
    // A status read got no reply (mainwindow_linkstate.cpp).
    void on_statusReadFailed();
    void on_linkStateChanged(bool up);

    // Logs.
    void appendMessageLog(const QString &text);
    void writeCurrentInfo_file();

    // Appends a command number to the device link's queue.
    void queueCommand(int number);

signals:
    void stopProc();
    void translate();
    void smartControlIsFinished();

public slots:
    void showDebugWindow(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadTranslation(bool russian);
    void createStatusDisplay();
    void createDeviceLink();
    void createConnectionWindows();
    void createAboutDialog();
    // The control window and its pages (mainwindow_control.cpp).
    void createControlWindow();
    void closeControlWindow();
    void storeControlConfig(ConfigValues &config) const;
    // The graph window (mainwindow_graphs.cpp).
    void createGraphWindow();
    void closeGraphWindow();
    void storeGraphConfig(ConfigValues &config) const;
    // Stale values and the title while the link is down (mainwindow_linkstate.cpp).
    void createLinkStateDisplay();
    void showTitleWithoutDevice();
    void wireMenus();
    void startTimers();
    void setRequestDefaults();
    void stopDeviceLink();
    void writeConfigBack();
    QString baseTitle() const;

    Ui::MainWindow *ui;
    ConfigFile m_configFile;
    ConfigValues m_config;
    Clock m_clock;
    QTranslator *m_translator = nullptr;
    QThread *m_linkThread = nullptr;
    COMThread *m_link = nullptr;
    StatusDisplay *m_status = nullptr;
    MessagePane *m_pane = nullptr;
    std::unique_ptr<MessageLog> m_messageLog;
    std::unique_ptr<ParameterLog> m_parameterLog;
    QTimer *m_parameterTimer = nullptr;
    ConnectDialog *m_connectDialog = nullptr;
    AutoConnectForm *m_autoConnectForm = nullptr;
    Settings *m_settings = nullptr;
    graphDialog *m_graphs = nullptr;
    std::unique_ptr<aboutDialog> m_about;
};
