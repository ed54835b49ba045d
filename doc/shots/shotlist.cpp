#include "shotlist.h"

#include "aboutdialog.h"
#include "alarmfamily.h"
#include "alarmmonitor.h"
#include "alarmpanel.h"
#include "autoconnectform.h"
#include "logindialog.h"
#include "cloginlockout.h"
#include "connectdialog.h"
#include "graphdialog.h"
#include "helpform.h"
#include "historydialog.h"
#include "mainwindow.h"
#include "paramdialog.h"
#include "serialnumber.h"
#include "station.h"
#include "controlwindow.h"
#include "testmaster.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

QAction *Console::action(const char *objectName) const
{
    return m_window->findChild<QAction *>(QLatin1String(objectName));
}

ControlWindow *Console::control() const
{
    return m_window->findChild<ControlWindow *>();
}

QWidget *Console::controlOnRow(int row) const
{
    ControlWindow *window = control();
    window->myShow();
    window->findChild<QTableWidget *>(QStringLiteral("menu_tabWidget"))->setCurrentCell(row, 0);
    window->on_menu_tabWidget_cellClicked(row);
    return window;
}

template <typename T>
T *Console::topLevel() const
{
    T *first = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget)) {
            if (found->isVisible())
                return found;
            if (!first)
                first = found;
        }
    }
    return first;
}

namespace {

QWidget *controlPage(Console &console, int row)
{
    return console.controlOnRow(row);
}

// A planned smooth correction, so the page shows its preview.
QWidget *smoothCorrection(Console &console)
{
    QWidget *window = console.controlOnRow(ControlWindow::SmoothRow);
    window->findChild<QLineEdit *>(QStringLiteral("sm_freqNewOffset_line"))->setText(QStringLiteral("3e-13"));
    window->findChild<QSpinBox *>(QStringLiteral("sm_numOfControls_sBox"))->setValue(6);
    window->findChild<QPushButton *>(QStringLiteral("sm_apply_pBtn"))->click();
    return window;
}

// The journal page after a download into the console's log folder, with
// its result and "Open".
QWidget *journalDownloaded(Console &console)
{
    QWidget *window = console.controlOnRow(ControlWindow::JournalRow);
    window->findChild<QPushButton *>(QStringLiteral("jour_upload_pBtn"))->click();
    return window;
}

QWidget *autoConnect(Console &console)
{
    AutoConnectForm *form = console.mainWindow()->autoConnectForm();
    form->showCentredOver(console.mainWindow());
    form->upd_status(3, 2);
    return form;
}

// The serial-number dialog, showing the device's number or, `editing`,
// with the field unlocked for a new one.
QWidget *serialNumber(Console &console, bool editing)
{
    auto *dialog = console.mainWindow()->findChild<SerialNumber *>();
    dialog->myShow();
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("pushButton"));
    if (editing && button->text() == SerialNumber::tr("Change"))
        button->click();
    return dialog;
}

// A test run against the simulator: Start with the 50 s period, the picture a
// few seconds after the first switch; the driver stops the run after the
// picture.
QWidget *testMasterRun(Console &console)
{
    auto *tool = console.mainWindow()->findChild<testMaster *>();
    tool->myShow();
    auto *start = tool->findChild<QPushButton *>(QStringLiteral("startStop_pBtn"));
    if (start->text() == testMaster::tr("Start"))
        start->click();
    return tool;
}

// The history window on the last 24 hours of data files (made up by the
// driver before the console started, see shots.cpp), on one of its tabs.
QWidget *history(Console &console, int tab)
{
    console.action("actionHistory")->trigger();
    auto *window = console.topLevel<HistoryDialog>();
    window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    return window;
}

// The user guide, on its page about the main window once the contents have
// loaded, as if the operator had chosen it in the contents tree.
QWidget *helpOnMainWindowPage(Console &console)
{
    console.action("actionStructure")->trigger();
    auto *help = console.topLevel<HelpForm>();
    QTimer::singleShot(1500, help, [help] {
        const QModelIndex entry = help->entryForPage(QStringLiteral("main-window.html"));
        help->selectEntry(entry);
        emit help->helpIndexClick(entry);
    });
    return help;
}

