#include "shotlist.h"

#include "aboutdialog.h"
#include "autoconnectform.h"
#include "cmainwindow.h"
#include "cloginlockout.h"
#include "connectdialog.h"
#include "graphdialog.h"
#include "mainwindow.h"
#include "settings.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

QAction *Console::action(const char *objectName) const
{
    return m_window->findChild<QAction *>(QLatin1String(objectName));
}

Settings *Console::control() const
{
    return m_window->findChild<Settings *>();
}

QWidget *Console::controlOnRow(int row) const
{
    Settings *window = control();
    window->myShow();
    window->findChild<QTableWidget *>(QStringLiteral("menu_tabWidget"))->setCurrentCell(row, 0);
    window->on_menu_tabWidget_cellClicked(row);
    return window;
}

template <typename T>
T *Console::topLevel() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    }
    return nullptr;
}

namespace {

QWidget *controlPage(Console &console, int row)
{
    return console.controlOnRow(row);
}

// A planned smooth correction, so the page shows its preview.
QWidget *smoothCorrection(Console &console)
{
    QWidget *window = console.controlOnRow(Settings::SmoothRow);
    window->findChild<QLineEdit *>(QStringLiteral("sm_freqNewOffset_line"))->setText(QStringLiteral("3e-13"));
    window->findChild<QSpinBox *>(QStringLiteral("sm_numOfControls_sBox"))->setValue(6);
    window->findChild<QPushButton *>(QStringLiteral("sm_apply_pBtn"))->click();
    return window;
}

QWidget *autoConnect(Console &console)
{
    AutoConnectForm *form = console.mainWindow()->autoConnectForm();
    form->showCentredOver(console.mainWindow());
    form->upd_status(3, 2);
    return form;
}

QWidget *login(Console &)
{
    static CMainWindow *dialog = nullptr;
    if (!dialog)
        dialog = new CMainWindow(CLoginLockout::maxAttempts);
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
        {QStringLiteral("control-mode"), 1500, [](Console &c) { return controlPage(c, Settings::ModeRow); }},
        {QStringLiteral("control-offset"), 1500, [](Console &c) { return controlPage(c, Settings::OffsetRow); }},
        {QStringLiteral("control-smooth"), 1500, smoothCorrection},
        {QStringLiteral("control-rfdeg"), 1500, [](Console &c) { return controlPage(c, Settings::FreqDiffRow); }},
        {QStringLiteral("control-1pps"), 1500, [](Console &c) { return controlPage(c, Settings::PpsRow); }},
        {QStringLiteral("control-datetime"), 1500, [](Console &c) { return controlPage(c, Settings::DateTimeRow); }},
        {QStringLiteral("control-qualification"), 1000,
         [](Console &c) { return controlPage(c, Settings::QualificationRow); }},
        {QStringLiteral("control-journal"), 1000, [](Console &c) { return controlPage(c, Settings::JournalRow); }},
        {QStringLiteral("control-ave"), 1500, [](Console &c) { return controlPage(c, Settings::AveRow); }},
        {QStringLiteral("control-pid"), 1500, [](Console &c) { return controlPage(c, Settings::PidRow); }},
        {QStringLiteral("graphs"), 15000,
         [](Console &c) -> QWidget * {
             c.action("actionGraph")->trigger();
             return c.topLevel<graphDialog>();
         }},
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
    };
    return shots;
}
