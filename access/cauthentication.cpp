#include "cauthentication.h"

#include "clockoutmessagebox.h"
#include "cmainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QSettings>

// The catalogues are compiled into this library; make sure the linker keeps them.
static void initAuthenticationResources()
{
    Q_INIT_RESOURCE(authentication);
}

namespace {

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

// A configured digest: 32 hex digits, compared in lower case. Anything else
// leaves the account without a digest, so that no password opens it.
QString configuredDigest(const QSettings &config, const QString &account)
{
    const QString key = QStringLiteral("Access/") + account + QStringLiteral("_md5");
    const QString value = config.value(key).toString().trimmed().toLower();
    static const QRegularExpression md5Hex(QStringLiteral("\\A[0-9a-f]{32}\\z"));
    if (md5Hex.match(value).hasMatch())
        return value;
    qDebug() << "CAuthentication:" << key << "is not set; the account cannot log in";
    return QString();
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
        qDebug() << "CAuthentication: cannot load" << russianCatalogue;
}

CAuthentication::~CAuthentication()
{
    forgetCredentials();
}

void CAuthentication::setBuiltInDigests(const QSettings &config)
{
    // admin and sec are the first two accounts from construction on.
    m_users.find(adminName)->passwordMd5 = configuredDigest(config, adminName).toUtf8();
    m_users.find(secName)->passwordMd5 = configuredDigest(config, secName).toUtf8();
}

void CAuthentication::addBuiltInRurodov(const QSettings &config)
{
    m_users.addUser(rurodovName, configuredDigest(config, rurodovName), rurodovLevel);
}

void CAuthentication::addUser(const QString &name, const QString &passwordMd5, int level)
{
    m_users.addUser(name, passwordMd5, level);
}

void CAuthentication::loadUsers(const QString &path)
{
    m_users.loadUsers(path);
}

int CAuthentication::login()
{
    if (m_permanentUnlock)
        return 1;

    const QDateTime now = m_clock();
    m_lockout.expire(now);
    if (m_lockout.lockedOut()) {
        CLockoutMessageBox message(m_lockout.secondsLeft(now));
        message.exec();
        return 0;
    }

    m_currentLevel = 0;
    CMainWindow dialog(CLoginLockout::maxAttempts);
    dialog.setRemainingAttempts(m_lockout.remainingAttempts());
    if (m_rememberMe) {
        dialog.setRememberChecked(true);
        dialog.setUserName(QString::fromUtf8(m_rememberedName));
        dialog.setPassword(QString::fromUtf8(m_rememberedPassword));
    }
    connect(&dialog, &CMainWindow::clickButtonEnter, this, [this, &dialog] { checkCredentials(&dialog); });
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

void CAuthentication::checkCredentials(CMainWindow *dialog)
{
    if (dialog->userName().isEmpty())
        return;

    if (const UserEntry *entry = m_users.match(dialog->userName(), dialog->password())) {
        m_lockout.recordSuccess();
        m_currentLevel = entry->level;
        dialog->close();
        return;
    }

    dialog->setUserName(QString());
    dialog->setPassword(QString());
    m_lockout.recordFailure(m_clock());
    if (m_lockout.lockedOut())
        dialog->close();
    dialog->setRemainingAttempts(m_lockout.remainingAttempts());
}

void CAuthentication::rememberCredentials(const CMainWindow &dialog)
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
        qDebug() << "CAuthentication: cannot load" << catalogue;

    // Installed once, in front of the other catalogues.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
}