// The alarm panel with two alarms as the station reports them: a parameter
// log that cannot be written (acknowledged, so listed and marked) and a
// journal download that missed records.
QWidget *alarmPanel(Console &console)
{
    AlarmMonitor *monitor = console.mainWindow()->station()->alarms();
    monitor->takeFileFailing(AlarmRule::ParameterLogWrite, true);
    monitor->acknowledge(QStringLiteral("parameter_log_write"), 0);
    monitor->takeJournalFinished(false, 12);
    AlarmPanel *panel = console.mainWindow()->alarms()->panel();
    panel->myShow();
    return panel;
}

QWidget *login(Console &)
{
    static LoginDialog *dialog = nullptr;
    if (!dialog)
        dialog = new LoginDialog(CLoginLockout::maxAttempts);
    dialog->setRemainingAttempts(CLoginLockout::maxAttempts);
    dialog->show();
    return dialog;
}

} // namespace

const std::vector<Shot> &shotList()
{
    static const std::vector<Shot> shots = {
        {QStringLiteral("main-window"), 500, [](Console &c) -> QWidget * { return c.mainWindow(); }},
        {QStringLiteral("connect-dialog"), 300,
         [](Console &c) -> QWidget * {
             c.action("actionConnect")->trigger();
             return c.mainWindow()->connectDialog();
         }},
        {QStringLiteral("autoconnect"), 300, autoConnect},
        {QStringLiteral("control-mode"), 1500, [](Console &c) { return controlPage(c, ControlWindow::ModeRow); }},
        {QStringLiteral("control-offset"), 1500, [](Console &c) { return controlPage(c, ControlWindow::OffsetRow); }},
        {QStringLiteral("control-smooth"), 1500, smoothCorrection},
        {QStringLiteral("control-rfdeg"), 1500, [](Console &c) { return controlPage(c, ControlWindow::FreqDiffRow); }},
        {QStringLiteral("control-1pps"), 1500, [](Console &c) { return controlPage(c, ControlWindow::PpsRow); }},
        {QStringLiteral("control-datetime"), 1500, [](Console &c) { return controlPage(c, ControlWindow::DateTimeRow); }},
        {QStringLiteral("control-qualification"), 1000,
         [](Console &c) { return controlPage(c, ControlWindow::QualificationRow); }},
        {QStringLiteral("control-journal"), 3000, journalDownloaded},
        {QStringLiteral("control-ave"), 1500, [](Console &c) { return controlPage(c, ControlWindow::AveRow); }},
        {QStringLiteral("control-pid"), 1500, [](Console &c) { return controlPage(c, ControlWindow::PidRow); }},
        {QStringLiteral("about-device"), 500,
         [](Console &c) -> QWidget * {
             c.action("actionAbout")->trigger();
             return c.mainWindow()->about();
         }},
        {QStringLiteral("about-program"), 500,
         [](Console &c) -> QWidget * {
             c.action("actionAbout_program")->trigger();
             return c.mainWindow()->about();
         }},
        {QStringLiteral("login"), 300, login},
        {QStringLiteral("alarms"), 500, alarmPanel},
        {QStringLiteral("fll-state"), 2000,
         [](Console &c) -> QWidget * {
             c.action("actionParam")->trigger();
             return c.mainWindow()->findChild<paramDialog *>();
         }},
        {QStringLiteral("serial-number"), 300, [](Console &c) { return serialNumber(c, false); }},
        {QStringLiteral("serial-number-edit"), 300, [](Console &c) { return serialNumber(c, true); }},
        {QStringLiteral("history"), 6000, [](Console &c) { return history(c, 0); }},
        {QStringLiteral("stability"), 8000, [](Console &c) { return history(c, 1); }},
        {QStringLiteral("help"), 3500, helpOnMainWindowPage},
        // The graph window samples from the start, shown or not: late in the
        // list, the plots have a minute of samples.
        {QStringLiteral("graphs"), 15000,
         [](Console &c) -> QWidget * {
             c.action("actionGraph")->trigger();
             return c.topLevel<graphDialog>();
         }},
        // Last: the run locks the console's control entries.
        {QStringLiteral("test-master"), 7000, testMasterRun},
    };
    return shots;
}
