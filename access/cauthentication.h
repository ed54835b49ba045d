#pragma once

// The gate of developer mode: the known accounts, the failed-attempt lock-out,
// the "Remember me" memory and the login dialog's language. One instance per
// process, reached through instance().
//
// Start-up (the user list then reads admin, sec, the accounts of the
// password file, rurodov):
//
//     CAuthentication *auth = CAuthentication::instance();
//     auth->loadAccounts(configPath, AppDir + "/../config/passwords.ini");
//     auth->setLanguage(QLocale::Russian or QLocale::English);
//     connect(auth, &CAuthentication::notice, ...);   // lines for the message pane
//     auth->reportAccountWarnings();
//
// "Developer mode":
//
//     const int level = auth->login();   // 0: nobody logged in
//
// The built-in accounts carry no password in the program: their digests are
// configuration values ([Access] admin_md5, sec_md5, rurodov_md5; the key
// names are kept from when they held MD5 digests). A built-in account whose
// digest is missing or unusable cannot log in with any password. admin and
// sec are always the first two accounts, so the password file cannot
// redefine them. A file that other users can write is not read for accounts.
//
// The password is checked away from the GUI thread; the dialog waits for the
// answer. An account that still has an MD5 digest gets a new one in its file
// when it logs in (see DigestRenewal).
//
// Nothing of a login is written anywhere: the failed-attempt counter and the
// remembered user name and password live in memory until the program ends.

#include "accountnotice.h"
#include "cloginlockout.h"
#include "cuserlist.h"
#include "passwordcheck.h"
#include "passworddigest.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QVector>
#include <functional>

class LoginDialog;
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

    // Forgets the accounts read before and reads them again: admin and sec
    // from the configuration file, the password file, rurodov. A file that
    // other users can write, or that belongs to another user, gives no
    // account; that, and a digest that cannot be used, is kept as a warning.
    void loadAccounts(const QString &configPath, const QString &passwordsPath);
    // Emits the warnings of the last loadAccounts() as notices; login() does
    // it again each time it opens.
    void reportAccountWarnings();
    const QVector<AccountNotice> &accountWarnings() const { return m_warnings; }

    // Sets the digests of admin and sec from the [Access] group of the
    // configuration file (keys admin_md5, sec_md5).
    void setBuiltInDigests(const QSettings &config);
    // Appends rurodov (level 2) with [Access]/rurodov_md5, unless the
    // password file already defined it. Call after loadUsers().
    void addBuiltInRurodov(const QSettings &config);

    // Appends an account unless its name is already known.
    void addUser(const QString &name, const QString &digest, int level);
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
    // The work factor of renewed digests; the console's own unless a test
    // lowers it.
    void setWorkFactor(const PasswordDigest::WorkFactor &work) { m_workFactor = work; }

    int currentLevel() const { return m_currentLevel; }
    int failedAttempts() const { return m_lockout.failedAttempts(); }
    bool isPermanentlyUnlocked() const { return m_permanentUnlock; }

signals:
    // A line for the message pane and the message log; colour "red" or "black".
    void notice(const QString &text, const QString &colour);

private:
    void startCheck(LoginDialog *dialog);
    void finishCheck(const PasswordCheck::Result &result);
    void renewDigest(UserEntry *entry, const QByteArray &renewed);
    void say(const AccountNotice &notice);
    void rememberCredentials(const LoginDialog &dialog);
    void forgetCredentials();

    CUserList m_users;
    CLoginLockout m_lockout;
    PasswordCheck m_check;
    QPointer<LoginDialog> m_checkDialog;  // the dialog waiting for m_check
    QString m_checkName;
    PasswordDigest::WorkFactor m_workFactor = PasswordDigest::WorkFactor::console();
    QVector<AccountNotice> m_warnings;
    Clock m_clock;
    int m_currentLevel = 0;
    bool m_permanentUnlock = false;
    bool m_rememberMe = false;
    QByteArray m_rememberedName;      // UTF-8, memory only
    QByteArray m_rememberedPassword;  // UTF-8, memory only
    QTranslator m_translator;
};
