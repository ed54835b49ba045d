// The login as the console runs it: accounts from the configuration and the
// password file in the old (MD5) and the new digest form, files other users
// can write left out, old digests renewed in their file, the lock-out driven
// through a test clock, "Remember me", the permanent sec unlock and the
// dialog's language. Each test builds its own CAuthentication, with the
// smallest work factor for renewed digests; the modal windows are worked from
// a timer, the way an operator would.

#include "cauthentication.h"
#include "clockoutmessagebox.h"
#include "logindialog.h"
#include "modalrun.h"
#include "ordinaryuser.h"
#include "passworddigest.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Opens the login the way the console does and hands the modal dialog to `step`; the ModalRun it
// returns carries login()'s level, whether the dialog showed, and the name of any other window
// that came up instead.
ModalRun runLogin(CAuthentication &auth, const std::function<void(LoginDialog *)> &step)
{
    return runModal<LoginDialog>([&auth] { return auth.login(); }, step);
}

// Types and clicks "Login", then waits for the answer as the operator does.
void attempt(LoginDialog *dialog, const QString &name, const QString &password)
{
    dialog->setUserName(name);
    dialog->setPassword(password);
    dialog->findChild<QPushButton *>(QStringLiteral("login_pBtn"))->click();
    // The click may leave a check still running, so the step waits for it to finish before looking
    // at the dialog; a timeout only warns, and the test's own comparisons then fail.
    if (!QTest::qWaitFor([dialog] { return !dialog->isChecking(); }, 10000))
        qWarning("the password check did not answer");
}

// The attempts bar as letters: G gray (an attempt left), W white.
QString cells(const LoginDialog *dialog)
{
    QString pattern;
    // Reads the cells in order: a fresh bar reads GGG, and each failure turns one more cell white
    // from the right (GGW, GWW, WWW), which is what lockout() checks; any other colour shows as
    // '?'.
    for (const QColor &colour : dialog->attemptCellColours())
        pattern += colour == QColor(190, 190, 190) ? QLatin1Char('G')
                 : colour == QColor(Qt::white)     ? QLatin1Char('W')
                                                   : QLatin1Char('?');
    return pattern;
}

