#include "cauthentication.h"

#include "clockoutmessagebox.h"
#include "logindialog.h"
#include "digestrenewal.h"
#include "filetrust.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QStringList>
#include <memory>

// The catalogues are compiled into this library; make sure the linker keeps them.
static void initAuthenticationResources()
{
    Q_INIT_RESOURCE(authentication);
}

namespace {

Q_LOGGING_CATEGORY(lcAccess, "quelmar.access", QtInfoMsg)

const QString adminName = QStringLiteral("admin");
const QString secName = QStringLiteral("sec");
const QString rurodovName = QStringLiteral("rurodov");

const QString russianCatalogue = QStringLiteral(":/authentication_ru.qm");
const QString englishCatalogue = QStringLiteral(":/authentication_en.qm");

CAuthentication *theInstance = nullptr;

void destroyInstance()
{
    delete theInstance;
    theInstance = nullptr;
}

// The account's entry as the configuration file gives it: the digest of
// [Access]/<account>_md5 as written (a missing key gives none), and where it
// came from. An unquoted Argon2id string reads as a list split at its
// commas; joined again it is the string as written.
UserEntry configuredEntry(const QSettings &config, const QString &account, int level)
{
    const QString key = account + QStringLiteral("_md5");
    const QVariant value = config.value(QStringLiteral("Access/") + key);
    const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                              : value.toString();
    UserEntry entry{level, account.toUtf8(), text.trimmed().toUtf8(), config.fileName(), key.toUtf8()};
    if (entry.digest.isEmpty())
        qCDebug(lcAccess) << "Access/" + key << "is not set; the account cannot log in";
    return entry;
}

void wipe(QByteArray &secret)
{
    secret.fill('\0');
    secret.clear();
}

} // namespace

CAuthentication *CAuthentication::instance()
{
    if (!theInstance) {
        theInstance = new CAuthentication;
        qAddPostRoutine(destroyInstance);
    }
    return theInstance;
}

CAuthentication::CAuthentication(QObject *parent)
    : QObject(parent)
    , m_clock(&QDateTime::currentDateTimeUtc)
{
    initAuthenticationResources();
    m_users.addUser(adminName, QString(), adminLevel);
    m_users.addUser(secName, QString(), secLevel);
    if (!m_translator.load(russianCatalogue))
        qCDebug(lcAccess) << "cannot load" << russianCatalogue;
    connect(&m_check, &PasswordCheck::finished, this, &CAuthentication::finishCheck);
}

CAuthentication::~CAuthentication()
{
    forgetCredentials();
}

void CAuthentication::loadAccounts(const QString &configPath, const QString &passwordsPath)
{
    m_users.clear();
    m_users.addUser(adminName, QString(), adminLevel);
    m_users.addUser(secName, QString(), secLevel);
    m_warnings.clear();

    // A file is judged before a line of it is read.
    const auto trusted = [this](const QString &path) {
        const FileTrust trust = FileTrust::check(path);
        if (trust.verdict() == FileTrust::Verdict::WritableByOthers)
            m_warnings.append({AccountNotice::WritableByOthers, path, QString(), QString()});
        else if (trust.verdict() == FileTrust::Verdict::OtherOwner)
            m_warnings.append({AccountNotice::OtherOwner, path, QString(), trust.owner()});
        return trust.trusted();
    };
    std::unique_ptr<QSettings> config;
    if (!configPath.isEmpty() && trusted(configPath))
        config = std::make_unique<QSettings>(configPath, QSettings::IniFormat);
    if (config)
        setBuiltInDigests(*config);
    if (!passwordsPath.isEmpty() && trusted(passwordsPath))
        loadUsers(passwordsPath);
    if (config)
        addBuiltInRurodov(*config);

    for (const UserEntry &entry : m_users.entries()) {
        if (!entry.digest.isEmpty() && PasswordDigest::formOf(entry.digest) == PasswordDigest::Form::None)
            m_warnings.append({AccountNotice::UnusableDigest, entry.file, QString::fromUtf8(entry.name), QString()});
    }
}

void CAuthentication::reportAccountWarnings()
{
    for (const AccountNotice &warning : qAsConst(m_warnings))
        say(warning);
}

void CAuthentication::say(const AccountNotice &notice)
{
    emit this->notice(notice.text(), notice.colour());
}

void CAuthentication::setBuiltInDigests(const QSettings &config)
{
    // admin and sec are the first two accounts from construction on.
    *m_users.find(adminName) = configuredEntry(config, adminName, adminLevel);
    *m_users.find(secName) = configuredEntry(config, secName, secLevel);
}

