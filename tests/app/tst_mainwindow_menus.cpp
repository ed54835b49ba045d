// The main window's menus: the language switch, developer mode through the
// login dialog, the factory reset (against the simulator), the support page,
// the daily job and the frequency modulation as the configuration sets them.

#include "apppaths.h"
#include "cauthentication.h"
#include "logindialog.h"
#include "loginfamily.h"
#include "commands.h"
#include "devicelink.h"
#include "devicestate.h"
#include "dailyjob.h"
#include "frequencymodulation.h"
#include "mainwindow.h"
#include "station.h"
#include "messagepane.h"
#include "modalrun.h"
#include "passworddigest.h"
#include "controlwindow.h"
#include "simprocess.h"
#include "statusdisplay.h"
#include "testpaths.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

QString md5(const char *password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password, QCryptographicHash::Md5).toHex());
}

class UtcClock : public Clock
{
public:
    QDateTime utc;
    QDateTime currentLocal() const override { return utc.toLocalTime(); }
    QDateTime currentUtc() const override { return utc; }
};

// Catches the addresses handed to the desktop's web browser.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestMainWindowMenus : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    std::unique_ptr<MainWindow> m_window;

    QAction *action(const char *name) const { return m_window->findChild<QAction *>(name); }
    DeviceLink *link() const { return m_window->deviceLink(); }
    QString lastPaneLine() const
    {
        return m_window->findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText().section('\n', -1);
    }
    // What waits in the link's queue (the link, searching for a device that
    // is not there, drops it at its next pass, a second later).
    QList<int> queued() const { return link()->queuedCommands(); }

    // A console with its own folder and configuration; `settings` are extra
    // "key=value" lines of [Settings] and `about` of [About]. The account
    // files are the user's own unless `passwordsPermissions` say otherwise.
    void start(const QByteArray &settings = QByteArray(), const QByteArray &about = QByteArray(),
               QFile::Permissions passwordsPermissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        m_root = new QTemporaryDir;
        AppPaths::setAppDirForTesting(m_root->filePath("bin"));
        QDir().mkpath(m_root->filePath("bin")); // the password file is found through bin/..
        QDir().mkpath(m_root->filePath("config"));
        QFile ini(m_root->filePath("config/zodozTarvo.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\nCOM=/nonexistent/ttyMENU\nAnalyseAtStart=0\nLanguage=EN\n" + settings
                  + "\n[Access]\nadmin_md5=" + md5("demo").toLatin1() + "\nrurodov_md5=" + md5("maker").toLatin1()
                  + "\n[About]\n" + about + "\n");
        ini.close();
        QVERIFY(ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QFile passwords(m_root->filePath("config/passwords.ini"));
        QVERIFY(passwords.open(QIODevice::WriteOnly));
        passwords.write("3 tester " + md5("check").toLatin1() + "\n");
        passwords.close();
        QVERIFY(passwords.setPermissions(passwordsPermissions));
        m_window = std::make_unique<MainWindow>();
    }

    QString configValue(const QString &key) const
    {
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        return ini.value(key).toString();
    }

    QByteArray fileBytes(const QString &relative) const
    {
        QFile file(m_root->filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString paneText() const { return m_window->findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText(); }
    // The message logs of the run (two days when midnight came between).
    QString messageLogText() const
    {
        const QDir logs(m_root->filePath("log"));
        QString text;
        for (const QString &day : logs.entryList({QStringLiteral("????????.log")}, QDir::Files, QDir::Name)) {
            QFile log(logs.filePath(day));
            if (log.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(log.readAll());
        }
        return text;
    }
    // "Developer mode", typed into the login dialog; a refused password
    // closes it, as an operator giving up would.
    ModalRun logIn(const QString &user, const QString &password)
    {
        return runModal<LoginDialog>(
            [this] {
                action("actionDeveloper_mode")->trigger();
                return 0;
            },
            [&](LoginDialog *dialog) {
                dialog->setUserName(user);
                dialog->setPassword(password);
                dialog->findChild<QPushButton *>("login_pBtn")->click();
                QTRY_VERIFY(!dialog->isChecking());
                if (dialog->isVisible())
                    dialog->close();
            });
    }
    bool entered(const ModalRun &login) const { return login.shown && m_window->developerMode(); }

private slots:
    void initTestCase()
    {
        // Renewed digests at the smallest work factor: the tests stay quick.
        CAuthentication::instance()->setWorkFactor(PasswordDigest::WorkFactor::minimum());
    }

    void cleanup()
    {
        if (m_window) {
            m_window->close();
            m_window.reset();
        }
        AppPaths::setAppDirForTesting(QString());
        delete m_root;
        m_root = nullptr;
    }

    void languageSwitch()
    {
        start();
        auto *control = m_window->findChild<ControlWindow *>();
        QVERIFY(action("actionEnglish")->isChecked());
        QVERIFY(action("actionRussian")->isEnabled());
        QCOMPARE(control->windowTitle(), QStringLiteral("RurodovTarvo. Control"));

        action("actionRussian")->trigger();
        QVERIFY(action("actionRussian")->isChecked());
        QVERIFY(!action("actionEnglish")->isChecked());
        QCOMPARE(control->windowTitle(), QStringLiteral("RurodovTarvo. Управление"));
        // The login dialog follows, with its own catalogue.
        QCOMPARE(LoginDialog(3).windowTitle(), QStringLiteral("Аутентификация"));
        // Before the first record no mode is shown, so the parameter log
        // writes no row.
        QVERIFY(m_window->findChild<QLabel *>("label_mode")->text().isEmpty());

        // Unchecking an entry does nothing.
        m_window->setWindowTitle("untouched");
        emit action("actionRussian")->triggered(false);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("untouched"));
        QCOMPARE(control->windowTitle(), QStringLiteral("RurodovTarvo. Управление"));

        // English, and English again while it is checked: re-applied.
        action("actionEnglish")->trigger();
        QCOMPARE(control->windowTitle(), QStringLiteral("RurodovTarvo. Control"));
        QCOMPARE(LoginDialog(3).windowTitle(), QStringLiteral("Authentication"));
        m_window->setWindowTitle("untouched");
        action("actionEnglish")->trigger();
        QVERIFY(action("actionEnglish")->isChecked());
        QVERIFY(!action("actionRussian")->isChecked());
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("RurodovTarvo v.2.23.06.113")));

        // The choice is written back at exit.
        action("actionRussian")->trigger();
        m_window->close();
        m_window.reset();
        QCOMPARE(configValue("Settings/Language"), QStringLiteral("RU"));
    }

    // The title keeps the device in use, named as the language wants it;
    // label_control follows the language.
    void titleAndControlLabelFollowTheLanguage()
    {
        start();
        // The link announces the port entry once it is connected.
        m_window->station()->state().takeConnected();
        m_window->on_setWinTitle(QStringLiteral("COM3 Ч7-Tarvo #123 45"));
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("Connected to COM3 Korvel-Tarvo #123 45")));
        auto *control = m_window->findChild<QLabel *>("label_control");
        control->setText(QStringLiteral("Smooth Correction is in progress..."));

        action("actionRussian")->trigger();
        QVERIFY2(m_window->windowTitle().endsWith(DeviceState::tr("Connected to %1").arg("COM3 Ч7-Tarvo #123 45")),
                 qPrintable(m_window->windowTitle()));
        QCOMPARE(control->text(), MessagePane::tr("Smooth Correction is in progress..."));

        action("actionEnglish")->trigger();
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("Connected to COM3 Korvel-Tarvo #123 45")));
        QCOMPARE(control->text(), QStringLiteral("Smooth Correction is in progress..."));
        control->setText(QStringLiteral("Phase Offset Correction is in progress..."));
        action("actionRussian")->trigger();
        action("actionEnglish")->trigger();
        QCOMPARE(control->text(), QStringLiteral("Phase Offset Correction is in progress..."));

        // The 1PPS offset keeps its number; "UNAVAILABLE" is said in the language.
        auto *pps = m_window->findChild<QLabel *>("label_offset_1PPS");
        PpsReading reading;
        reading.delay = 999999000;
        reading.status[1] = 1;
        m_window->station()->state().takePps(reading);
        QCOMPARE(pps->text(), QStringLiteral("-1000"));
        action("actionRussian")->trigger();
        QCOMPARE(pps->text(), QStringLiteral("-1000"));
        reading.status[1] = 0;
        m_window->station()->state().takePps(reading);
        action("actionRussian")->trigger();
        QCOMPARE(pps->text(), StatusDisplay::tr("UNAVAILABLE"));
        action("actionEnglish")->trigger();
        QCOMPARE(pps->text(), QStringLiteral("UNAVAILABLE"));
    }

    void developerModeByLevel_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("serialNumber");
        QTest::newRow("admin, level 1") << "admin" << "demo" << true << false;
        QTest::newRow("rurodov, level 2") << "rurodov" << "maker" << true << true;
        QTest::newRow("tester, level 3") << "tester" << "check" << true << false;
        QTest::newRow("refused") << "admin" << "wrong" << false << false;
    }
    void developerModeByLevel()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, entered);
        QFETCH(bool, serialNumber);
        start();
        auto *menu = m_window->findChild<ControlWindow *>()->findChild<QTableWidget *>("menu_tabWidget");
        const char *const service[] = {"actionPID_factors", "actionTestMaster", "actionReset", "actionSet_serial_number"};
        for (const char *name : service)
            QVERIFY(!action(name)->isVisible());
        QVERIFY(menu->isRowHidden(ControlWindow::PidRow));
        QCOMPARE(action("actionDeveloper_mode")->text(), QStringLiteral("Developer mode"));

        const ModalRun run = logIn(user, password);
        QVERIFY(run.shown);
        QCOMPARE(m_window->developerMode(), entered);
        QCOMPARE(action("actionPID_factors")->isVisible(), entered);
        QCOMPARE(action("actionTestMaster")->isVisible(), entered);
        QCOMPARE(action("actionReset")->isVisible(), entered);
        QCOMPARE(action("actionSet_serial_number")->isVisible(), serialNumber);
        QCOMPARE(menu->isRowHidden(ControlWindow::PidRow), !entered);
        QCOMPARE(action("actionDeveloper_mode")->text(),
                 entered ? QStringLiteral("Leave developer mode") : QStringLiteral("Developer mode"));
        if (!entered)
            return;

        // The entry keeps its text across a language switch and back.
        action("actionRussian")->trigger();
        QCOMPARE(action("actionDeveloper_mode")->text(), LoginFamily::tr("Leave developer mode"));
        action("actionEnglish")->trigger();

        // Leaving needs no login and hides all four entries again.
        action("actionDeveloper_mode")->trigger();
        QVERIFY(!m_window->developerMode());
        for (const char *name : service)
            QVERIFY(!action(name)->isVisible());
        QVERIFY(menu->isRowHidden(ControlWindow::PidRow));
        QCOMPARE(action("actionDeveloper_mode")->text(), QStringLiteral("Developer mode"));
    }

    // The configuration of an older console, with an MD5 digest, logs in as
    // it is; the digest is renewed in place on that first success, stays so
    // when the console writes its settings back at exit, and opens the
    // account at the next start.
    void oldConfigurationLogsInAndIsRenewed()
    {
        start();
        const QByteArray before = fileBytes("config/zodozTarvo.ini");
        const QByteArray old = md5("demo").toLatin1();
        QVERIFY(entered(logIn("admin", "demo")));

        const QString renewed = configValue("Access/admin_md5");
        QVERIFY2(renewed.startsWith("$argon2id$"), qPrintable(renewed));
        QVERIFY(PasswordDigest::verify(renewed.toLatin1(), "demo"));
        QCOMPARE(fileBytes("config/zodozTarvo.ini"), QByteArray(before).replace(old, '"' + renewed.toLatin1() + '"'));
        const QString line = QStringLiteral("The password digest of the account admin in %1 is renewed")
                                 .arg(m_root->filePath("config/zodozTarvo.ini"));
        QVERIFY2(paneText().contains(line), qPrintable(paneText()));
        QVERIFY(messageLogText().contains(line));

        m_window->close();
        m_window.reset();
        QCOMPARE(configValue("Access/admin_md5"), renewed);
        m_window = std::make_unique<MainWindow>();
        QVERIFY(entered(logIn("admin", "demo")));
        QCOMPARE(paneText().count("is renewed"), 0);
        QCOMPARE(configValue("Access/admin_md5"), renewed);
    }

    // A password file other users can write is named at start-up, in the
    // pane and the message log, and again when the login opens; its
    // accounts do not log in, the configuration's still do.
    void passwordFileOthersCanWriteIsIgnored()
    {
        start(QByteArray(), QByteArray(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        const QString line = QStringLiteral("%1 can be written by other users: the accounts it holds are ignored.")
                                 .arg(m_root->filePath("config/passwords.ini"));
        QCOMPARE(paneText().count(line), 1);
        QCOMPARE(messageLogText().count(line), 1);
        const ModalRun refused = logIn("tester", "check");
        QVERIFY(refused.shown);
        QVERIFY(!m_window->developerMode());
        QCOMPARE(paneText().count(line), 2);
        QVERIFY(entered(logIn("admin", "demo")));
        QCOMPARE(paneText().count(line), 3);
    }

    // Without a link the reset is refused at once: it must not reach the
    // device later. "Cancel" or closing the box sends nothing either.
    void factoryResetRefusedWhileDisconnected_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Yes") << "Yes";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("closed") << "";
    }
    void factoryResetRefusedWhileDisconnected()
    {
        QFETCH(QString, answer);
        start();
        const ModalRun run = runModal<QMessageBox>(
            [this] {
                m_window->resetToDefaultSettings();
                return 0;
            },
            [&](QMessageBox *box) {
                QCOMPARE(box->windowTitle(), QStringLiteral("RurodovTarvo"));
                QVERIFY(box->text().startsWith("This action will reset some parameters to factory settings."));
                QVERIFY(box->text().endsWith("- RFDEG limit to 1e-11. \n\nAre you sure you want to continue?"));
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == answer)
                        button->click();
                }
                if (box->isVisible())
                    box->reject();
            });
        QVERIFY(run.shown);
        QCOMPARE(queued(), QList<int>{});
        QCOMPARE(lastPaneLine().endsWith("No connection to the device: factory settings are not restored."),
                 answer == "Yes");
    }

    void supportPageByLanguage()
    {
        start(QByteArray(), "SupportPage_EN=https://maker.example/en/help\nSupportPage_RU=https://maker.example/ru/help\n");
        Browser browser;
        QDesktopServices::setUrlHandler("https", &browser, "open");
        action("actionSupport")->trigger();
        action("actionRussian")->trigger();
        action("actionSupport")->trigger();
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(browser.opened,
                 (QList<QUrl>{QUrl("https://maker.example/en/help"), QUrl("https://maker.example/ru/help")}));
    }

    void supportPageMustBeAWebPage()
    {
        start(QByteArray(), "SupportPage_EN=file:///etc/passwd\n");
        Browser browser;
        QDesktopServices::setUrlHandler("file", &browser, "open");
        action("actionSupport")->trigger();
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(lastPaneLine().endsWith("The support page address \"file:///etc/passwd\" is not a web address."));
    }

    // Started at 00:59:30 UTC the job checks again at 01:00:20: the journal
    // page downloads the journal (12), the clock is read (9), and the next
    // check is a day later.
    void dailyJobDownloadsTheJournalAndReadsTheClock()
    {
        start();
        UtcClock clock;
        clock.utc = QDateTime(QDate(2026, 6, 30), QTime(0, 59, 30), Qt::UTC);
        DailyJob *job = m_window->station()->dailyJob();
        QVERIFY(job->timer()->isActive()); // run once at start-up
        job->setClock(clock);
        job->run();
        QCOMPARE(job->timer()->interval(), 50000);
        QCOMPARE(queued(), QList<int>{});

        clock.utc = clock.utc.addMSecs(job->timer()->interval());
        QMetaObject::invokeMethod(job->timer(), "timeout"); // the timer ends
        QCOMPARE(queued(), (QList<int>{COMMAND_GET_HISTORY, COMMAND_GET_DATETIME}));
        QCOMPARE(job->timer()->interval(), 86400000);
    }

    void modulationFromTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<double>("first");
        QTest::newRow("off by default") << QByteArray() << false << 0 << 0.0;
        QTest::newRow("interval 0: value not read") << QByteArray("fcode_modulate_interval=0\nfcode_modulate_value=abc")
                                                    << false << 0 << 0.0;
        QTest::newRow("every 5 s") << QByteArray("fcode_modulate_interval=5\nfcode_modulate_value=2e-12") << true
                                   << 5000 << 2e-12;
        QTest::newRow("not a number gives 1e-15") << QByteArray("fcode_modulate_interval=3\nfcode_modulate_value=abc")
                                                  << true << 3000 << 1e-15;
        QTest::newRow("beyond the offset range: off")
            << QByteArray("fcode_modulate_interval=3\nfcode_modulate_value=1e-3") << false << 0 << 0.0;
    }
    void modulationFromTheConfiguration()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, running);
        QFETCH(int, intervalMs);
        QFETCH(double, first);
        start(keys);
        FrequencyModulation *modulation = m_window->station()->modulation();
        QCOMPARE(modulation != nullptr, running);
        if (!running)
            return;
        QCOMPARE(modulation->timer()->interval(), intervalMs);
        QCOMPARE(modulation->value(), first);
        QVERIFY(modulation->nextPositive());
    }

    // Connected to the simulator, "Yes" resets the device and the regulator
    // values read back are the factory ones; "Cancel" sends nothing.
    void factoryResetAgainstTheDevice()
    {
        SimProcess sim;
        QFile defaults(TestPaths::source(QStringLiteral("sim/default-state.json")));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        QJsonObject state = QJsonDocument::fromJson(defaults.readAll()).object();
        state["pid"] = QJsonObject{{"p", 0.7}, {"i", 0.05}, {"d", 0.3}};
        state["rfdegLimit"] = 5e-12;
        sim.setStateJson(QJsonDocument(state).toJson());
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        start("COM=" + sim.linkPath().toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Connected to"), 10000);
        QSignalSpy pid(&m_window->deviceState(), &DeviceState::regulatorChanged);

        const auto answer = [this](const QString &button) {
            return runModal<QMessageBox>(
                [this] {
                    m_window->resetToDefaultSettings();
                    return 0;
                },
                [button](QMessageBox *box) {
                    for (QAbstractButton *b : box->buttons()) {
                        if (b->text() == button)
                            b->click();
                    }
                });
        };
        // "Cancel" first, then "Yes": the device sees one reset, the one of "Yes".
        QVERIFY(answer("Cancel").shown);
        QVERIFY(answer("Yes").shown);
        QTRY_VERIFY_WITH_TIMEOUT(!pid.isEmpty(), 10000);
        const RegulatorReading regulator = m_window->deviceState().regulator();
        QCOMPARE(regulator.p, 0.2f);
        QCOMPARE(regulator.i, 0.2f);
        QCOMPARE(regulator.d, 0.0f);
        const QStringList commands = sim.loggedCommands();
        QCOMPARE(commands.count("r10"), 1);
        QVERIFY(commands.indexOf("PR0", commands.indexOf("r10")) > 0);
        QCOMPARE(sim.dumpState().value("rfdegLimit").toDouble(), 1e-11);
    }
};

QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindow_menus.moc"
