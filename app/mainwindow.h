#pragma once

// The main window: builds the station core and every window at start-up,
// wires them, shows the device state, and shuts everything down in order.
// The display and the pane live in rurodov/, the core in station/.

#include "clock.h"
#include "configfile.h"
#include "devicecommands.h"
#include "helphistory.h"
#include "linkoutcome.h"

#include <QMainWindow>
#include <QRect>
#include <QUrl>
#include <memory>

namespace Ui {
class MainWindow;
}
class AutoConnectForm;
class aboutDialog;
class Settings;
class graphDialog;
class paramDialog;
class SerialNumber;
class testMaster;
class HistoryDialog;
class HelpForm;
class DeviceLink;
class ConnectDialog;
class DailyJob;
class DeviceState;
class FrequencyModulation;
class MessagePane;
class QThread;
class QTranslator;
class Station;
class StatusDisplay;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Station *station() const { return m_station; }
    DeviceLink *deviceLink() const;
    QThread *deviceLinkThread() const;
    const DeviceState &deviceState() const;
    ConnectDialog *connectDialog() const { return m_connectDialog; }
    AutoConnectForm *autoConnectForm() const { return m_autoConnectForm; }
    aboutDialog *about() const { return m_about.get(); }
    StatusDisplay *statusDisplay() const { return m_status; }
    const ConfigValues &config() const { return m_config; }
    bool englishChecked() const;
    bool developerMode() const { return m_developerMode; }
    DailyJob *dailyJob() const;
    FrequencyModulation *modulation() const;

    // Handlers of the device link's notifications (GUI thread).
    void on_connected();
    void on_noConnection();
    void pausedConnection();
    void on_windowInfo(const QString &text, const QString &colour);
    void on_debugInfo(const QString &text, const QString &colour);
    void on_setWinTitle(const QString &device);

    // Logs.
    void appendMessageLog(const QString &text);
    void writeCurrentInfo_file();

signals:
    void stopProc();
    void translate();
    void smartControlIsFinished();

public slots:
    void showDebugWindow(bool on);
    // Language, developer mode, factory reset, support (mainwindow_menus.cpp,
    // mainwindow_language.cpp).
    void translateThis(bool checked);
    void retranslate();
    void on_developerMode();
    void resetToDefaultSettings();
    void on_support();
    // The periodic jobs (mainwindow_jobs.cpp).
    void loadHistoryAndGetTimeEveryDay();
    void fcode_modulate();
    // The test-master lock: the control entries, the Settings menu and the
    // Control button are disabled while a test runs.
    void testMasterStatChanged(bool on);
    // The user guide (mainwindow_help.cpp): "User guide" opens the help
    // window of the checked language; a page or a contents entry shown in the
    // Russian or the English window; the steps of the shared history.
    void on_actionStructure_triggered();
    void helpURL(const QUrl &url);
    void helpURL_en(const QUrl &url);
    void UrlClicked(const QModelIndex &index);
    void UrlClicked_en(const QModelIndex &index);
    void ShowPrevHelpPage();
    void ShowNextHelpPage();

private slots:
    // A channel name edited: the names go to the test-master tool.
    void on_lineEdit_chan1_editingFinished();
    void on_lineEdit_chan2_editingFinished();
    void on_lineEdit_chan3_editingFinished();
    void on_lineEdit_chan4_editingFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadTranslation(bool russian);
    void createStatusDisplay();
    void createStation();
    void createConnectionWindows();
    void createAboutDialog();
    // The control window and its pages (mainwindow_control.cpp).
    void createControlWindow();
    void closeControlWindow();
    // How every window that commands the device reaches it.
    DeviceCommands deviceCommands() const;
    void storeControlConfig(ConfigValues &config) const;
    // The graph window (mainwindow_graphs.cpp).
    void createGraphWindow();
    void closeGraphWindow();
    void storeGraphConfig(ConfigValues &config) const;
    // The FLL state window and the serial-number dialog (mainwindow_fll.cpp).
    void createFllWindow();
    void createSerialNumberDialog();
    void closeFllWindows();
    void storeFllConfig(ConfigValues &config) const;
    // The test-master tool (mainwindow_testmaster.cpp).
    void createTestMasterWindow();
    void closeTestMasterWindow();
    void storeTestMasterConfig(ConfigValues &config) const;
    bool droppedWhileTesting(const LinkOutcome &outcome) const;
    QStringList channelNames() const;
    void relayChannelNames();
    // The history window (mainwindow_history.cpp).
    void createHistoryWindow();
    void closeHistoryWindow();
    void storeHistoryConfig(ConfigValues &config) const;
    // The help windows (mainwindow_help.cpp).
    void createHelpWindows();
    void closeHelpWindows();
    void showHelpBox(const QString &text, bool atStartUp);
    HelpForm *helpWindow(bool russian) const;
    HelpForm *helpWindowOf(const QModelIndex &index) const;
    // Opens the window of a language, at a page (its file name; the first
    // entry when empty) and with a geometry (kept when null).
    void openHelp(bool russian, const QString &page, const QRect &geometry);
    // After a language switch: an open help window is opened again in the
    // new language, at the same page and place.
    void reopenHelpIn(bool russian);
    void chooseHelpEntry(HelpForm *window, const QModelIndex &index);
    void showHelpHistoryEntry(const QModelIndex &index);
    void updateHelpButtons();
    // The title follows where the link stands (mainwindow_linkstate.cpp).
    void createLinkStateDisplay();
    void showLinkTitle();
    // The port entry of the title, with the device type's name in the
    // interface language.
    QString titleDeviceName() const;
    void wireMenus();
    // mainwindow_language.cpp
    void createLanguageMenu();
    void applyLanguage(bool russian);
    // retranslate() with the control activity that label_control showed in
    // the language being left (0 none, 1 smooth, 2 phase correction).
    void retranslateWith(int controlActivity);
    void rebuildTitle();
    // mainwindow_menus.cpp
    void createServiceMenus();
    void setServiceEntriesVisible(bool visible, bool serialNumber);
    void openSupportPage(const QString &address);
    // mainwindow_jobs.cpp
    void startTimers();
    void stopDeviceLink();
    void writeConfigBack();
    QString baseTitle() const;

    Ui::MainWindow *ui;
    ConfigFile m_configFile;
    ConfigValues m_config;
    Clock m_clock;
    QTranslator *m_translator = nullptr;
    Station *m_station = nullptr;
    StatusDisplay *m_status = nullptr;
    MessagePane *m_pane = nullptr;
    ConnectDialog *m_connectDialog = nullptr;
    AutoConnectForm *m_autoConnectForm = nullptr;
    Settings *m_settings = nullptr;
    graphDialog *m_graphs = nullptr;
    paramDialog *m_fll = nullptr;
    SerialNumber *m_serialNumberDialog = nullptr;
    testMaster *m_testMaster = nullptr;
    bool m_testMasterRunning = false;
    HistoryDialog *m_history = nullptr;
    std::unique_ptr<HelpForm> m_helpRu;
    std::unique_ptr<HelpForm> m_helpEn;
    HelpHistory m_helpHistory;
    std::unique_ptr<aboutDialog> m_about;
    QTranslator *m_qtTranslator = nullptr;  // the library's own texts (standard buttons, dialogs)
    QString m_titleDevice;                  // the port entry shown in the title once connected
    bool m_developerMode = false;
};