void CAuthentication::addBuiltInRurodov(const QSettings &config)
{
    m_users.addUser(configuredEntry(config, rurodovName, rurodovLevel));
}

void CAuthentication::addUser(const QString &name, const QString &digest, int level)
{
    m_users.addUser(name, digest, level);
}

void CAuthentication::loadUsers(const QString &path)
{
    m_users.loadUsers(path);
}

int CAuthentication::login()
{
    if (m_permanentUnlock)
        return 1;

    reportAccountWarnings();
    const QDateTime now = m_clock();
    m_lockout.expire(now);
    if (m_lockout.lockedOut()) {
        CLockoutMessageBox message(m_lockout.secondsLeft(now));
        message.exec();
        return 0;
    }

    m_currentLevel = 0;
    LoginDialog dialog(CLoginLockout::maxAttempts);
    dialog.setRemainingAttempts(m_lockout.remainingAttempts());
    if (m_rememberMe) {
        dialog.setRememberChecked(true);
        dialog.setUserName(QString::fromUtf8(m_rememberedName));
        dialog.setPassword(QString::fromUtf8(m_rememberedPassword));
    }
    connect(&dialog, &LoginDialog::clickButtonEnter, this, [this, &dialog] { startCheck(&dialog); });
    dialog.exec();

    if (m_currentLevel == secLevel && dialog.userName() == secName) {
        m_permanentUnlock = true;
        m_currentLevel = 1;
        return m_currentLevel;
    }

    m_rememberMe = dialog.isRememberChecked();
    if (m_rememberMe && m_currentLevel != 0)
        rememberCredentials(dialog);
    else
        forgetCredentials();
    return m_currentLevel;
}

void CAuthentication::startCheck(LoginDialog *dialog)
{
    const QString name = dialog->userName();
    if (name.isEmpty() || m_check.isRunning())
        return;
    const UserEntry *entry = m_users.find(name);
    // The answer comes while the dialog's modal loop runs; the dialog cannot
    // be closed before it.
    m_checkDialog = dialog;
    m_checkName = name;
    dialog->setChecking(true);
    m_check.start(entry ? entry->digest : QByteArray(), dialog->password().toUtf8(), m_workFactor);
}

void CAuthentication::finishCheck(const PasswordCheck::Result &result)
{
    LoginDialog *dialog = m_checkDialog;
    m_checkDialog = nullptr;
    if (dialog)
        dialog->setChecking(false);
    UserEntry *entry = m_users.find(m_checkName);
    if (result.matches && entry) {
        m_lockout.recordSuccess();
        m_currentLevel = entry->level;
        if (PasswordDigest::isWeak(entry->digest))
            renewDigest(entry, result.renewed);
        if (dialog)
            dialog->close();
        return;
    }

    m_lockout.recordFailure(m_clock());
    if (!dialog)
        return;
    dialog->setUserName(QString());
    dialog->setPassword(QString());
    if (m_lockout.lockedOut())
        dialog->close();
    dialog->setRemainingAttempts(m_lockout.remainingAttempts());
}

void CAuthentication::renewDigest(UserEntry *entry, const QByteArray &renewed)
{
    if (entry->file.isEmpty())
        return;
    const QString account = QString::fromUtf8(entry->name);
    QString error;
    if (renewed.isEmpty()) {
        error = tr("no new digest could be made");
    } else if (DigestRenewal::renew(*entry, renewed, &error)) {
        entry->digest = renewed;
        say({AccountNotice::Renewed, entry->file, account, QString()});
        return;
    }
    say({AccountNotice::WeakNotRenewed, entry->file, account, error});
}

void CAuthentication::rememberCredentials(const LoginDialog &dialog)
{
    forgetCredentials();
    m_rememberedName = dialog.userName().toUtf8();
    m_rememberedPassword = dialog.password().toUtf8();
}

void CAuthentication::forgetCredentials()
{
    wipe(m_rememberedName);
    wipe(m_rememberedPassword);
}

void CAuthentication::setLanguage(QLocale::Language language)
{
    QString catalogue;
    if (language == QLocale::English)
        catalogue = englishCatalogue;
    else if (language == QLocale::Russian)
        catalogue = russianCatalogue;
    if (!catalogue.isEmpty() && !m_translator.load(catalogue))
        qCDebug(lcAccess) << "cannot load" << catalogue;

    // Installed once, in front of the other catalogues.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
}
