#pragma once

// The visibility menu: one checkable entry per graph, then "Uncheck all"
// (or "Check all" when no graph is checked). It opens again after every
// choice so several graphs can be ticked in one go, and reports the checked
// names after each.

#include <QMenu>
#include <QStringList>

class MyMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MyMenu(QWidget *parent = nullptr);

    // One checkable entry per name, in order, then the last, non-checkable one.
    void setNames(const QStringList &names);
    // Checks the entries whose text is in `names` and unchecks the others.
    void setChecked(const QStringList &names);
    QStringList checkedNames() const;
    // The same by position: one flag per graph entry, true where checked.
    // Entries may share a text (two channels of the same name).
    void setCheckedFlags(const QList<bool> &flags);
    QList<bool> checkedFlags() const;

signals:
    void updateVisibility(QStringList checkedNames);

public slots:
    void actionCheckStatus_changed(QAction *action);

private:
    QList<QAction *> graphActions() const;
    // "Check all" when nothing is checked, "Uncheck all" when everything is.
    void nameLastAction();
};
