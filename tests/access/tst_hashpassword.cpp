// "quelmar --hash-password" as an operator runs it: the password from
// standard input or typed twice on a terminal without echo, the digest alone
// on standard output, and that digest accepted by the login in either file.

#include "cauthentication.h"
#include "logindialog.h"
#include "cuserlist.h"
#include "modalrun.h"
#include "passworddigest.h"
#include "testpaths.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

void prepare(QProcess &process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
}

Run hashFromStandardInput(const QByteArray &input, const QStringList &extra = {})
{
    QProcess process;
    prepare(process);
    process.start(TestPaths::console(), QStringList{QStringLiteral("--hash-password")} + extra);
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        process.kill();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The terminal's side of a pseudo-terminal: what the program wrote to it,
// read until `wanted` appears or 10 s pass (an empty `wanted`: until
// nothing more comes for a moment).
QByteArray readUntil(int master, const QByteArray &wanted, QByteArray &seen)
{
    QElapsedTimer clock;
    clock.start();
    while ((wanted.isEmpty() || !seen.contains(wanted)) && clock.elapsed() < 10000) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) {
            if (wanted.isEmpty())
                break;
        } else {
            char buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                seen.append(buffer, int(n));
            else if (wanted.isEmpty())
                break;
        }
        QCoreApplication::processEvents();
    }
    return seen;
}

} // namespace

class TestHashPassword : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void fromStandardInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("password");   // empty: no digest
        QTest::addColumn<int>("exitCode");

        QTest::newRow("a line") << QByteArray("secret\n") << "secret" << 0;
        QTest::newRow("no line end") << QByteArray("secret") << "secret" << 0;
        QTest::newRow("CR LF") << QByteArray("secret\r\n") << "secret" << 0;
        QTest::newRow("blanks are part of it") << QByteArray(" se cret \n") << " se cret " << 0;
        QTest::newRow("only the first line") << QByteArray("secret\nother\n") << "secret" << 0;
        QTest::newRow("cyrillic") << QByteArray("пароль\n") << QString::fromUtf8("пароль") << 0;
        QTest::newRow("1024 bytes") << QByteArray(1024, 'p') + '\n' << QString(1024, 'p') << 0;
        QTest::newRow("1025 bytes") << QByteArray(1025, 'p') + '\n' << QString() << 1;
        QTest::newRow("empty line") << QByteArray("\n") << QString() << 1;
        QTest::newRow("nothing") << QByteArray() << QString() << 1;
    }

    void fromStandardInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, password);
        QFETCH(int, exitCode);

        const Run run = hashFromStandardInput(input);
        QCOMPARE(run.exitCode, exitCode);
        if (password.isEmpty()) {
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.contains("no digest is printed"), run.err.constData());
            return;
        }
        QVERIFY2(run.out.endsWith('\n') && run.out.count('\n') == 1, run.out.constData());
        const QByteArray digest = run.out.trimmed();
        QCOMPARE(PasswordDigest::formOf(digest), PasswordDigest::Form::Argon2id);
        QVERIFY(PasswordDigest::verify(digest, password.toUtf8()));
        QVERIFY(!PasswordDigest::verify(digest, password.toUtf8() + "x"));
        QVERIFY(run.err.isEmpty());
    }

    void wrongArguments()
    {
        const Run run = hashFromStandardInput("secret\n", {QStringLiteral("secret")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("Usage: "), run.err.constData());
    }

    // The digest goes into either file as printed and the login takes it.
    void digestAcceptedByTheLogin_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("config");      // %1: the digest
        QTest::addColumn<QByteArray>("passwords");
        QTest::addColumn<int>("level");
        QTest::newRow("password file") << "ivan" << QByteArray() << QByteArray("2 ivan %1\n") << 2;
        QTest::newRow("configuration, quoted") << "admin" << QByteArray("[Access]\nadmin_md5=\"%1\"\n") << QByteArray()
                                               << 1;
        QTest::newRow("configuration, as printed") << "rurodov" << QByteArray("[Access]\nrurodov_md5=%1\n")
                                                   << QByteArray() << 2;
    }

    void digestAcceptedByTheLogin()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, passwords);
        QFETCH(int, level);

        const Run run = hashFromStandardInput("Лаборатория-7\n");
        QCOMPARE(run.exitCode, 0);
        const QByteArray digest = run.out.trimmed();
        const auto write = [this](const QString &name, QByteArray text, const QByteArray &digest) {
            const QString path = m_dir.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(text.replace("%1", digest)) < 0
                || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
                qFatal("cannot write %s", qPrintable(path));
            return path;
        };
        CAuthentication auth;
        auth.loadAccounts(write(QStringLiteral("zodozTarvo.ini"), config, digest),
                          write(QStringLiteral("passwords.ini"), passwords, digest));
        QVERIFY(auth.accountWarnings().isEmpty());
        for (const QString &password : {QStringLiteral("лаборатория-7"), QString::fromUtf8("Лаборатория-7")}) {
            const int result = runModal<LoginDialog>([&] { return auth.login(); }, [&](LoginDialog *d) {
                d->setUserName(account);
                d->setPassword(password);
                d->findChild<QPushButton *>(QStringLiteral("login_pBtn"))->click();
                QTRY_VERIFY(!d->isChecking());
                if (d->isVisible())
                    d->close();
            }).result;
            QCOMPARE(result, password.startsWith(QChar(0x041B)) ? level : 0);
        }
    }

    // Typed on a terminal: asked twice, never echoed.
    void fromATerminal_data()
    {
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the same twice") << QByteArray("geheim") << 0;
        QTest::newRow("differs") << QByteArray("geheim2") << 1;
    }

    void fromATerminal()
    {
        QFETCH(QByteArray, again);
        QFETCH(int, exitCode);

        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(master));

        QProcess process;
        prepare(process);
        process.setStandardInputFile(terminal);
        process.setStandardErrorFile(terminal, QIODevice::Append);
        process.start(TestPaths::console(), {QStringLiteral("--hash-password")});
        QVERIFY(process.waitForStarted(10000));

        QByteArray seen;
        QVERIFY2(readUntil(master, "Password: ", seen).contains("Password: "), seen.constData());
        QCOMPARE(::write(master, "geheim\n", 7), ssize_t(7));
        QVERIFY2(readUntil(master, "again: ", seen).contains("again: "), seen.constData());
        const QByteArray second = again + '\n';
        QCOMPARE(::write(master, second.constData(), size_t(second.size())), ssize_t(second.size()));
        QVERIFY(process.waitForFinished(30000));
        readUntil(master, QByteArray(), seen);   // whatever is left
        ::close(master);

        QCOMPARE(process.exitCode(), exitCode);
        QVERIFY2(!seen.contains("geheim"), seen.constData());
        const QByteArray digest = process.readAllStandardOutput().trimmed();
        if (exitCode != 0) {
            QVERIFY(digest.isEmpty());
            QVERIFY2(seen.contains("The two passwords differ"), seen.constData());
            return;
        }
        QVERIFY(PasswordDigest::verify(digest, "geheim"));
    }
};

QTEST_MAIN(TestHashPassword)
#include "tst_hashpassword.moc"
