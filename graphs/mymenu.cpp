#include "mymenu.h"

#include "graphslog.h"

MyMenu::MyMenu(QWidget *parent) : QMenu(parent)
{
    connect(this, &QMenu::triggered, this, &MyMenu::actionCheckStatus_changed);
}

void MyMenu::setNames(const QStringList &names)
{
    clear();
    for (const QString &name : names)
        addAction(name)->setCheckable(true);
    addAction(tr("Uncheck all"));
}

void MyMenu::setChecked(const QStringList &names)
{
    for (QAction *action : graphActions())
        action->setChecked(names.contains(action->text()));
    nameLastAction();
}

void MyMenu::setCheckedFlags(const QList<bool> &flags)
{
    const QList<QAction *> graphs = graphActions();
    for (int i = 0; i < graphs.size(); ++i)
        graphs.at(i)->setChecked(flags.value(i));
    nameLastAction();
}

QList<bool> MyMenu::checkedFlags() const
{
    QList<bool> flags;
    for (const QAction *action : graphActions())
        flags << action->isChecked();
    return flags;
}

QList<QAction *> MyMenu::graphActions() const
{
    QList<QAction *> all = actions();
    if (!all.isEmpty())
        all.removeLast();
    return all;
}

QStringList MyMenu::checkedNames() const
{
    QStringList names;
    for (const QAction *action : graphActions()) {
        if (action->isChecked())
            names << action->text();
    }
    return names;
}

void MyMenu::nameLastAction()
{
    if (actions().isEmpty())
        return;
    const int checked = checkedNames().size();
    if (checked == 0)
        actions().last()->setText(tr("Check all"));
    else if (checked == graphActions().size())
        actions().last()->setText(tr("Uncheck all"));
}

void MyMenu::actionCheckStatus_changed(QAction *action)
{
    show();  // stays open while the user ticks entries

    const QList<QAction *> graphs = graphActions();
    if (action == actions().last()) {
        const bool checkAll = action->text() == tr("Check all");
        if (checkAll || action->text() == tr("Uncheck all")) {
            for (QAction *graph : graphs)
                graph->setChecked(checkAll);
            action->setText(checkAll ? tr("Uncheck all") : tr("Check all"));
        }
    } else {
        qCDebug(lcGraphs) << "graph" << graphs.indexOf(action) << (action->isChecked() ? "shown" : "hidden");
    }

    nameLastAction();
    emit updateVisibility(checkedNames());
}
