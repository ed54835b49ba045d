#include "repeatlimiter.h"

#include "clock.h"

#include <algorithm>
#include <utility>

namespace {

QString keyOf(const MessageLine &line)
{
    return line.colour + QLatin1Char('\n') + line.text;
}

} // namespace

QString RepeatLimiter::countText(const QString &text, int count)
{
    return tr("%1 (%2 more in the last minute)").arg(text).arg(count);
}

QList<MessageLine> RepeatLimiter::takeDue()
{
    const QDateTime now = m_clock.currentUtc();
    QList<QPair<QDateTime, MessageLine>> ended;
    for (auto it = m_minutes.begin(); it != m_minutes.end();) {
        Minute &minute = it.value();
        if (minute.end > now) {
            ++it;
            continue;
        }
        if (minute.count == 0) {
            it = m_minutes.erase(it);
            continue;
        }
        MessageLine counted = minute.line;
        counted.text = countText(minute.line.text, minute.count);
        ended.append({minute.end, counted});
        // The next minute starts where this one ended.
        minute.count = 0;
        while (minute.end <= now)
            minute.end = minute.end.addMSecs(WindowMs);
        ++it;
    }
    std::stable_sort(ended.begin(), ended.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<MessageLine> due = std::exchange(m_due, {});
    for (const auto &e : ended)
        due.append(e.second);
    return due;
}

bool RepeatLimiter::admit(const MessageLine &line)
{
    m_due.append(takeDue());
    const QString key = keyOf(line);
    auto it = m_minutes.find(key);
    if (it != m_minutes.end()) {
        ++it->count;
        return false;
    }
    m_minutes.insert(key, Minute{line, m_clock.currentUtc().addMSecs(WindowMs), 0});
    return true;
}

qint64 RepeatLimiter::msToNextDue() const
{
    if (!m_due.isEmpty())
        return 0;
    qint64 next = -1;
    const QDateTime now = m_clock.currentUtc();
    for (const Minute &minute : m_minutes) {
        const qint64 ms = qMax<qint64>(0, now.msecsTo(minute.end));
        if (next < 0 || ms < next)
            next = ms;
    }
    return next;
}
