// Where the console keeps its files: beside the executable in a build tree or
// a self-contained copy, in the user's own folders when installed; the first
// start of an installed console copies the default configuration.

#include "apppaths.h"
#include "mainwindow.h"
#include "startupfolders.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString clean(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Every file and folder under `root`, relative to it.
QStringList treeOf(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QStringList lineTexts(const QVector<StartupFolders::Line> &lines)
{
    QStringList texts;
    for (const StartupFolders::Line &line : lines)
        texts << line.colour + QLatin1Char(' ') + line.text;
    return texts;
}

const QByteArray kDefaultConfig = "[Settings]\nCOM=/nonexistent/ttyDEFAULT\nAnalyseAtStart=0\n"
                                  "[Signal_names]\nChannel_3=From the default\n";

} // namespace

class TestAppPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString m_root;  // the program's tree: bin/, maybe share/quelmar/
    QString m_home;  // HOME
    QString m_xdg;   // XDG_CONFIG_HOME / XDG_DATA_HOME point below it when set

    // Placeholders {root}, {home} and {xdg} in the expected paths.
    QString expand(QString path) const
    {
        return path.replace("{root}", m_root).replace("{home}", m_home).replace("{xdg}", m_xdg);
    }

    void installTree()
    {
        QDir().mkpath(m_root + "/share/quelmar/config");
    }

