#pragma once

// What a control page needs of the device link besides its request fields:
// the lock under which both threads touch those fields (the link's queue
// lock), and whether the link is up. A command given while the link is down
// is refused at once, never kept for a later connection.

#include <QMutex>
#include <QMutexLocker>
#include <functional>

class LinkAccess
{
public:
    // No lock and a link taken as up: a page on its own, without a device link.
    LinkAccess() = default;
    LinkAccess(QMutex *lock, std::function<bool()> linkUp) : m_lock(lock), m_linkUp(std::move(linkUp)) {}

    // A copy of a request field under the lock.
    template <typename T>
    T read(const T &field) const
    {
        QMutexLocker locker(m_lock);
        return field;
    }
    // Runs `access` (writes, or reads of several fields) under the lock.
    template <typename Access>
    void withLock(Access &&access) const
    {
        QMutexLocker locker(m_lock);
        access();
    }

    bool linkUp() const { return !m_linkUp || m_linkUp(); }

private:
    QMutex *m_lock = nullptr;
    std::function<bool()> m_linkUp;
};
