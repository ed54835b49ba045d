// Start-up and shut-down of the main window with its device-link thread.

#include "aboutdialog.h"
#include "apppaths.h"
#include "simprocess.h"
#include "devicelink.h"
#include "mainwindow.h"
#include "devicestate.h"
#include "russiancatalogue.h"
#include "station.h"
#include "testpaths.h"

#include <QAction>
#include <QLabel>
#include <memory>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestMainWindow : public QObject
{
    Q_OBJECT

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A copy of the console in root/bin, so that its files are root's.
    static QString copyConsole(const QTemporaryDir &root)
    {
        QDir().mkpath(root.filePath("bin"));
        QDir().mkpath(root.filePath("config"));
        const QString exe = root.filePath("bin/quelmar");
        return QFile::copy(TestPaths::console(), exe) ? exe : QString();
    }

    static void startOffscreen(QProcess &console, const QString &exe)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        console.setProcessEnvironment(env);
        console.start(exe, QStringList());
    }

private slots:
    void startsConfiguredAndShutsDownInOrder()
    {
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        const QString ini = root.filePath("config/zodozTarvo.ini");
        QTextCodec *cp1251 = QTextCodec::codecForName("Windows-1251");
        writeFile(ini, "[Access]\nsec_md5=00112233445566778899aabbccddeeff\n"
                       "[Settings]\nCOM=/nonexistent/ttySIM9\nAnalyseAtStart=0\nRurodovInterval=abc\nDEBUG_LEVEL=2\n"
                       "[Signal_names]\nChannel_1=" + cp1251->fromUnicode(QStringLiteral("Водород 1")) + "\nChannel_4=Cs  beam\n");

        auto *window = new MainWindow;
        QCOMPARE(window->findChild<QLineEdit *>("lineEdit_chan1")->text(), QStringLiteral("Водород 1"));
        QCOMPARE(window->findChild<QLineEdit *>("lineEdit_chan4")->text(), QStringLiteral("Cs beam"));
        QCOMPARE(window->findChild<QLineEdit *>("lineEdit_stat")->text(), QStringLiteral("No connection"));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("RurodovTarvo v.2.23.06.113")));
        QVERIFY(QDir(root.filePath("log")).exists());

        DeviceLink *link = window->deviceLink();
        QCOMPARE(link->portName(), QStringLiteral("/nonexistent/ttySIM9"));
        QCOMPARE(link->pollInterval(), 10);
        QCOMPARE(link->debugLevel(), 2);
        QCOMPARE(link->analyseAllPorts(), false);
        QCOMPARE(window->station()->journalFolder(), QDir(root.filePath("log")).absolutePath());
        QTRY_VERIFY(window->deviceLinkThread()->isRunning());

        window->findChild<QLineEdit *>("lineEdit_chan2")->setText(QStringLiteral("  Rb   standard "));
        QElapsedTimer clock;
        clock.start();
        window->close();
        QVERIFY(window->deviceLinkThread()->wait(1000));
        qInfo("device-link thread ended %lld ms after the close", clock.elapsed());

        delete window;
        QSettings s(ini, QSettings::IniFormat);
        s.setIniCodec("Windows-1251");
        QCOMPARE(s.value("Access/sec_md5").toString(), QStringLiteral("00112233445566778899aabbccddeeff"));
        QCOMPARE(s.value("Settings/COM").toString(), QStringLiteral("/nonexistent/ttySIM9"));
        QCOMPARE(s.value("Settings/RurodovInterval").toString(), QStringLiteral("abc")); // not written back
        QCOMPARE(s.value("Signal_names/Channel_1").toString(), QStringLiteral("Водород 1"));
        QCOMPARE(s.value("Signal_names/Channel_2").toString(), QStringLiteral("Rb standard"));
        QVERIFY(s.contains("Windows_position/Main_Window_x"));
        QVERIFY(s.contains("Control_settings/PathToSaveTestMaster"));
        QVERIFY(s.contains("Graph_settings/GraphVisible_RFDEG4"));
        AppPaths::setAppDirForTesting(QString());
    }

    void titleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("shown");
        QTest::newRow("english renames") << "EN" << "COM3 Ч7-Tarvo #123 45" << "COM3 Korvel-Tarvo #123 45";
        QTest::newRow("russian renames") << "RU" << "COM3 Korvel-Tarvo #123 45" << "COM3 Ч7-Tarvo #123 45";
        QTest::newRow("english keeps") << "EN" << "COM3 Korvel-Tarvo #1" << "COM3 Korvel-Tarvo #1";
        // One name per model and language: the TarvoM too.
        QTest::newRow("TarvoM in english") << "EN" << "COM3 Ч7-TarvoM #1" << "COM3 Korvel-TarvoM #1";
        QTest::newRow("TarvoM in russian") << "RU" << "COM3 Korvel-TarvoM #1" << "COM3 Ч7-TarvoM #1";
        QTest::newRow("russian keeps") << "RU" << "/dev/ttyUSB0 Ч7-TarvoM #2" << "/dev/ttyUSB0 Ч7-TarvoM #2";
    }

    void titleFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, device);
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        writeFile(root.filePath("config/zodozTarvo.ini"),
                  "[Settings]\nCOM=/nonexistent/ttySIM7\nAnalyseAtStart=0\nLanguage=" + language.toLatin1() + "\n");
        {
            MainWindow window;
            // The link announces the port entry once it is connected.
            window.station()->state().takeConnected();
            // The link announces the port entry once it is connected.
            window.station()->state().takeConnected();
            window.on_setWinTitle(device);
            // The Russian names come from the catalogue the window loaded.
            const QString connected = QCoreApplication::translate("DeviceState", "Connected to %1").arg(QString());
            QTEST(window.windowTitle().section(QStringLiteral(". ") + connected, 1), "shown");
            QVERIFY(window.windowTitle().startsWith(QStringLiteral("RurodovTarvo v.2.23.06.113. ")));
            window.close();
        }
        // Start and end are in the message log of the day (of the two days,
        // when midnight came between them).
        const QDir logs(root.filePath("log"));
        const QStringList days = logs.entryList({QStringLiteral("????????.log")}, QDir::Files, QDir::Name);
        QVERIFY(!days.isEmpty() && days.size() <= 2);
        QByteArray text;
        for (const QString &day : days) {
            QFile log(logs.filePath(day));
            QVERIFY(log.open(QIODevice::ReadOnly));
            text += log.readAll();
        }
        // In the language of the window.
        std::unique_ptr<RussianCatalogue> catalogue;
        if (language == QLatin1String("RU"))
            catalogue = std::make_unique<RussianCatalogue>();
        QVERIFY(text.contains(" " + QCoreApplication::translate("ConsoleCore", "Program started.").toUtf8() + "\n"));
        QVERIFY(text.contains(" " + QCoreApplication::translate("ConsoleCore", "Program is closed.").toUtf8() + "\n"));
        AppPaths::setAppDirForTesting(QString());
    }

    void messagePaneToggle()
    {
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        writeFile(root.filePath("config/zodozTarvo.ini"), "[Settings]\nCOM=/nonexistent/ttySIM6\nAnalyseAtStart=0\nShowDebug=0\n");
        {
            MainWindow window;
            auto *pane = window.findChild<QPlainTextEdit *>("plainTextEdit");
            auto *toggle = window.findChild<QAction *>("actionShowDebug");
            QVERIFY(!toggle->isChecked());
            QCOMPARE(window.height(), 290);
            QVERIFY(pane->isHidden());
            toggle->trigger();
            QCOMPARE(window.height(), 414);
            QCOMPARE(window.minimumHeight(), 414);
            QVERIFY(!pane->isHidden());
            QCOMPARE(pane->height(), 414 - 299);
            for (const char *hidden : {"actionTestMaster", "actionPID_factors", "actionReset", "actionSet_serial_number"})
                QVERIFY(!window.findChild<QAction *>(hidden)->isVisible());
            window.close();
        }
        QSettings s(root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        QCOMPARE(s.value("Settings/ShowDebug").toString(), QStringLiteral("1"));
        AppPaths::setAppDirForTesting(QString());
    }

    // What the configuration held that could not be used as it was reaches
    // the message pane (and the message log) once the pane exists, one red
    // line a key; a graph buffer of 2^31 samples no longer ends the start.
    void configurationCorrectionsAreShownOnceThePaneIsUp()
    {
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        writeFile(root.filePath("config/zodozTarvo.ini"),
                  "[Settings]\nCOM=/nonexistent/ttySIM3\nAnalyseAtStart=0\nWriteParamInFile_Period=0\n"
                  "TemperatureDataSize=2147483647\nRurodovInterval=86400\nnot a key\n");
        {
            MainWindow window;
            QCOMPARE(window.deviceLink()->pollInterval(), 60);
            const QPlainTextEdit *pane = window.findChild<QPlainTextEdit *>("plainTextEdit");
            const QString text = pane->toPlainText();
            for (const char *line :
                 {"Settings/WriteParamInFile_Period = 0 is outside 1 .. 1440; 1 is used.",
                  "Settings/TemperatureDataSize = 2147483647 is outside 1 .. 100000; 100000 is used.",
                  "Settings/RurodovInterval = 86400 is outside 1 .. 60; 60 is used.", "has lines that cannot be read"}) {
                QCOMPARE(text.count(line), 1);
                const QTextBlock block = pane->document()->find(line).block();
                QCOMPARE(block.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
            }
            window.close();
        }
        QVERIFY(QFile::exists(root.filePath("config/zodozTarvo.ini.bak")));
        QSettings s(root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        QCOMPARE(s.value("Settings/WriteParamInFile_Period").toString(), QStringLiteral("0")); // read only: kept
        AppPaths::setAppDirForTesting(QString());
    }

    // A day's message log and parameter log that cannot be opened (here a
    // folder stands where each file goes) are said once each, in red, with
    // the path and the system's reason; later lines do not repeat it.
    void unwritableLogsAreSaidOnce()
    {
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        writeFile(root.filePath("config/zodozTarvo.ini"), "[Settings]\nCOM=/nonexistent/ttySIM4\nAnalyseAtStart=0\n");
        const QDate today = QDate::currentDate();
        const QDate utcToday = QDateTime::currentDateTimeUtc().date();
        for (int day = 0; day < 2; ++day) {
            QDir().mkpath(root.filePath("log/") + today.addDays(day).toString("yyyyMMdd") + ".log");
            QDir().mkpath(root.filePath("log/Parameters/") + utcToday.addDays(day).toString("yyyyMMdd") + ".log");
        }
        {
            MainWindow window;
            window.writeCurrentInfo_file();
            window.writeCurrentInfo_file();
            window.on_debugInfo("one more line", "black");
            const QString pane = window.findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
            QCOMPARE(pane.count("Cannot write the message log"), 1);
            QCOMPARE(pane.count("Cannot write the parameter log"), 1);
            QVERIFY2(pane.contains(QDir(root.filePath("log")).absolutePath()), qPrintable(pane));
            QVERIFY(pane.contains("Is a directory"));
            const QTextDocument *document = window.findChild<QPlainTextEdit *>("plainTextEdit")->document();
            for (const char *failure : {"Cannot write the message log", "Cannot write the parameter log"}) {
                const QTextBlock line = document->find(failure).block();
                QVERIFY(line.isValid());
                QCOMPARE(line.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
            }
            window.close();
        }
        AppPaths::setAppDirForTesting(QString());
    }

    // Connected to the simulator: the device information reaches the about
    // dialog and the window title carries the device and its serial number.
    void connectsAndShowsTheDevice()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        writeFile(root.filePath("config/zodozTarvo.ini"),
                  "[Settings]\nCOM=" + sim.linkPath().toUtf8() + "\nAnalyseAtStart=0\n");
        {
            MainWindow window;
            window.show();
            QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains("Connected to"), 10000);
            QVERIFY(window.windowTitle().endsWith("Korvel-Tarvo #123 45"));
            QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLineEdit *>("lineEdit_stat")->text() == "Synchronization OK", 10000);
            aboutDialog *about = window.about();
            QTRY_VERIFY_WITH_TIMEOUT(about->findChild<QLabel *>("serialNumber_lbl")->text() == "Serial number: 123 45", 10000);
            about->on_showDevInfo();
            QCOMPARE(about->findChild<QLabel *>("label")->text(),
                     QStringLiteral("MICROSTEPPER COMBINER SYNTHESIZER\nKorvel-Tarvo"));
            QVERIFY(about->findChild<QLabel *>("CPU_firmware_lbl")->text().startsWith("CPU Firmware version: "));
            const QString shots = qEnvironmentVariable("QUELMAR_SCREENSHOTS");
            if (!shots.isEmpty()) {
                window.grab().save(shots + "/main-window-test.png");
                about->grab().save(shots + "/about-device.png");
            }
            about->on_showProgInfo();
            QVERIFY(about->findChild<QLabel *>("label_program")->text().contains("Version: 2.23.06.113"));
            window.close();
        }
        AppPaths::setAppDirForTesting(QString());
    }

    // The console stopped from outside (service manager, logout) shuts down
    // like a closed window and writes its configuration back.
    void sigtermClosesTheConsoleCleanly()
    {
        QTemporaryDir root;
        const QString exe = copyConsole(root);
        QVERIFY(!exe.isEmpty());
        const QString ini = root.filePath("config/zodozTarvo.ini");
        writeFile(ini, "[Access]\nadmin_md5=ffeeddccbbaa99887766554433221100\n[Settings]\nCOM=/nonexistent/ttySIM8\nAnalyseAtStart=0\n");

        QProcess console;
        startOffscreen(console, exe);
        QVERIFY(console.waitForStarted(5000));
        QTest::qWait(1500);
        QVERIFY(console.state() == QProcess::Running);

        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(console.processId()), SIGTERM);
        QVERIFY(console.waitForFinished(5000));
        qInfo("console exited %lld ms after SIGTERM", clock.elapsed());
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);

        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("Access/admin_md5").toString(), QStringLiteral("ffeeddccbbaa99887766554433221100"));
        QCOMPARE(s.value("Settings/COM").toString(), QStringLiteral("/nonexistent/ttySIM8"));
        QCOMPARE(s.value("Signal_names/Channel_3").toString(), QStringLiteral("Channel 3"));
        QVERIFY(s.contains("Windows_position/FLLstate_Window_y"));
    }

    // The console at work on the device prints nothing on the terminal: its
    // developer traces are logging categories that are off unless
    // QT_LOGGING_RULES switches them on (the second row shows they exist).
    void standardErrorStaysQuietOnTheSimulator_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("default") << QString() << true;
        QTest::newRow("link traces on") << QStringLiteral("quelmar.link.debug=true") << false;
    }

    void standardErrorStaysQuietOnTheSimulator()
    {
        QFETCH(QString, rules);
        QFETCH(bool, quiet);
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QTemporaryDir root;
        const QString exe = copyConsole(root);
        QVERIFY(!exe.isEmpty());
        writeFile(root.filePath("config/zodozTarvo.ini"),
                  "[Settings]\nCOM=" + sim.linkPath().toUtf8() + "\nAnalyseAtStart=0\n");

        QProcess console;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("QT_LOGGING_RULES");
        env.remove("QT_LOGGING_CONF");
        // A desktop session's private runtime folder, which a test runner
        // may not have (Qt would say so on standard error).
        const QString runtime = root.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert("XDG_RUNTIME_DIR", runtime);
        if (!rules.isEmpty())
            env.insert("QT_LOGGING_RULES", rules);
        console.setProcessEnvironment(env);
        console.start(exe, QStringList());
        QVERIFY(console.waitForStarted(5000));
        // Status reads, the 1PPS and temperature reads: some seconds of the
        // link's ordinary work.
        QTRY_VERIFY_WITH_TIMEOUT(sim.loggedCommands().count(QStringLiteral("P10")) >= 3, 20000);
        QTest::qWait(3000);
        ::kill(pid_t(console.processId()), SIGTERM);
        QVERIFY(console.waitForFinished(10000));
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        const QByteArray err = console.readAllStandardError();
        if (quiet)
            QVERIFY2(err.isEmpty(), err.left(2000).constData());
        else
            QVERIFY(err.contains("quelmar.link"));
    }

    // SIGTERM while the console is still starting ends it the same clean
    // way: the configuration is written back. The configuration file is a
    // named pipe here: the console's first open of it, inside the main
    // window's construction, waits until this test opens the other end,
    // which it does only after the signal.
    void sigtermDuringStartUpStillWritesTheConfigurationBack()
    {
        QTemporaryDir root;
        const QString exe = copyConsole(root);
        QVERIFY(!exe.isEmpty());
        const QString ini = root.filePath("config/zodozTarvo.ini");
        const QByteArray pipe = QFile::encodeName(ini);
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        QProcess console;
        startOffscreen(console, exe);
        QVERIFY(console.waitForStarted(5000));

        // Waiting in the open of the pipe shows in the kernel's wait channel;
        // where that is not readable, a few seconds put it there all the same.
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(console.processId()));
        QElapsedTimer waited;
        waited.start();
        bool held = false;
        while (!held && waited.elapsed() < 10000 && console.state() == QProcess::Running) {
            held = wchan.open(QIODevice::ReadOnly) && wchan.readAll() == "wait_for_partner";
            wchan.close();
            if (!held)
                QTest::qWait(20);
        }
        qInfo("the console %s in its start-up", held ? "waits" : "is presumably");
        ::kill(pid_t(console.processId()), SIGTERM);
        QTest::qWait(300);

        // Each later open of the file is let through the same way (the
        // settings reader takes a pipe for an empty file: the defaults), until
        // the console has written the file back (a file now) or ended.
        while (console.state() == QProcess::Running && waited.elapsed() < 40000) {
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (writer < 0) {
                console.waitForFinished(20);
                continue;
            }
            struct stat info;
            const bool isPipe = ::fstat(writer, &info) == 0 && S_ISFIFO(info.st_mode);
            ::close(writer);
            if (!isPipe)
                break;
        }
        QVERIFY(console.state() == QProcess::NotRunning || console.waitForFinished(15000));
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("Signal_names/Channel_1").toString(), QStringLiteral("Channel 1"));
        QVERIFY(s.contains("Settings/COM"));
        QVERIFY(s.contains("Windows_position/Main_Window_x"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
