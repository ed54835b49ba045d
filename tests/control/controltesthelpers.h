#pragma once

// Helpers shared by the control window's tests: a clock that shows a chosen
// moment, a catcher that answers the message boxes a page opens (and keeps
// what they said), and the time zone every date test runs in.

#include "clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <cstdlib>
#include <ctime>

class FixedClock : public Clock
{
public:
    QDateTime local;
    QDateTime currentLocal() const override { return local; }
    QDateTime currentUtc() const override { return local.toUTC(); }
};

// While it lives, every modal message box is read and closed with its first
// button.
class MessageBoxCatcher
{
public:
    struct Box {
        QString title;
        QString text;
        int buttonCount = 0;
    };

    MessageBoxCatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes.append({box->windowTitle(), box->text(), int(box->buttons().size())});
            box->buttons().first()->click();
        });
        m_timer.start();
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Box &box : boxes)
            all << box.text;
        return all;
    }

    QList<Box> boxes;

private:
    QTimer m_timer;
};

// Dates in the tests are read in a zone with daylight-saving time, whatever
// the machine's own zone is.
inline void useTestTimeZone()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}