QString md5(const QString &password)
{
    // The old form: 32 lowercase hex digits of MD5 over the password's UTF-8 bytes.
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString argon(const QString &password)
{
    // The new form at the smallest work factor, so that building fixtures stays fast.
    return QString::fromLatin1(PasswordDigest::hash(password.toUtf8(), PasswordDigest::WorkFactor::minimum()));
}

// Owner read and write only: the loader drops files that other users can write (see
// filesOthersCanWriteAreIgnored), so every fixture file gets these rights.
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

class TestCAuthentication : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QDateTime m_now;
    // Counts the files written so far, so each fixture gets a fresh path inside the one temporary
    // folder.
    int m_files = 0;

    QString writeConfig(const QMap<QString, QString> &access)
    {
        // The accounts become keys of the [Access] group; sync() writes the file out before its
        // rights are narrowed and its path is handed to the loader.
        const QString path = m_dir.filePath(QStringLiteral("zodozTarvo%1.ini").arg(++m_files));
        QSettings config(path, QSettings::IniFormat);
        config.beginGroup(QStringLiteral("Access"));
        for (auto it = access.cbegin(); it != access.cend(); ++it)
            config.setValue(it.key(), it.value());
        config.endGroup();
        config.sync();
        QFile::setPermissions(path, ownerOnly);
        return path;
    }

    QString defaultConfig()
    {
        // The three built-in accounts, each with the old-form digest of a known password.
        return writeConfig({{"admin_md5", md5("adminpw")},
                            {"sec_md5", md5("secpw")},
                            {"rurodov_md5", md5("rurodovpw")}});
    }

    QString writePasswords(const QByteArray &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("passwords%1.ini").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(text);
        // The bytes are flushed when `file` closes at the end of this function, before the caller
        // loads the path.
        file.setPermissions(ownerOnly);
        return path;
    }

    QString defaultPasswords()
    {
        // One line per case that levels_data() checks: a numeric level, a level that is not a
        // number, no level, a name with no digest, a fourth field, a line that tries to redefine
        // admin, level 255 for an account other than sec, and a new-form digest.
        return writePasswords("7 alice " + md5("alicepw").toLatin1() + "\n"
                              "x bob " + md5("bobpw").toLatin1() + "\n"
                              "carol " + md5("carolpw").toLatin1() + "\n"
                              "dave\n"
                              "4 erin " + md5("erinpw").toLatin1() + " extra\n"
                              "9 admin " + md5("hijack").toLatin1() + "\n"
                              "255 boss " + md5("bosspw").toLatin1() + "\n"
                              "6 frank " + argon("frankpw").toLatin1() + "\n");
    }

    // Start-up as the console does it, with the test clock.
    std::unique_ptr<CAuthentication> makeAuth(const QString &configPath, const QString &passwordsPath)
    {
        auto auth = std::make_unique<CAuthentication>();
        // Accounts are loaded first, then the work factor and clock are set; the clock returns
        // m_now, so a test moves time by changing m_now.
        auth->loadAccounts(configPath, passwordsPath);
        auth->setWorkFactor(PasswordDigest::WorkFactor::minimum());
        auth->setClock([this] { return m_now; });
        return auth;
    }

    std::unique_ptr<CAuthentication> makeAuth() { return makeAuth(defaultConfig(), defaultPasswords()); }

private slots:
    void init()
    {
        // Reset before each test, because the lock-out tests move m_now forward.
        m_now = QDateTime(QDate(2024, 3, 1), QTime(0, 30), Qt::UTC);
    }

    void instanceIsSharedAndStartsWithTheBuiltIns()
    {
        // The shared instance is not one that makeAuth() builds, so the test only checks that the
        // built-ins lead its list: admin at level 1, then sec at 255.
        CAuthentication *auth = CAuthentication::instance();
        QVERIFY(auth);
        QCOMPARE(CAuthentication::instance(), auth);
        QVERIFY(auth->users().size() >= 2);
        QCOMPARE(auth->users().at(0).name, QByteArray("admin"));
        QCOMPARE(auth->users().at(0).level, 1);
        QCOMPARE(auth->users().at(1).name, QByteArray("sec"));
        QCOMPARE(auth->users().at(1).level, 255);
    }

    void userListOrder()
    {
        const QString passwords = writePasswords("9 admin " + md5("x").toLatin1() + "\n"
                                                 "sec " + md5("x").toLatin1() + "\n"
                                                 "5 alice " + md5("alicepw").toLatin1() + "\n");
        auto auth = makeAuth(defaultConfig(), passwords);
        QStringList order;
        for (const UserEntry &e : auth->users())
            order << QString::fromUtf8(e.name) + QLatin1Char('/') + QString::number(e.level);
        // Built-ins admin and sec come first, then the password file's accounts, and the
        // configured rurodov comes last; the file's own admin and sec lines change neither their
        // level nor admin's digest.
        QCOMPARE(order, QStringList({"admin/1", "sec/255", "alice/5", "rurodov/2"}));
        QCOMPARE(auth->users().at(0).digest, md5("adminpw").toLatin1());
        QCOMPARE(auth->users().at(3).digest, md5("rurodovpw").toLatin1());
    }

    void rurodovFromThePasswordFileWins()
    {
        auto auth = makeAuth(defaultConfig(), writePasswords("6 rurodov " + md5("filepw").toLatin1() + "\n"));
        QCOMPARE(auth->users().last().name, QByteArray("rurodov"));
        QCOMPARE(auth->users().last().level, 6);

        // A rurodov line in the password file replaces the configured account: the configured
        // password gives level 0 and the file's password gives the file's level 6.
        int levelFromFile = -1, levelFromConfig = -1;
        // The configured password fails and leaves the dialog open, so the step closes it itself.
        runLogin(*auth, [](LoginDialog *d) { attempt(d, "rurodov", "rurodovpw"); d->close(); });
        levelFromConfig = auth->currentLevel();
        levelFromFile = runLogin(*auth, [](LoginDialog *d) { attempt(d, "rurodov", "filepw"); }).result;
        QCOMPARE(levelFromConfig, 0);
        QCOMPARE(levelFromFile, 6);
    }

    void levels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("level");

        QTest::newRow("built-in admin") << "admin" << "adminpw" << 1;
        QTest::newRow("built-in rurodov") << "rurodov" << "rurodovpw" << 2;
        QTest::newRow("file level 7") << "alice" << "alicepw" << 7;
        // A level field that is not a number still creates the account, at level 3, the same as a
        // line with no level field.
        QTest::newRow("file level not a number") << "bob" << "bobpw" << 3;
        QTest::newRow("file without level") << "carol" << "carolpw" << 3;
        QTest::newRow("file level 255, not sec") << "boss" << "bosspw" << 255;
        // Names are compared case-sensitively, for file accounts and built-in accounts alike.
        QTest::newRow("name in other case") << "Alice" << "alicepw" << 0;
        QTest::newRow("built-in in other case") << "Admin" << "adminpw" << 0;
        // A line with a fourth field is skipped as a whole.
        QTest::newRow("four-field line ignored") << "erin" << "erinpw" << 0;
        // The password file cannot give admin another password.
        QTest::newRow("admin line of the file ignored") << "admin" << "hijack" << 0;
        QTest::newRow("wrong password") << "alice" << "bobpw" << 0;
        QTest::newRow("new form") << "frank" << "frankpw" << 6;
        QTest::newRow("new form, wrong password") << "frank" << "alicepw" << 0;
        // New-form passwords are case-sensitive too.
        QTest::newRow("new form, password in other case") << "frank" << "FRANKPW" << 0;
        QTest::newRow("unknown name") << "mallory" << "frankpw" << 0;
    }

    void levels()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, level);

        auto auth = makeAuth();
        bool closedByLogin = false;
        // The step closes the dialog itself, so a failed login ends with level 0; closedByLogin
        // records whether a success had already closed it.
        const ModalRun run = runLogin(*auth, [&](LoginDialog *d) {
            attempt(d, name, password);
            closedByLogin = !d->isVisible();
            d->close();
        });
        QVERIFY2(run.shown, qPrintable("other window: " + run.unexpected));
        QCOMPARE(run.result, level);
        QCOMPARE(closedByLogin, level != 0);
        // A success leaves no failures behind, and one wrong attempt leaves exactly one.
        QCOMPARE(auth->failedAttempts(), level != 0 ? 0 : 1);
        QVERIFY(!auth->isPermanentlyUnlocked());
    }

    void builtInWithoutDigest_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("keyPresent");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("level");

        const QString adminDigest = md5("adminpw");
        for (const QString &account : {QStringLiteral("admin"), QStringLiteral("sec"), QStringLiteral("rurodov")}) {
            const QByteArray a = account.toLatin1();
            // With no key, an empty key or a key of blanks, a built-in account stays shut for the
            // empty password and, with no key, for its own name too.
            QTest::newRow(a + ": no key, empty password") << account << false << QString() << QString() << 0;
            QTest::newRow(a + ": no key, its name") << account << false << QString() << account << 0;
            QTest::newRow(a + ": empty, empty password") << account << true << QString() << QString() << 0;
            QTest::newRow(a + ": blanks, empty password") << account << true << QStringLiteral("   ") << QString() << 0;
        }
        QTest::newRow("not a digest, typed as password") << "admin" << true << "not-a-digest" << "not-a-digest" << 0;
        // Only exactly 32 hex digits count as an old-form digest; 31 or 33 open nothing.
        QTest::newRow("31 digits") << "admin" << true << adminDigest.left(31) << "adminpw" << 0;
        QTest::newRow("33 digits") << "admin" << true << adminDigest + QLatin1Char('0') << "adminpw" << 0;
        // Typing the stored digest itself is not accepted as the password.
        QTest::newRow("the digest typed as password") << "admin" << true << adminDigest << adminDigest << 0;
        // Controls: a proper digest opens the account.
        QTest::newRow("configured") << "admin" << true << adminDigest << "adminpw" << 1;
        // Hex digits are accepted in upper case as well.
        QTest::newRow("configured in upper case") << "admin" << true << adminDigest.toUpper() << "adminpw" << 1;
        QTest::newRow("configured rurodov") << "rurodov" << true << md5("rurodovpw") << "rurodovpw" << 2;
    }

    void builtInWithoutDigest()
    {
        QFETCH(QString, account);
        QFETCH(bool, keyPresent);
        QFETCH(QString, configured);
        QFETCH(QString, password);
        QFETCH(int, level);

        QMap<QString, QString> access;
        if (keyPresent)
            access.insert(account + QStringLiteral("_md5"), configured);
        // The password file tries to give admin and sec a password of its own.
        const QString passwords = writePasswords("admin " + md5("").toLatin1() + "\n"
                                                 "255 sec " + md5("").toLatin1() + "\n");
        auto auth = makeAuth(writeConfig(access), passwords);

        const int result = runLogin(*auth, [&](LoginDialog *d) {
            attempt(d, account, password);
            // A second try with the empty password, while the dialog is still open, checks that
            // neither the configured value nor the file's empty-password lines let it in.
            if (d->isVisible())
                attempt(d, account, QString());   // and the empty password too
            d->close();
        }).result;
        QCOMPARE(result, level);
        QVERIFY(!auth->isPermanentlyUnlocked());
    }

    void lockout_data()
    {
        QTest::addColumn<int>("elapsed");       // seconds after the third failure
        QTest::addColumn<bool>("dialogAgain");
        QTest::addColumn<int>("announced");     // seconds in the message

        // The lock lasts 1800 s counted from the third failure: at exactly 1800 s it still holds
        // and announces 0 s, and the dialog only returns from 1801 s on.
        QTest::newRow("at once") << 0 << false << 1800;
        QTest::newRow("1 s") << 1 << false << 1799;
        QTest::newRow("1799 s") << 1799 << false << 1;
        QTest::newRow("exactly 1800 s") << 1800 << false << 0;
        QTest::newRow("1801 s") << 1801 << true << 0;
        QTest::newRow("a day") << 86400 << true << 0;
    }

    void lockout()
    {
        QFETCH(int, elapsed);
        QFETCH(bool, dialogAgain);
        QFETCH(int, announced);

        auto auth = makeAuth();
        QStringList bars;
        QList<bool> open;
        QStringList fields;
        const ModalRun first = runLogin(*auth, [&](LoginDialog *d) {
            bars << cells(d);
            // Three wrong attempts, ten seconds apart; after the third the dialog closes on its
            // own.
            for (int i = 0; i < 3; ++i) {
                attempt(d, "alice", "wrong");
                bars << cells(d);
                open << d->isVisible();
                fields << d->userName() + QLatin1Char('|') + d->password();
                m_now = m_now.addSecs(10);   // the operator takes a while
            }
        });
        // The loop's last +10 s came after the third failure as well, so taking it back makes
        // `elapsed` count from that failure.
        m_now = m_now.addSecs(-10);   // back to the third failure
        QCOMPARE(first.result, 0);
        QVERIFY(first.closedByStep);
        QCOMPARE(bars, QStringList({"GGG", "GGW", "GWW", "WWW"}));
        QCOMPARE(open, QList<bool>({true, true, false}));
        // Both fields are emptied after each failure, the name as well as the password.
        QCOMPARE(fields, QStringList({"|", "|", "|"}));
        QCOMPARE(auth->failedAttempts(), 3);

        m_now = m_now.addSecs(elapsed);
        if (dialogAgain) {
            QString bar;
            const ModalRun again = runLogin(*auth, [&](LoginDialog *d) {
                bar = cells(d);
                d->close();
            });
            QVERIFY2(again.shown, qPrintable("other window: " + again.unexpected));
            // Once the lock has run out, the bar is full and the failure count is back to zero
            // before any attempt is made.
            QCOMPARE(bar, QStringLiteral("GGG"));
            QCOMPARE(again.result, 0);
            QCOMPARE(auth->failedAttempts(), 0);
            return;
        }

        QString title, text;
        QStringList buttons;
        QSize size;
        bool parentless = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // While locked, login() shows the lockout box instead of the dialog: a parentless 300×155
        // warning titled Authentication with one OK button, and the failure count stays at 3.
        const ModalRun locked = runModal<QMessageBox>([&] { return auth->login(); }, [&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            size = box->size();
            parentless = !box->parent();
            icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            box->buttons().first()->click();
        });
        QVERIFY2(locked.shown, qPrintable("other window: " + locked.unexpected));
        QVERIFY(locked.closedByStep);
        QCOMPARE(locked.result, 0);
        QCOMPARE(title, QStringLiteral("Authentication"));
        QCOMPARE(text, CLockoutMessageBox::messageText(announced));
        QCOMPARE(buttons, QStringList({"OK"}));
        QCOMPARE(size, QSize(300, 155));
        QVERIFY(parentless);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(auth->failedAttempts(), 3);
    }

    void lockoutMessageText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Minutes are shown from 60 s up, always with their seconds; below 60 only seconds appear,
        // and a negative remainder shows as 0 s.
        QTest::newRow("at once") << 1800 << "Three wrong passwords: login locked for 30 min 0 s";
        QTest::newRow("later") << 1779 << "Three wrong passwords: login locked for 29 min 39 s";
        QTest::newRow("one minute") << 60 << "Three wrong passwords: login locked for 1 min 0 s";
        QTest::newRow("under a minute") << 59 << "Three wrong passwords: login locked for 59 s";
        QTest::newRow("none left") << 0 << "Three wrong passwords: login locked for 0 s";
        QTest::newRow("clock set back") << -5 << "Three wrong passwords: login locked for 0 s";
    }

    void lockoutMessageText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(CLockoutMessageBox::messageText(seconds), text);
    }

    // An account with an old digest logs in unchanged; its digest is then
    // replaced in its file by a new one, and nothing else in either file.
    void oldDigestRenewedOnSuccess_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("inConfig");
        QTest::newRow("password file") << "alice" << "alicepw" << 7 << false;
        QTest::newRow("configuration file") << "admin" << "adminpw" << 1 << true;
    }

    void oldDigestRenewedOnSuccess()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, level);
        QFETCH(bool, inConfig);

        const QString configPath = defaultConfig();
        const QString passwordsPath = defaultPasswords();
        const QString renewedPath = inConfig ? configPath : passwordsPath;
        const QString otherPath = inConfig ? passwordsPath : configPath;
        const auto bytes = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes(renewedPath);
        const QByteArray otherBefore = bytes(otherPath);
        const QByteArray old = md5(password).toLatin1();
        // The old digest occurs exactly once, so the replace() below can only touch that account's
        // own entry.
        QCOMPARE(before.count(old), 1);

        auto auth = makeAuth(configPath, passwordsPath);
        QSignalSpy notices(auth.get(), &CAuthentication::notice);
        int result = runLogin(*auth, [&](LoginDialog *d) {
            attempt(d, account, "wrong");
            // Nothing is renewed on a wrong password, so the file must still hold its bytes from
            // before.
            QCOMPARE(bytes(renewedPath), before);   // a failure changes nothing
            attempt(d, account, password);
        }).result;
        QCOMPARE(result, level);

        // Index 0 is admin and index 2 is alice, in the order that userListOrder() checks.
        const QByteArray renewed = auth->users().at(inConfig ? 0 : 2).digest;
        QCOMPARE(PasswordDigest::formOf(renewed), PasswordDigest::Form::Argon2id);
        QVERIFY(PasswordDigest::verify(renewed, password.toUtf8()));
        QByteArray expected = before;
        // The configuration holds the new digest in quotes, the password file holds it bare; every
        // other byte of both files must stay the same.
        expected.replace(old, inConfig ? '"' + renewed + '"' : renewed);
        QCOMPARE(bytes(renewedPath), expected);
        QCOMPARE(bytes(otherPath), otherBefore);
        // Exactly one notice, in black, naming the account, the file and the new form.
        QCOMPARE(notices.size(), 1);
        const QString line = notices.at(0).at(0).toString();
        QVERIFY2(line.contains(account) && line.contains(renewedPath) && line.contains("Argon2id"), qPrintable(line));
        QCOMPARE(notices.at(0).at(1).toString(), QStringLiteral("black"));

        // The renewed file opens the account at the next start, silently.
        auto next = makeAuth(configPath, passwordsPath);
        QSignalSpy nextNotices(next.get(), &CAuthentication::notice);
        result = runLogin(*next, [&](LoginDialog *d) { attempt(d, account, password); }).result;
        QCOMPARE(result, level);
        QCOMPARE(nextNotices.size(), 0);
        QCOMPARE(bytes(renewedPath), expected);
    }

    void readOnlyFileKeepsItsOldDigest()
    {
        QTemporaryDir own;
        OrdinaryUser user(own.path());
        QVERIFY(user.active());
        const QString passwords = own.filePath("passwords.ini");
        const QByteArray before = "3 alice " + md5("alicepw").toLatin1() + "\n";
        {
            QFile file(passwords);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        // Read-only for its owner, so the renewal cannot be written: the old digest must stay in
        // place and the login must still succeed.
        QVERIFY(QFile::setPermissions(passwords, QFile::ReadOwner));

        // An empty configuration path means only the password file supplies accounts here.
        auto auth = makeAuth(QString(), passwords);
        QSignalSpy notices(auth.get(), &CAuthentication::notice);
        // Two logins, both at level 3: a renewal that cannot be written does not block the login,
        // and each attempt at it raises its own notice.
        for (int i = 0; i < 2; ++i) {
            const int level = runLogin(*auth, [](LoginDialog *d) { attempt(d, "alice", "alicepw"); }).result;
            QCOMPARE(level, 3);
        }
        QFile file(passwords);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // Each login says it, in red, with the way out.
        QCOMPARE(notices.size(), 2);
        const QString line = notices.at(0).at(0).toString();
        QVERIFY2(line.contains("alice") && line.contains(passwords) && line.contains("MD5")
                     && line.contains("quelmar --hash-password") && line.contains("read-only"),
                 qPrintable(line));
        QCOMPARE(notices.at(0).at(1).toString(), QStringLiteral("red"));
    }

    void filesOthersCanWriteAreIgnored_data()
    {
        QTest::addColumn<bool>("config");          // else the password file
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QString>("reason");

        const QFile::Permissions rw = ownerOnly;
        QTest::newRow("password file, group") << false << int(rw | QFile::ReadGroup | QFile::WriteGroup) << false
                                              << "can be written by other users";
        QTest::newRow("password file, world") << false << int(rw | QFile::WriteOther) << false
                                              << "can be written by other users";
        QTest::newRow("configuration, group") << true << int(rw | QFile::WriteGroup) << false
                                              << "can be written by other users";
        QTest::newRow("configuration, world") << true << int(rw | QFile::ReadOther | QFile::WriteOther) << false
                                              << "can be written by other users";
        // A file with owner-only rights but a different owner is dropped too, for another reason.
        QTest::newRow("password file of another user") << false << int(rw) << true << "belongs to the user";
    }

    void filesOthersCanWriteAreIgnored()
    {
        QFETCH(bool, config);
        QFETCH(int, permissions);
        QFETCH(bool, otherOwner);
        QFETCH(QString, reason);

        const QString configPath = defaultConfig();
        const QString passwordsPath = defaultPasswords();
        const QString ignored = config ? configPath : passwordsPath;
        QVERIFY(QFile::setPermissions(ignored, QFile::Permissions(permissions)));
        if (otherOwner) {
            // Only root can give a file to another user, so this row is skipped otherwise.
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            QCOMPARE(::chown(QFile::encodeName(ignored).constData(), OrdinaryUser::nobody, OrdinaryUser::nobody), 0);
        }

        auto auth = makeAuth(configPath, passwordsPath);
        QSignalSpy notices(auth.get(), &CAuthentication::notice);
        // The warning comes when asked for here, and once more below when the login opens.
        auth->reportAccountWarnings();
        QCOMPARE(notices.size(), 1);
        const QString line = notices.at(0).at(0).toString();
        QVERIFY2(line.contains(ignored) && line.contains(reason) && line.contains("accounts it holds are ignored"),
                 qPrintable(line));
        QCOMPARE(notices.at(0).at(1).toString(), QStringLiteral("red"));

        // The accounts of the ignored file are gone, the other file's stay.
        // Opening the login says it again.
        const int fromIgnored = runLogin(*auth, [&](LoginDialog *d) {
            // An account from the dropped file: rurodov from the configuration, or alice from the
            // password file.
            attempt(d, config ? "rurodov" : "alice", config ? "rurodovpw" : "alicepw");
            d->close();
        }).result;
        QCOMPARE(fromIgnored, 0);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices.at(1).at(0).toString(), line);
        const int fromTrusted = runLogin(*auth, [&](LoginDialog *d) {
            // An account from the file that stays: frank (level 6) when the configuration is
            // dropped, admin (level 1) from the configuration when the password file is.
            attempt(d, config ? "frank" : "admin", config ? "frankpw" : "adminpw");
        }).result;
        QCOMPARE(fromTrusted, config ? 6 : 1);
    }

    void unusableDigestsNeverMatch_data()
    {
        QTest::addColumn<QByteArray>("digest");
        QTest::addColumn<bool>("warned");

        const QByteArray good = argon("frankpw").toLatin1();
        QTest::newRow("control: intact") << good << false;
        // The last character holds padding bits too: change the one before.
        QByteArray changed = good;
        changed[changed.size() - 2] = changed.at(changed.size() - 2) == 'Q' ? 'R' : 'Q';
        // Changing one hash character keeps the digest well formed, so it raises no warning but
        // matches nothing.
        QTest::newRow("hash changed") << changed << false;
        // Cut at the last '$', the digest loses its hash part entirely.
        QTest::newRow("truncated") << good.left(good.lastIndexOf('$')) << true;
        // A pass count or memory size this large is named at start-up, like a malformed digest,
        // and opens nothing.
        QTest::newRow("a million passes") << QByteArray(good).replace("t=1,", "t=1000000,") << true;
        QTest::newRow("4 GiB of memory") << QByteArray(good).replace("m=8,", "m=4194304,") << true;
        QTest::newRow("MD5 cut short") << md5("frankpw").toLatin1().left(31) << true;
        QTest::newRow("not a digest") << QByteArray("frankpw") << true;
    }

    // In the password file and as a built-in account's digest alike: no
    // match, no crash, and a digest that cannot be one is named at start-up.
    void unusableDigestsNeverMatch()
    {
        QFETCH(QByteArray, digest);
        QFETCH(bool, warned);
        // The control row is recognised by its tag, because it is the only one that should log in.
        const bool intact = QByteArray(QTest::currentDataTag()).startsWith("control");
        const QString configPath = writeConfig({{"admin_md5", QString::fromLatin1(digest)}});
        // The same digest goes into admin's configuration key and into frank's file line.
        const QString passwordsPath = writePasswords("6 frank " + digest + "\n");
        auto auth = makeAuth(configPath, passwordsPath);

        QStringList warnings;
        for (const AccountNotice &n : auth->accountWarnings())
            warnings << n.text();
        // An unusable digest gives one warning per file: the configuration's admin first, then the
        // password file's frank.
        QCOMPARE(warnings.size(), warned ? 2 : 0);
        if (warned) {
            QVERIFY2(warnings.at(0).contains("admin") && warnings.at(0).contains(configPath), qPrintable(warnings.at(0)));
            QVERIFY2(warnings.at(1).contains("frank") && warnings.at(1).contains(passwordsPath), qPrintable(warnings.at(1)));
        }
        const int fromFile = runLogin(*auth, [](LoginDialog *d) { attempt(d, "frank", "frankpw"); d->close(); }).result;
        // frank's password typed for admin: both accounts hold the same digest, so the intact row
        // opens admin at level 1.
        const int builtIn = runLogin(*auth, [](LoginDialog *d) { attempt(d, "admin", "frankpw"); d->close(); }).result;
        QCOMPARE(fromFile, intact ? 6 : 0);
        QCOMPARE(builtIn, intact ? 1 : 0);
    }

    void lockedOutEvenForTheRightPassword()
    {
        auto auth = makeAuth();
        runLogin(*auth, [](LoginDialog *d) {
            for (int i = 0; i < 3; ++i)
                attempt(d, "alice", "wrong");
        });
        // 600 s is well inside the 1800 s lock.
        m_now = m_now.addSecs(600);
        // Only the message comes up; there is no dialog to type into.
        QString kind;
        // Any window is accepted so that a wrongly shown dialog would be noticed; in that case the
        // right password is tried in it, and it must still give level 0.
        const ModalRun run = runModal<QWidget>([&] { return auth->login(); }, [&](QWidget *window) {
            kind = QString::fromLatin1(window->metaObject()->className());
            if (auto *box = qobject_cast<QMessageBox *>(window))
                box->buttons().first()->click();
            else
                attempt(qobject_cast<LoginDialog *>(window), "alice", "alicepw");
        });
        QCOMPARE(kind, QStringLiteral("CLockoutMessageBox"));
        QCOMPARE(run.result, 0);
        QCOMPARE(auth->failedAttempts(), 3);
    }

    void failuresCarryOverACancel_data()
    {
        QTest::addColumn<bool>("rightNextTime");
        QTest::newRow("then the right password") << true;
        QTest::newRow("then a third wrong one") << false;
    }

    void failuresCarryOverACancel()
    {
        QFETCH(bool, rightNextTime);

        auto auth = makeAuth();
        // Two failures, then a cancel; the failure count survives the closed dialog.
        const ModalRun cancelled = runLogin(*auth, [](LoginDialog *d) {
            attempt(d, "alice", "wrong");
            attempt(d, "alice", "wrong again");
            d->close();
        });
        QCOMPARE(cancelled.result, 0);
        QCOMPARE(auth->failedAttempts(), 2);

        // A minute later, far short of a lock, the new dialog opens with two cells already white.
        m_now = m_now.addSecs(60);
        QString bar;
        bool stillOpen = true;
        const ModalRun second = runLogin(*auth, [&](LoginDialog *d) {
            bar = cells(d);
            attempt(d, "alice", rightNextTime ? "alicepw" : "wrong");
            stillOpen = d->isVisible();
        });
        QCOMPARE(bar, QStringLiteral("GWW"));
        // Either way the dialog closes itself: on the success or on the third failure.
        QVERIFY(!stillOpen);
        if (rightNextTime) {
            QCOMPARE(second.result, 7);
            QCOMPARE(auth->failedAttempts(), 0);
            QString fresh;
            runLogin(*auth, [&](LoginDialog *d) { fresh = cells(d); d->close(); });
            // A success clears the count, so the next dialog shows a full bar again.
            QCOMPARE(fresh, QStringLiteral("GGG"));
        } else {
            QCOMPARE(second.result, 0);
            QCOMPARE(auth->failedAttempts(), 3);
            const ModalRun locked = runModal<QMessageBox>([&] { return auth->login(); },
                                                          [](QMessageBox *box) { box->buttons().first()->click(); });
            QVERIFY2(locked.shown, qPrintable("other window: " + locked.unexpected));
        }
    }

    void emptyUserNameIsNotAnAttempt()
    {
        auto auth = makeAuth();
        QString bar, password;
        bool open = false;
        runLogin(*auth, [&](LoginDialog *d) {
            // With no name the click is not counted: the bar stays GGG, the typed password stays
            // in its field and the dialog stays open.
            attempt(d, QString(), "alicepw");
            bar = cells(d);
            password = d->password();
            open = d->isVisible();
            d->close();
        });
        QCOMPARE(bar, QStringLiteral("GGG"));
        QCOMPARE(password, QStringLiteral("alicepw"));
        QVERIFY(open);
        QCOMPARE(auth->failedAttempts(), 0);
    }

    void secUnlocksForTheRun_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("unlocks");

        // Only the built-in sec unlocks the run, and its login returns level 1; a file account at
        // level 255 does not unlock it, and neither does another case of the name.
        QTest::newRow("sec") << "sec" << "secpw" << 1 << true;
        QTest::newRow("255 from the file") << "boss" << "bosspw" << 255 << false;
        QTest::newRow("sec in other case") << "Sec" << "secpw" << 0 << false;
    }

    void secUnlocksForTheRun()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, level);
        QFETCH(bool, unlocks);

        auto auth = makeAuth();
        const ModalRun first = runLogin(*auth, [&](LoginDialog *d) {
            d->setRememberChecked(true);
            attempt(d, name, password);
            d->close();
        });
        QCOMPARE(first.result, level);
        QCOMPARE(auth->isPermanentlyUnlocked(), unlocks);

        // Later logins, a lock-out time later: sec is not asked again.
        m_now = m_now.addSecs(3600);
        // After an unlock, later logins show no dialog and return 1 at once, even an hour later;
        // without one, each shows the dialog and returns 0 when it is closed.
        for (int i = 0; i < 2; ++i) {
            const ModalRun later = runLogin(*auth, [](LoginDialog *d) { d->close(); });
            QCOMPARE(later.shown, !unlocks);
            QCOMPARE(later.result, unlocks ? 1 : 0);
        }
    }

    void rememberMe_data()
    {
        // Logins in a row; each step: "tick" or "untick", then "ok", "fail" or "cancel".
        QTest::addColumn<QStringList>("logins");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");

        // Only a ticked success is remembered, with the name and password filled in next time; a
        // failure or cancel keeps the tick but clears what was remembered, and an unticked success
        // forgets everything.
        QTest::newRow("ticked, success") << QStringList{"tick ok"} << true << "alice" << "alicepw";
        QTest::newRow("ticked, failure") << QStringList{"tick fail"} << true << "" << "";
        QTest::newRow("ticked, cancel") << QStringList{"tick cancel"} << true << "" << "";
        QTest::newRow("unticked, success") << QStringList{"untick ok"} << false << "" << "";
        QTest::newRow("remembered, then unticked success") << QStringList{"tick ok", "untick ok"} << false << "" << "";
        QTest::newRow("remembered, then failure") << QStringList{"tick ok", "tick fail"} << true << "" << "";
        QTest::newRow("remembered, then cancel") << QStringList{"tick ok", "tick cancel"} << true << "" << "";
        QTest::newRow("remembered, used again") << QStringList{"tick ok", "tick ok"} << true << "alice" << "alicepw";
    }

    void rememberMe()
    {
        QFETCH(QStringList, logins);
        QFETCH(bool, ticked);
        QFETCH(QString, name);
        QFETCH(QString, password);

        auto auth = makeAuth();
        for (const QString &login : logins) {
            const ModalRun run = runLogin(*auth, [&](LoginDialog *d) {
                d->setRememberChecked(login.startsWith(QLatin1String("tick")));
                if (login.endsWith(QLatin1String("ok"))) {
                    attempt(d, "alice", "alicepw");
                } else if (login.endsWith(QLatin1String("fail"))) {
                    attempt(d, "alice", "wrong");
                    d->close();
                } else {
                    d->setUserName("alice");
                    d->setPassword("alicepw");
                    d->close();
                }
            });
            QCOMPARE(run.result, login.endsWith(QLatin1String("ok")) ? 7 : 0);
        }

        bool shownTicked = false;
        QString shownName, shownPassword;
        int level = -1;
        const ModalRun next = runLogin(*auth, [&](LoginDialog *d) {
            shownTicked = d->isRememberChecked();
            shownName = d->userName();
            shownPassword = d->password();
            // Clicks Login on whatever is filled in; a dialog still open afterwards had nothing
            // that logs in, and the step closes it.
            d->findChild<QPushButton *>(QStringLiteral("login_pBtn"))->click();
            if (d->isVisible())
                d->close();
        });
        level = next.result;
        QCOMPARE(shownTicked, ticked);
        QCOMPARE(shownName, name);
        QCOMPARE(shownPassword, password);
        // The pre-filled fields log in as they stand.
        QCOMPARE(level, name.isEmpty() ? 0 : 7);
    }

    void language_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("texts");   // title, user name, password, check box, button, message

        // Eight texts: the dialog's title, its two placeholders, the check box and the button,
        // then the lockout box's text, title and button.
        const QStringList english = {"Authentication", "Username", "Password", "Remember me", "Login",
                                     "Three wrong passwords: login locked for 5 s", "Authentication", "OK"};
        const QStringList russian = {QString::fromUtf8("Аутентификация"), QString::fromUtf8("Имя пользователя"),
                                     QString::fromUtf8("Пароль"), QString::fromUtf8("Запомнить меня"),
                                     QString::fromUtf8("Войти"), QString::fromUtf8("Три неверных пароля: вход закрыт на 5 с"),
                                     QString::fromUtf8("Аутентификация"), QString::fromUtf8("ОК")};
        QTest::newRow("not installed yet") << QStringList{} << english;
        QTest::newRow("Russian") << QStringList{"ru"} << russian;
        QTest::newRow("English") << QStringList{"en"} << english;
        // A language other than these two keeps the previous choice; as the first call, it gives
        // the Russian loaded at start.
        QTest::newRow("another language: the Russian loaded at start") << QStringList{"de"} << russian;
        QTest::newRow("English, then another language") << QStringList{"en", "de"} << english;
        QTest::newRow("Russian, then English") << QStringList{"ru", "en"} << english;
        QTest::newRow("English, then Russian") << QStringList{"en", "ru"} << russian;
    }

    void language()
    {
        QFETCH(QStringList, calls);
        QFETCH(QStringList, texts);

        // A plain instance, not one from makeAuth(), since only its language is used; the dialog
        // and the box are built after the calls.
        CAuthentication auth;
        for (const QString &call : calls)
            auth.setLanguage(call == QLatin1String("ru")   ? QLocale::Russian
                             : call == QLatin1String("en") ? QLocale::English
                                                           : QLocale::German);
        LoginDialog dialog(3);
        // 5 s remaining gives the message ending in "5 s" in either language.
        CLockoutMessageBox box(5);
        const QStringList shown = {
            dialog.windowTitle(),
            dialog.findChild<QLineEdit *>(QStringLiteral("userName_line"))->placeholderText(),
            dialog.findChild<QLineEdit *>(QStringLiteral("password_line"))->placeholderText(),
            dialog.findChild<QAbstractButton *>(QStringLiteral("rememberMe_chBox"))->text(),
            dialog.findChild<QAbstractButton *>(QStringLiteral("login_pBtn"))->text(),
            box.text(),
            box.windowTitle(),
            box.buttons().value(0) ? box.buttons().value(0)->text() : QString(),
        };
        QCOMPARE(shown, texts);
    }

    void lockoutMessageFitsItsBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QLocale::English);
        QTest::newRow("Russian") << int(QLocale::Russian);
    }

    // The box has a fixed size: the longest message must not be cut off.
    void lockoutMessageFitsItsBox()
    {
        QFETCH(int, language);
        CAuthentication auth;
        auth.setLanguage(QLocale::Language(language));
        // 1800 s gives the longest text, "30 min 0 s".
        CLockoutMessageBox box(1800);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.size(), QSize(300, 155));
        QLabel *message = nullptr;
        // The message label is picked out among the box's labels by its text.
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text() == box.text())
                message = label;
        }
        QVERIFY(message);
        // Wrapped, the text needs its lines' height at the label's width.
        if (message->wordWrap())
            QVERIFY2(message->heightForWidth(message->width()) <= message->height(),
                     qPrintable(QStringLiteral("%1 needs %2 px of height, has %3")
                                    .arg(box.text()).arg(message->heightForWidth(message->width())).arg(message->height())));
        else
            QVERIFY2(message->sizeHint().width() <= message->width(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(box.text()).arg(message->sizeHint().width()).arg(message->width())));
        // The label must also lie wholly inside the fixed-size box.
        QVERIFY(box.rect().contains(message->geometry()));
    }

    void openDialogFollowsTheLanguage()
    {
        CAuthentication auth;
        auth.setLanguage(QLocale::English);
        LoginDialog dialog(3);
        dialog.setUserName(QStringLiteral("alice"));
        dialog.show();
        // Switching language while the dialog is open retitles it; QTRY waits for the change to
        // arrive, and the typed name stays.
        auth.setLanguage(QLocale::Russian);
        QTRY_COMPARE(dialog.windowTitle(), QString::fromUtf8("Аутентификация"));
        auth.setLanguage(QLocale::English);
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Authentication"));
        QCOMPARE(dialog.userName(), QStringLiteral("alice"));
    }
};

QTEST_MAIN(TestCAuthentication)
#include "tst_cauthentication.moc"
