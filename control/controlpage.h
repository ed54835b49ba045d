#pragma once

// What every page of the control window shares: the device's state it shows
// (read from the model, never written), the way it gives the device commands,
// and the rule that OK sends nothing while the link is down or while the
// device's values that the page's fields start from have not been read yet;
// the operator is told why.

#include "devicecommands.h"

#include <QWidget>
#include <functional>
#include <optional>

class Clock;
class DeviceState;

// What a page is built on.
struct PageContext {
    DeviceCommands commands;
    const DeviceState *state = nullptr;  // the device-state model
    const Clock *clock = nullptr;        // the computer clock (the real one when null)
};

class ControlPage : public QWidget
{
    Q_OBJECT

public:
    ControlPage(const PageContext &context, QWidget *parent = nullptr);

    const DeviceCommands &commands() const { return m_context.commands; }
    const DeviceState &state() const { return *m_context.state; }
    const Clock &clock() const;

    // True while the link is up; otherwise a message box over `parent` says
    // that nothing was sent. Every window that commands the device asks this
    // before it sends and before it changes what it shows.
    static bool mayCommand(QWidget *parent, const DeviceCommands &commands);

    // The warning a number field shows when the operator leaves it:
    // "Incorrect value!" for a text that is no number, "Out of range!" for a
    // number outside what `accepts` takes, nothing for a good one. A null
    // string for an empty field: its warning stays as it was.
    static QString entryWarning(const QString &text, const std::function<bool(double)> &accepts);

protected:
    // True when a command may go out now; otherwise a message box says why
    // and the page must send nothing and change nothing it shows.
    bool mayApply() const;
    bool mayApply(bool deviceValuesRead) const;
    // The number a field holds when OK is pressed; none when it holds no
    // value, no number, or one outside what `accepts` takes, and then a
    // message box says why nothing was sent (`rangeMessage` for the last).
    std::optional<double> valueAtOk(const QString &text, const std::function<bool(double)> &accepts,
                                    const QString &rangeMessage) const;
    void send(const DeviceRequest &request) const { m_context.commands.send(request); }
    void send(DeviceCommand command) const { m_context.commands.send(command); }

private:
    PageContext m_context;
};
