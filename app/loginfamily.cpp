#include "loginfamily.h"

#include "apppaths.h"
#include "cauthentication.h"

#include <QAction>

LoginFamily::LoginFamily(const FamilyContext &context, const QString &configPath, const ServiceEntries &entries)
    : WindowFamily(context), m_entries(entries)
{
    // The accounts: admin and sec, the password file, rurodov.
    CAuthentication *login = CAuthentication::instance();
    login->loadAccounts(configPath, AppPaths::passwordFile());
    // The login's lines (account files ignored, digests renewed) go to the
    // pane and the message log.
    connect(login, &CAuthentication::notice, this, &LoginFamily::messageLine, Qt::UniqueConnection);
    setServiceEntriesVisible(false, false);
    connect(m_entries.developerMode, &QAction::triggered, this, &LoginFamily::toggleDeveloperMode);
}

void LoginFamily::setRussian(bool russian)
{
    CAuthentication::instance()->setLanguage(russian ? QLocale::Russian : QLocale::English);
}

void LoginFamily::reportAccountWarnings()
{
    CAuthentication::instance()->reportAccountWarnings();
}

void LoginFamily::setServiceEntriesVisible(bool visible, bool serialNumber)
{
    m_entries.pid->setVisible(visible);
    m_entries.testMaster->setVisible(visible);
    m_entries.reset->setVisible(visible);
    m_entries.serialNumber->setVisible(visible && serialNumber);
}

void LoginFamily::toggleDeveloperMode()
{
    if (m_developerMode) {
        m_developerMode = false;
        setServiceEntriesVisible(false, false);
        translate();
        emit developerModeChanged(false);
        return;
    }
    const int level = CAuthentication::instance()->login();
    if (level == 0)
        return;
    m_developerMode = true;
    // Only the device maker's account (level 2) writes serial numbers.
    setServiceEntriesVisible(true, level == CAuthentication::rurodovLevel);
    translate();
    emit developerModeChanged(true);
}

void LoginFamily::translate()
{
    m_entries.developerMode->setText(m_developerMode ? tr("Leave developer mode") : tr("Developer mode"));
}
