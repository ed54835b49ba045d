#pragma once

// The session's operator: finds the console's windows and widgets by object
// name only, clicks and types as a person would, answers the modal dialogs
// that come up, and waits for what the console or the simulator shows.
// Nothing here knows a class of the console beyond the Qt widgets its forms
// are made of.

#include "simprocess.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

class QAction;
class QWidget;

class SessionOperator
{
public:
    // The account the login dialog is answered with.
    struct Account {
        QString name;
        QString password;
    };

    // One line of the message pane.
    struct PaneLine {
        QString text;   // as shown, time stamp included
        QString colour; // #rrggbb
    };

    SessionOperator(QWidget *mainWindow, SimProcess &sim, const Account &account);

    QWidget *mainWindow() const { return m_main; }

    // A window or a page by its object name: a child of the main window or a
    // top-level window of its own (a visible one first). Null when none.
    QWidget *find(const QString &name) const;
    // A widget `name` inside the window or page `scope`.
    QWidget *in(const QString &scope, const QString &name) const;
    template <typename T>
    T *in(const QString &scope, const QString &name) const
    {
        return qobject_cast<T *>(in(scope, name));
    }

    // The operator's actions. A widget that is not there is noted as a
    // problem of the step (see takeProblems()) and the action is skipped.
    void trigger(const QString &action);
    bool actionVisible(const QString &action) const;
    void click(const QString &scope, const QString &button);
    // Clicks the OK button of a button box.
    void accept(const QString &scope, const QString &buttonBox);
    // Types into a line edit as a person would (replacing its text) and
    // leaves it, so the field checks what was typed.
    void type(const QString &scope, const QString &lineEdit, const QString &text);
    void setNumber(const QString &scope, const QString &spinBox, double value);
    void choose(const QString &scope, const QString &comboBox, int index);
    void showTab(const QString &scope, const QString &tabWidget, int index);
    // Clicks a row of a table (the control window's menu).
    void clickRow(const QString &scope, const QString &table, int row);
    void closeWindow(const QString &name);

    // Waits, keeping the console running, until `done` holds; false when the
    // limit passed first.
    static bool waitUntil(const std::function<bool()> &done, int limitMs);

    QVector<SimProcess::LoggedFrame> frames() const { return m_sim.loggedFrames(); }
    QVector<PaneLine> paneLines() const;
    QString windowTitle() const;

    // What came up modally and was answered ("title: text"), in order.
    QStringList takeDialogs();
    // Something that kept a step from being done as written (a widget that
    // is not there, a state the step did not expect); takeProblems() hands
    // them over.
    void problem(const QString &text);
    QStringList takeProblems();

private:
    void answerModalDialog();

    QWidget *m_main;
    SimProcess &m_sim;
    Account m_account;
    QTimer m_modalWatch;
    QStringList m_dialogs;
    QStringList m_problems;
};
