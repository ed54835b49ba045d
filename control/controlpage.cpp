#include "controlpage.h"

#include "controlmessage.h"

ControlPage::ControlPage(QWidget *parent) : QWidget(parent) {}

bool ControlPage::mayCommand(QWidget *parent, const LinkAccess &link)
{
    if (link.linkUp())
        return true;
    showControlWarning(parent, tr("No connection to the device: nothing was sent."));
    return false;
}

bool ControlPage::mayApply() const
{
    return mayCommand(const_cast<ControlPage *>(this), m_link);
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
