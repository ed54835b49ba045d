#pragma once

// Helpers shared by the control window's tests: a clock that shows a chosen
// moment, what a page is built on with its requests kept, a catcher that
// answers the message boxes a page opens (and keeps what they said), the
// answer to a question by its button, and the time zone every date test runs
// in.

#include "clock.h"
#include "controlpage.h"
#include "devicestate.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <ctime>

class FixedClock : public Clock
{
public:
    QDateTime local;
    QDateTime currentLocal() const override { return local; }
    QDateTime currentUtc() const override { return local.toUTC(); }
};

// What a page is built on: a device-state model the test feeds, and a link
// that keeps the requests it is given, up or down as the test says.
struct PageBench {
    DeviceState state;
    QList<DeviceRequest> sent;
    bool linkUp = true;
    int steeringStops = 0;

    PageContext context(const Clock *clock = nullptr)
    {
        PageContext c;
        c.state = &state;
        c.clock = clock;
        c.commands.linkUp = [this] { return linkUp; };
        c.commands.submit = [this](const DeviceRequest &r) { sent.append(r); };
        c.commands.submitOnce = [this](const DeviceRequest &r) {
            sent.append(r);
            return true;
        };
        c.commands.stopSteering = [this] { ++steeringStops; };
        return c;
    }
    // The command numbers sent, in order.
    QList<int> commands() const
    {
        QList<int> numbers;
        for (const DeviceRequest &r : sent)
            numbers.append(r.command);
        return numbers;
    }
    // The last request of a command; a plain one when none went out.
    DeviceRequest last(DeviceCommand command) const
    {
        for (int i = sent.size() - 1; i >= 0; --i) {
            if (sent.at(i).command == command)
                return sent.at(i);
        }
        return DeviceRequest::plain(command);
    }
};

// The device as the status records tell it, fed to the model: per channel
// the DETECT word and the state code (0 none, 1 present, 3 reference, 5
// qualifying, 11..16 back-up) with its priority, and the mode ('1'
// averaging, '2' switching) and synchronisation of the device.
inline void reportDevice(DeviceState &state, char mode, qint16 sync, const QVector<int> &detect,
                         const QVector<int> &codes, const QVector<int> &priorities = {1, 2, 3, 4})
{
    DETECT d;
    ADJ_CMD_STATE c;
    c.syncState = sync;
    c.modeFlags = mode == '2' ? 0x1000 : 0;
    for (int i = 0; i < 4; ++i) {
        d.detect[i] = qint16(detect.value(i));
        const int code = codes.value(i);
        const bool inGroup = code == 3 || code >= 11;
        const int role = code >= 11 ? code - 10 : 0;
        c.chanStatus[i] = quint16((inGroup ? 1 : 0) | (priorities.value(i) & 7) << 1 | role << 4);
        c.chanFlag[i] = code == 5 ? 1 : 0;
    }
    state.takeDetect(d);
    state.takeCmdState(c);
}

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

// Types into a number, date or time field as the operator does: what it
// showed selected and replaced key by key (an empty text deletes it), then
// Enter. The field's validator sees every keystroke.
inline void typeInto(QAbstractSpinBox *field, const QString &text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Does `act`, which asks a question in a modal message box, and answers it
// with the button whose text is `answer`. Returns the question, empty when
// none came.
inline QString answering(const QString &answer, const std::function<void()> &act)
{
    QString asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
    poll.start(5);
    act();
    return asked;
}

// Dates in the tests are read in a zone with daylight-saving time, whatever
// the machine's own zone is.
inline void useTestTimeZone()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}
