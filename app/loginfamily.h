#pragma once

// The login and developer mode: the accounts read at start-up (the
// configuration's built-in digests and the password file), the login
// dialog's language, its notices for the pane, and developer mode, which a
// login opens and which shows the service entries (the serial number only
// for the maker's account).

#include "windowfamily.h"

class QAction;

// The main window's entries that developer mode shows.
struct ServiceEntries {
    QAction *developerMode = nullptr;  // enters and leaves it
    QAction *pid = nullptr;
    QAction *testMaster = nullptr;
    QAction *reset = nullptr;
    QAction *serialNumber = nullptr;
};

class LoginFamily : public WindowFamily
{
    Q_OBJECT

public:
    LoginFamily(const FamilyContext &context, const QString &configPath, const ServiceEntries &entries);

    bool developerMode() const { return m_developerMode; }
    // The login dialog's texts in the interface language.
    void setRussian(bool russian);
    // The account files' warnings, said now and whenever the login opens.
    void reportAccountWarnings();

    void close() override {}

public slots:
    void translate() override;
    // Developer mode: entered through the login, left at once.
    void toggleDeveloperMode();

signals:
    void developerModeChanged(bool on);
    // A line for the pane and the message log.
    void messageLine(const QString &text, const QString &colour);

private:
    void setServiceEntriesVisible(bool visible, bool serialNumber);

    ServiceEntries m_entries;
    bool m_developerMode = false;
};