private slots:
    void initTestCase()
    {
        // The installed console's name, which its user folders carry.
        QCoreApplication::setApplicationName(QStringLiteral("Quelmar"));
    }

    void init()
    {
        m_dir = new QTemporaryDir;
        m_root = m_dir->filePath("prefix");
        m_home = m_dir->filePath("home");
        m_xdg = m_dir->filePath("xdg");
        QDir().mkpath(m_root + "/bin");
        QDir().mkpath(m_home);
        qputenv("HOME", QFile::encodeName(m_home));
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        AppPaths::setAppDirForTesting(m_root + "/bin");
    }

    void cleanup()
    {
        AppPaths::setAppDirForTesting(QString());
        delete m_dir;
        m_dir = nullptr;
    }

    void decidesTheFolders_data()
    {
        QTest::addColumn<QStringList>("folders");  // created under {root} besides bin/
        QTest::addColumn<bool>("configHomeSet");
        QTest::addColumn<bool>("dataHomeSet");
        QTest::addColumn<bool>("perUser");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("doc");

        QTest::newRow("build tree") << QStringList() << false << false << false
                                    << "{root}/config" << "{root}/log" << "{root}/data" << "{root}/bin/doc";
        QTest::newRow("self-contained copy") << QStringList{"config", "log", "data"} << true << true << false
                                             << "{root}/config" << "{root}/log" << "{root}/data" << "{root}/bin/doc";
        QTest::newRow("copy beside other programs' share/") << QStringList{"share/applications"} << false << false << false
                                                            << "{root}/config" << "{root}/log" << "{root}/data"
                                                            << "{root}/bin/doc";
        QTest::newRow("installed, no XDG folders set") << QStringList{"share/quelmar"} << false << false << true
                                                       << "{home}/.config/Quelmar" << "{home}/.local/share/Quelmar/log"
                                                       << "{home}/.local/share/Quelmar/data" << "{root}/share/quelmar/doc";
        QTest::newRow("installed, XDG_CONFIG_HOME set") << QStringList{"share/quelmar"} << true << false << true
                                                        << "{xdg}/config/Quelmar" << "{home}/.local/share/Quelmar/log"
                                                        << "{home}/.local/share/Quelmar/data" << "{root}/share/quelmar/doc";
        QTest::newRow("installed, both XDG folders set") << QStringList{"share/quelmar"} << true << true << true
                                                         << "{xdg}/config/Quelmar" << "{xdg}/data/Quelmar/log"
                                                         << "{xdg}/data/Quelmar/data" << "{root}/share/quelmar/doc";
    }

    void decidesTheFolders()
    {
        QFETCH(QStringList, folders);
        QFETCH(bool, configHomeSet);
        QFETCH(bool, dataHomeSet);
        QFETCH(bool, perUser);
        QFETCH(QString, config);
        QFETCH(QString, log);
        QFETCH(QString, data);
        QFETCH(QString, doc);
        for (const QString &folder : folders)
            QVERIFY(QDir().mkpath(m_root + "/" + folder));
        if (configHomeSet)
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_xdg + "/config"));
        if (dataHomeSet)
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg + "/data"));

        QCOMPARE(AppPaths::layout() == AppPaths::Layout::PerUser, perUser);
        QCOMPARE(clean(AppPaths::configDir()), expand(config));
        QCOMPARE(clean(AppPaths::logDir()), expand(log));
        QCOMPARE(clean(AppPaths::dataDir()), expand(data));
        QCOMPARE(clean(AppPaths::docDir()), expand(doc));
        QCOMPARE(clean(AppPaths::configFile()), expand(config) + "/zodozTarvo.ini");
        QCOMPARE(clean(AppPaths::passwordFile()), expand(config) + "/passwords.ini");
    }

    // What the start-up prepares, and what it tells the operator about it.
    void preparesTheFolders_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("defaultConfig");     // the installed default configuration exists
        QTest::addColumn<QByteArray>("userConfig");  // the user's configuration before the start
        QTest::addColumn<QString>("blocked");        // a file where this XDG folder should be
        QTest::addColumn<QByteArray>("configAfter");
        QTest::addColumn<QStringList>("lines");      // colour and text, after the folders line

        QTest::newRow("first start of an installed console")
            << true << true << QByteArray() << QString() << kDefaultConfig
            << QStringList{"black Default configuration {root}/share/quelmar/config/zodozTarvo.ini copied to "
                           "{xdg}/config/Quelmar/zodozTarvo.ini."};
        QTest::newRow("later start keeps the user's configuration")
            << true << true << QByteArray("[Settings]\nCOM=/dev/ttyMINE\n") << QString()
            << QByteArray("[Settings]\nCOM=/dev/ttyMINE\n") << QStringList();
        QTest::newRow("installed without its default configuration")
            << true << false << QByteArray() << QString() << QByteArray()
            << QStringList{"red Cannot copy the default configuration {root}/share/quelmar/config/zodozTarvo.ini to "
                           "{xdg}/config/Quelmar/zodozTarvo.ini: No such file or directory"};
        QTest::newRow("configuration folder cannot be created")
            << true << true << QByteArray() << QString("XDG_CONFIG_HOME") << QByteArray()
            << QStringList{"red Cannot create the folder {xdg}/config/Quelmar: Not a directory"};
        QTest::newRow("log folder cannot be created")
            << true << true << QByteArray() << QString("XDG_DATA_HOME") << kDefaultConfig
            << QStringList{"black Default configuration {root}/share/quelmar/config/zodozTarvo.ini copied to "
                           "{xdg}/config/Quelmar/zodozTarvo.ini.",
                           "red Cannot create the folder {xdg}/data/Quelmar/log: Not a directory"};
        QTest::newRow("build tree copies nothing") << false << false << QByteArray() << QString() << QByteArray()
                                                   << QStringList();
    }

    void preparesTheFolders()
    {
        QFETCH(bool, installed);
        QFETCH(bool, defaultConfig);
        QFETCH(QByteArray, userConfig);
        QFETCH(QString, blocked);
        QFETCH(QByteArray, configAfter);
        QFETCH(QStringList, lines);
        if (installed)
            installTree();
        if (defaultConfig)
            writeFile(AppPaths::defaultConfigFile(), kDefaultConfig);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_xdg + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg + "/data"));
        if (!userConfig.isEmpty())
            writeFile(AppPaths::configFile(), userConfig);
        if (!blocked.isEmpty())
            writeFile(QFile::decodeName(qgetenv(blocked.toLatin1())), "a file, not a folder");

        StartupFolders folders;
        folders.copyDefaultConfig();
        folders.createLogFolder();

        QCOMPARE(readFile(AppPaths::configFile()), configAfter);
        if (!configAfter.isEmpty())
            QVERIFY(QFileInfo(AppPaths::configFile()).isWritable());
        if (blocked.isEmpty())
            QVERIFY(QFileInfo(AppPaths::logDir()).isDir());
        const QStringList shown = lineTexts(folders.messageLines());
        QCOMPARE(shown.value(0), QStringLiteral("black Folders in use: configuration %1, logs %2, data %3.")
                                     .arg(clean(AppPaths::configDir()), clean(AppPaths::logDir()),
                                          clean(AppPaths::dataDir())));
        QStringList expected;
        for (const QString &line : lines)
            expected << expand(line);
        QCOMPARE(shown.mid(1), expected);
        if (!installed)
            QCOMPARE(treeOf(m_root), QStringList({"bin", "log"}));
    }

    // The installed console reads the copied configuration, names its folders
    // in the message pane in its language, writes back into the user's folder
    // and leaves its installed tree alone.
    void installedConsoleUsesTheUserFolders_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("english") << QByteArray("EN")
                                 << "Folders in use: configuration {xdg}/config/Quelmar, logs {xdg}/data/Quelmar/log, "
                                    "data {xdg}/data/Quelmar/data.";
        QTest::newRow("russian") << QByteArray("RU")
                                 << QStringLiteral("Используемые папки: конфигурация {xdg}/config/Quelmar, "
                                                   "журналы {xdg}/data/Quelmar/log, данные {xdg}/data/Quelmar/data.");
    }

    void installedConsoleUsesTheUserFolders()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, line);
        const QByteArray defaultConfig = "[Settings]\nCOM=/nonexistent/ttyDEFAULT\nAnalyseAtStart=0\nLanguage=" + language
                                         + "\n[Signal_names]\nChannel_3=From the default\n";
        installTree();
        writeFile(AppPaths::defaultConfigFile(), defaultConfig);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_xdg + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg + "/data"));
        const QStringList installedTree = treeOf(m_root);
        {
            MainWindow window;
            QCOMPARE(window.config().COM, QStringLiteral("/nonexistent/ttyDEFAULT"));
            QCOMPARE(window.config().channelNames.value(2), QStringLiteral("From the default"));
            const QString pane = window.findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText();
            QVERIFY2(pane.contains(expand(line)), qPrintable(pane));
            window.close();
        }
        QCOMPARE(treeOf(m_root), installedTree);
        QSettings written(m_xdg + "/config/Quelmar/zodozTarvo.ini", QSettings::IniFormat);
        QVERIFY(written.contains("Windows_position/Main_Window_x"));
        QCOMPARE(written.value("Signal_names/Channel_3").toString(), QStringLiteral("From the default"));
        const QString log = m_xdg + "/data/Quelmar/log/" + QDate::currentDate().toString("yyyyMMdd") + ".log";
        QVERIFY(QString::fromUtf8(readFile(log)).contains(expand(line)));
        QCOMPARE(readFile(AppPaths::defaultConfigFile()), defaultConfig);
    }
};

QTEST_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
