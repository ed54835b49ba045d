#pragma once

// The navigation history of the user guide, shared by the Russian and the
// English help window: the contents entries shown, in order, and the position
// of the one on screen (-1 while the history is empty).

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>

class HelpHistory
{
public:
    // A contents entry was chosen: it is appended at the end (and becomes the
    // current one) unless it is the entry at the current position. After going
    // back, a new entry goes behind the entries that were ahead.
    void choose(const QModelIndex &index);
    // One step back or forward: the entry to show, or an invalid index when
    // there is no step to take.
    QModelIndex back();
    QModelIndex forward();
    void clear();

    bool canGoBack() const { return m_position >= 1; }
    bool canGoForward() const { return m_position >= 0 && m_position < m_entries.size() - 1; }
    int position() const { return m_position; }
    int size() const { return m_entries.size(); }
    QModelIndex at(int i) const { return m_entries.value(i); }

private:
    QList<QPersistentModelIndex> m_entries;
    int m_position = -1;
};
