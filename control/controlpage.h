#pragma once

// What every page of the control window shares: its way to the device link
// (the request lock and the link's state), and the rule that OK sends
// nothing while the link is down or while the device's values that the
// page's fields start from have not been read yet; the operator is told why.

#include "linkaccess.h"

#include <QWidget>

class ControlPage : public QWidget
{
    Q_OBJECT

public:
    explicit ControlPage(QWidget *parent = nullptr);

    void setLinkAccess(const LinkAccess &access) { m_link = access; }
    const LinkAccess &link() const { return m_link; }

    // True while the link is up; otherwise a message box over `parent` says
    // that nothing was sent. Every window that commands the device asks this
    // before it sends and before it changes what it shows.
    static bool mayCommand(QWidget *parent, const LinkAccess &link);

protected:
    // True when a command may go out now; otherwise a message box says why
    // and the page must send nothing and change nothing it shows.
    bool mayApply() const;
    bool mayApply(bool deviceValuesRead) const;

private:
    LinkAccess m_link;
};
