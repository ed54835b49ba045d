#include "controlpage.h"

#include "clock.h"
#include "controlmessage.h"
#include "valuerange.h"

ControlPage::ControlPage(const PageContext &context, QWidget *parent) : QWidget(parent), m_context(context) {}

const Clock &ControlPage::clock() const
{
    static const Clock systemClock;
    return m_context.clock ? *m_context.clock : systemClock;
}

bool ControlPage::mayCommand(QWidget *parent, const DeviceCommands &commands)
{
    if (commands.isLinkUp())
        return true;
    showControlWarning(parent, tr("No connection to the device: nothing was sent."));
    return false;
}

bool ControlPage::mayApply() const
{
    return mayCommand(const_cast<ControlPage *>(this), m_context.commands);
}

bool ControlPage::mayApply(bool deviceValuesRead) const
{
    if (!mayApply())
        return false;
    if (deviceValuesRead)
        return true;
    showControlWarning(const_cast<ControlPage *>(this),
                       tr("The device's values have not been read yet: nothing was sent."));
    return false;
}

QString ControlPage::entryWarning(const QString &text, const std::function<bool(double)> &accepts)
{
    if (text.trimmed().isEmpty())
        return QString();
    const std::optional<double> value = parseEntry(text);
    if (!value)
        return tr("Incorrect value!");
    return accepts(*value) ? QStringLiteral("") : tr("Out of range!");
}

std::optional<double> ControlPage::valueAtOk(const QString &text, const std::function<bool(double)> &accepts,
                                             const QString &rangeMessage) const
{
    auto *self = const_cast<ControlPage *>(this);
    if (text.trimmed().isEmpty()) {
        showControlWarning(self, tr("No value entered: nothing was sent."));
        return std::nullopt;
    }
    const std::optional<double> value = parseEntry(text);
    if (!value) {
        showControlWarning(self, tr("Incorrect value: nothing was sent."));
        return std::nullopt;
    }
    if (!accepts(*value)) {
        showControlWarning(self, rangeMessage);
        return std::nullopt;
    }
    return value;
}
