#include "helphistory.h"

void HelpHistory::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (m_position >= 0 && m_entries.at(m_position) == index)
        return;
    m_entries.append(index);
    m_position = m_entries.size() - 1;
}

QModelIndex HelpHistory::back()
{
    if (!canGoBack())
        return QModelIndex();
    return m_entries.at(--m_position);
}

QModelIndex HelpHistory::forward()
{
    if (!canGoForward())
        return QModelIndex();
    return m_entries.at(++m_position);
}

void HelpHistory::clear()
{
    m_entries.clear();
    m_position = -1;
}
