#pragma once

// The gate of developer mode: the known accounts, the failed-attempt lock-out,
// the "Remember me" memory and the login dialog's language. One instance per
// process, reached through instance().
//
// Start-up, in this order (the user list then reads admin, sec, the accounts
// of the password file, rurodov):
//
//     CAuthentication *auth = CAuthentication::instance();
//     auth->setBuiltInDigests(config);   // [Access] admin_md5, sec_md5 of zodozTarvo.ini
//     auth->loadUsers(AppDir + "/../config/passwords.ini");
//     auth->addBuiltInRurodov(config);   // [Access] rurodov_md5
//     auth->setLanguage(QLocale::Russian or QLocale::English);
//
// "Developer mode":
//
//     const int level = auth->login();   // 0: nobody logged in
//
// The built-in accounts carry no password in the program: their MD5 digests
// are configuration values. A built-in account whose digest is missing, empty
// or not 32 hex digits cannot log in with any password. admin and sec are
// always the first two accounts, so the password file cannot redefine them.
//
// Nothing of this is written anywhere: the failed-attempt counter and the
// remembered user name and password live in memory until the program ends.

#include "cloginlockout.h"
#include "cuserlist.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <functional>

class CMainWindow;
class QSettings;

class CAuthentication : public QObject
{
    Q_OBJECT

public:
    // UTC now; replaceable so that the lock-out can be driven through time.
    using Clock = std::function<QDateTime()>;

    static constexpr int adminLevel = 1;
    static constexpr int rurodovLevel = 2;
    static constexpr int secLevel = 255;

    // The console's single instance, created on first use and destroyed with
    // the application object.
    static CAuthentication *instance();

    // An independent object with admin and sec (without digests) and the
    // Russian dialog texts loaded. The console uses instance().
    explicit CAuthentication(QObject *parent = nullptr);
    ~CAuthentication() override;

    // Sets the digests of admin and sec from the [Access] group of the
    // configuration file (keys admin_md5, sec_md5).
    void setBuiltInDigests(const QSettings &config);
    // Appends rurodov (level 2) with [Access]/rurodov_md5, unless the
    // password file already defined it. Call after loadUsers().
    void addBuiltInRurodov(const QSettings &config);

    // Appends an account unless its name is already known.
    void addUser(const QString &name, const QString &passwordMd5, int level);
    // Adds the accounts of a password file; see CUserList::loadUsers.
    void loadUsers(const QString &path);
    const QVector<UserEntry> &users() const { return m_users.entries(); }

    // Shows the login dialog modally (or the lock-out message) and returns
    // the access level of the user who logged in, 0 when nobody did. After
    // sec has logged in once, returns 1 at once for the rest of the run.
    int login();

    // Loads the dialog texts for English or Russian (other languages keep
    // the texts loaded) and installs them in the application.
    void setLanguage(QLocale::Language language);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    int currentLevel() const { return m_currentLevel; }
    int failedAttempts() const { return m_lockout.failedAttempts(); }
    bool isPermanentlyUnlocked() const { return m_permanentUnlock; }

private:
    void checkCredentials(CMainWindow *dialog);
    void rememberCredentials(const CMainWindow &dialog);
    void forgetCredentials();

    CUserList m_users;
    CLoginLockout m_lockout;
    Clock m_clock;
    int m_currentLevel = 0;
    bool m_permanentUnlock = false;
    bool m_rememberMe = false;
    QByteArray m_rememberedName;      // UTF-8, memory only
    QByteArray m_rememberedPassword;  // UTF-8, memory only
    QTranslator m_translator;
};
