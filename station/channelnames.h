#pragma once

// The names the operator gave the four input channels (the main window's
// name fields, kept in the configuration). Every window that names a channel
// takes it from here: a name left empty is shown as "Channel n" in the
// interface language, and a long one by its beginning and an ellipsis, so a
// legend, a menu or a table column keeps its width.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

class ChannelNames : public QObject
{
    Q_OBJECT

public:
    static constexpr int Count = 4;
    // Characters of a name shown before the ellipsis.
    static constexpr int ShownLength = 14;

    explicit ChannelNames(QObject *parent = nullptr);

    // The names as the operator typed them (blanks at the ends removed);
    // missing ones are empty. Emits changed() when a name differs.
    void setNames(const QStringList &names);
    QStringList names() const { return m_names; }

    // Channel `index` (0..3) by its full name, "Channel n" when empty: what a
    // result file records.
    QString fullName(int index) const { return fullName(m_names.value(index), index); }
    // The same, cut to ShownLength characters and an ellipsis: what a window
    // shows.
    QString shownName(int index) const { return shownName(m_names.value(index), index); }
    QStringList shownNames() const;

    static QString fullName(const QString &name, int index);
    static QString shownName(const QString &name, int index);

signals:
    void changed();

private:
    QStringList m_names;
};
