#pragma once

// The main window and the console's composition root: over the console's
// core (ConsoleCore: the configuration, the folders, the station), it shows
// the device state (the status
// display and the message pane, mainview/), and builds each family of windows
// over the core (control, graphs, history, FLL and serial number,
// test-master, help, login). At exit it closes them, stops the link and
// writes the configuration back, each family its own part.

#include "clock.h"
#include "configfile.h"
#include "consolecore.h"

#include <QList>
#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}
class AlarmFamily;
class AutoConnectForm;
class aboutDialog;
class ConnectDialog;
class ControlFamily;
class DeviceLink;
class DeviceState;
class FllFamily;
class GraphFamily;
class HelpFamily;
class HistoryFamily;
class LoginFamily;
class MessagePane;
class QThread;
class QTranslator;
class Station;
class StatusDisplay;
class TestMasterBar;
class TestMasterFamily;
class WindowFamily;
struct LinkOutcome;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Over `core`, which the caller keeps; without one the window makes its
    // own from the default configuration file.
    explicit MainWindow(ConsoleCore *core = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    Station *station() const { return m_station; }
    DeviceLink *deviceLink() const;
    QThread *deviceLinkThread() const;
    const DeviceState &deviceState() const;
    ConnectDialog *connectDialog() const { return m_connectDialog; }
    AutoConnectForm *autoConnectForm() const { return m_autoConnectForm; }
    aboutDialog *about() const { return m_about.get(); }
    StatusDisplay *statusDisplay() const { return m_status; }
    AlarmFamily *alarms() const { return m_alarms; }
    const ConfigValues &config() const { return m_config; }
    bool englishChecked() const;
    bool developerMode() const;

    // Handlers of the device link's notifications (GUI thread).
    void on_connected();
    void on_noConnection();
    void pausedConnection();
    void on_windowInfo(const QString &text, const QString &colour);
    void on_debugInfo(const QString &text, const QString &colour);
    void on_setWinTitle(const QString &device);

    // Closes the console without asking anything (a termination request):
    // a test-master run still going on is stopped and the log says so.
    void closeWithoutQuestions();

    // Logs.
    void appendMessageLog(const QString &text);
    void writeCurrentInfo_file();

signals:
    void stopProc();
    void translate();

public slots:
    void showDebugWindow(bool on);
    // Language, factory reset, support (mainwindow_menus.cpp,
    // mainwindow_language.cpp).
    void translateThis(bool checked);
    void retranslate();
    void resetToDefaultSettings();
    void on_support();
    // The test-master lock: the control entries, the Settings menu and the
    // Control button are disabled while a test runs.
    void testMasterStatChanged(bool on);

private slots:
    // A channel name edited: every window names the channel anew.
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
    // The families of windows, each over the station.
    void createWindowFamilies();
    bool droppedWhileTesting(const LinkOutcome &outcome) const;
    QStringList channelNames() const;
    void publishChannelNames();
    // The line of a test-master run and the questions before developer mode
    // or the console ends one (mainwindow_testmaster.cpp).
    void createTestMasterBar();
    int testMasterRowHeight() const;
    // The window's height for the message pane (shown or not) and the line of
    // a test-master run.
    void fitHeight();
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
    void openSupportPage(const QString &address);
    void startJobs();
    void stopDeviceLink();
    void writeConfigBack();
    QString baseTitle() const;

    Ui::MainWindow *ui;
    ConsoleCore *m_core;
    ConfigValues &m_config;
    const Clock &m_clock;
    QTranslator *m_translator = nullptr;
    Station *m_station = nullptr;
    StatusDisplay *m_status = nullptr;
    MessagePane *m_pane = nullptr;
    ConnectDialog *m_connectDialog = nullptr;
    AutoConnectForm *m_autoConnectForm = nullptr;
    std::unique_ptr<aboutDialog> m_about;
    LoginFamily *m_login = nullptr;
    ControlFamily *m_control = nullptr;
    FllFamily *m_fll = nullptr;
    GraphFamily *m_graphs = nullptr;
    HistoryFamily *m_history = nullptr;
    TestMasterFamily *m_testMaster = nullptr;
    TestMasterBar *m_testMasterBar = nullptr;
    HelpFamily *m_help = nullptr;
    AlarmFamily *m_alarms = nullptr;
    // Every family, in the order they are built, closed and stored.
    QList<WindowFamily *> m_families;
    QTranslator *m_qtTranslator = nullptr;  // the library's own texts (standard buttons, dialogs)
    QString m_titleDevice;                  // the port entry shown in the title once connected
    bool m_closingUnasked = false;          // closeWithoutQuestions() is closing the console
};
