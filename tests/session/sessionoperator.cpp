#include "sessionoperator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>

namespace {

// How often a wait looks again, and how often a modal dialog is looked for.
constexpr int kPollMs = 50;
constexpr int kModalWatchMs = 20;

} // namespace

SessionOperator::SessionOperator(QWidget *mainWindow, SimProcess &sim, const Account &account)
    : m_main(mainWindow), m_sim(sim), m_account(account)
{
    // A modal dialog runs its own event loop; this timer runs inside it.
    m_modalWatch.setInterval(kModalWatchMs);
    QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { answerModalDialog(); });
    m_modalWatch.start();
}

QWidget *SessionOperator::find(const QString &name) const
{
    if (m_main->objectName() == name)
        return m_main;
    QWidget *hidden = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() != name)
            continue;
        if (top->isVisible())
            return top;
        hidden = hidden ? hidden : top;
    }
    if (QWidget *child = m_main->findChild<QWidget *>(name))
        return child;
    return hidden;
}

QWidget *SessionOperator::in(const QString &scope, const QString &name) const
{
    QWidget *parent = find(scope);
    return parent ? parent->findChild<QWidget *>(name) : nullptr;
}

void SessionOperator::problem(const QString &text)
{
    m_problems << text;
}

void SessionOperator::trigger(const QString &name)
{
    auto *action = m_main->findChild<QAction *>(name);
    if (!action) {
        problem(QStringLiteral("no action %1").arg(name));
        return;
    }
    action->trigger();
}

bool SessionOperator::actionVisible(const QString &name) const
{
    const auto *action = m_main->findChild<QAction *>(name);
    return action && action->isVisible();
}

void SessionOperator::click(const QString &scope, const QString &name)
{
    if (auto *button = in<QAbstractButton>(scope, name))
        button->click();
    else
        problem(QStringLiteral("no button %1 in %2").arg(name, scope));
}

void SessionOperator::accept(const QString &scope, const QString &name)
{
    auto *box = in<QDialogButtonBox>(scope, name);
    QPushButton *ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
    if (ok)
        ok->click();
    else
        problem(QStringLiteral("no OK button in %1 of %2").arg(name, scope));
}

void SessionOperator::type(const QString &scope, const QString &name, const QString &text)
{
    auto *line = in<QLineEdit>(scope, name);
    if (!line) {
        problem(QStringLiteral("no field %1 in %2").arg(name, scope));
        return;
    }
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
    // Leaving the field ends the editing; the field checks its text then.
    QMetaObject::invokeMethod(line, "editingFinished");
}

void SessionOperator::setNumber(const QString &scope, const QString &name, double value)
{
    if (auto *box = in<QSpinBox>(scope, name))
        box->setValue(int(value));
    else if (auto *box = in<QDoubleSpinBox>(scope, name))
        box->setValue(value);
    else
        problem(QStringLiteral("no spin box %1 in %2").arg(name, scope));
}

void SessionOperator::choose(const QString &scope, const QString &name, int index)
{
    auto *box = in<QComboBox>(scope, name);
    if (!box || index >= box->count()) {
        problem(QStringLiteral("no entry %1 in the list %2 of %3").arg(index).arg(name, scope));
        return;
    }
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void SessionOperator::showTab(const QString &scope, const QString &name, int index)
{
    if (auto *tabs = in<QTabWidget>(scope, name))
        tabs->setCurrentIndex(index);
    else
        problem(QStringLiteral("no tabs %1 in %2").arg(name, scope));
}

void SessionOperator::clickRow(const QString &scope, const QString &name, int row)
{
    auto *table = in<QTableWidget>(scope, name);
    if (!table || row >= table->rowCount()) {
        problem(QStringLiteral("no row %1 in %2 of %3").arg(row).arg(name, scope));
        return;
    }
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void SessionOperator::closeWindow(const QString &name)
{
    if (QWidget *window = find(name))
        window->close();
    else
        problem(QStringLiteral("no window %1").arg(name));
}

bool SessionOperator::waitUntil(const std::function<bool()> &done, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(kPollMs);
    }
    // Whatever the console posted before the condition was seen is shown
    // before the next step.
    QCoreApplication::processEvents();
    return true;
}

QVector<SessionOperator::PaneLine> SessionOperator::paneLines() const
{
    QVector<PaneLine> lines;
    const auto *pane = m_main->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
    if (!pane)
        return lines;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        const QTextBlock::iterator first = block.begin();
        const QColor colour = first.atEnd() ? QColor() : first.fragment().charFormat().foreground().color();
        lines.append({block.text(), colour.name()});
    }
    return lines;
}

QString SessionOperator::windowTitle() const
{
    return m_main->windowTitle();
}

void SessionOperator::answerModalDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_dialogs << QStringLiteral("%1: %2").arg(box->windowTitle(), box->text());
        QAbstractButton *answer = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        if (answer)
            answer->click();
        else
            box->reject();
        return;
    }
    auto *user = modal->findChild<QLineEdit *>(QStringLiteral("userName_line"));
    auto *password = modal->findChild<QLineEdit *>(QStringLiteral("password_line"));
    auto *login = modal->findChild<QAbstractButton *>(QStringLiteral("login_pBtn"));
    if (user && password && login && modal->objectName() == QLatin1String("CMainWindow")) {
        // While the password is checked the dialog waits, greyed: it is
        // answered once.
        if (!login->isEnabled())
            return;
        m_dialogs << QStringLiteral("%1: login as %2").arg(modal->windowTitle(), m_account.name);
        user->setText(m_account.name);
        password->setText(m_account.password);
        login->click();
        return;
    }
    // Nothing else is expected: it is said and put away.
    m_dialogs << QStringLiteral("%1: unexpected dialog %2, closed").arg(modal->windowTitle(), modal->objectName());
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

QStringList SessionOperator::takeDialogs()
{
    return std::exchange(m_dialogs, {});
}

QStringList SessionOperator::takeProblems()
{
    return std::exchange(m_problems, {});
}
