// The configuration file: defaults, fallbacks, the Windows-1251 codec and the
// write-back that leaves foreign keys alone.

#include "configfile.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

class TestConfigFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    int m_files = 0;

    // A new file each time: QSettings caches a file by path, and two files of
    // one size written within a second would look unchanged to it.
    QString writeIni(const QByteArray &cp1251Text)
    {
        const QString path = m_dir.filePath(QStringLiteral("config%1/zodozTarvo.ini").arg(++m_files));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(cp1251Text);
        return path;
    }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void missingFileGivesDefaultsAndIsCreatedByWriteBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("fresh/config/zodozTarvo.ini"));
        ConfigFile file(path);
        const ConfigValues c = file.read();
        QCOMPARE(c.COM, QStringLiteral("COM21"));
        QCOMPARE(c.AnalyseAtStart, 1);
        QVERIFY(!c.russian());
        QVERIFY(c.ShowDebug);
        QVERIFY(!c.SupervisInfoFile);
        QCOMPARE(c.RurodovInterval, 1);
        QCOMPARE(c.ControlAvailable, 1);
        QCOMPARE(c.WriteParamInFile_Period, 1);
        QCOMPARE(c.TemperatureDataSize, 1000);
        QCOMPARE(c.UpdatePeriod, 5);
        QVERIFY(c.PathToSaveHistory.isEmpty());
        QCOMPARE(QPoint(c.History_Window_x, c.History_Window_y), QPoint(0, 0));
        QCOMPARE(c.channelNames, QStringList({"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
        QVERIFY(!QFile::exists(path));

        QVERIFY(file.writeBack(c));
        QSettings s(path, QSettings::IniFormat);
        const QStringList written = s.allKeys();
        const QStringList expected = {
            "Settings/COM", "Settings/AnalyseAtStart", "Settings/Language", "Settings/ShowDebug",
            "Settings/SupervisInfoFile", "Signal_names/Channel_1", "Signal_names/Channel_2",
            "Signal_names/Channel_3", "Signal_names/Channel_4", "Graph_settings/UpdatePeriod",
            "Graph_settings/GraphVisible_RFD1", "Graph_settings/GraphVisible_RFD2",
            "Graph_settings/GraphVisible_RFD3", "Graph_settings/GraphVisible_RFD4",
            "Graph_settings/GraphVisible_RFDEG1", "Graph_settings/GraphVisible_RFDEG2",
            "Graph_settings/GraphVisible_RFDEG3", "Graph_settings/GraphVisible_RFDEG4",
            "Graph_settings/PathToSaveGraphs", "Graph_settings/PathToSaveGraphs_t",
            "Graph_settings/PathToSaveHistory", "Windows_position/History_Window_x",
            "Windows_position/History_Window_y", "Windows_position/Main_Window_x", "Windows_position/Main_Window_y",
            "Windows_position/Control_Window_x", "Windows_position/Control_Window_y",
            "Windows_position/Graph_Window_x", "Windows_position/Graph_Window_y",
            "Windows_position/FLLstate_Window_x", "Windows_position/FLLstate_Window_y",
            "Control_settings/PathToSaveJournal", "Control_settings/PathToSaveTestMaster"};
        QCOMPARE(QSet<QString>(written.begin(), written.end()), QSet<QString>(expected.begin(), expected.end()));
        QCOMPARE(s.value("Settings/Language").toString(), QStringLiteral("EN"));
        QCOMPARE(s.value("Settings/ShowDebug").toString(), QStringLiteral("1"));
    }

    void integerKeys_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("rurodovInterval");
        QTest::addColumn<int>("writePeriod");
        QTest::addColumn<int>("analyseAtStart");
        QTest::newRow("missing keys") << QByteArray("[Settings]\n") << 1 << 1 << 1;
        QTest::newRow("numbers") << QByteArray("[Settings]\nRurodovInterval=3\nWriteParamInFile_Period=15\nAnalyseAtStart=0\n")
                                 << 3 << 15 << 0;
        QTest::newRow("not numbers") << QByteArray("[Settings]\nRurodovInterval=abc\nWriteParamInFile_Period=x\nAnalyseAtStart=yes\n")
                                     << 10 << 1 << 1;
        QTest::newRow("empty texts") << QByteArray("[Settings]\nRurodovInterval=\n") << 10 << 1 << 1;
    }

    void integerKeys()
    {
        QFETCH(QByteArray, ini);
        const ConfigValues c = ConfigFile(writeIni(ini)).read();
        QTEST(c.RurodovInterval, "rurodovInterval");
        QTEST(c.WriteParamInFile_Period, "writePeriod");
        QTEST(c.AnalyseAtStart, "analyseAtStart");
    }

    void mainWindowPlaceNeedsBothCoordinates_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("applied");
        QTest::newRow("x 0, y set") << QByteArray("[Windows_position]\nMain_Window_x=0\nMain_Window_y=200\n") << false;
        QTest::newRow("both set") << QByteArray("[Windows_position]\nMain_Window_x=120\nMain_Window_y=200\n") << true;
        QTest::newRow("missing") << QByteArray("") << false;
    }

    void mainWindowPlaceNeedsBothCoordinates()
    {
        QFETCH(QByteArray, ini);
        QTEST(ConfigFile(writeIni(ini)).read().mainWindowPositionSet(), "applied");
    }

    void languageIgnoresCase_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("russian");
        QTest::newRow("ru") << QByteArray("[Settings]\nLanguage=ru\n") << true;
        QTest::newRow("RU") << QByteArray("[Settings]\nLanguage=RU\n") << true;
        QTest::newRow("EN") << QByteArray("[Settings]\nLanguage=EN\n") << false;
        QTest::newRow("other") << QByteArray("[Settings]\nLanguage=de\n") << false;
    }

    void languageIgnoresCase()
    {
        QFETCH(QByteArray, ini);
        QTEST(ConfigFile(writeIni(ini)).read().russian(), "russian");
    }

    void modulationValueReadOnlyWithInterval_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<double>("value");
        QTest::newRow("interval 0") << QByteArray("[Settings]\nfcode_modulate_interval=0\nfcode_modulate_value=5e-15\n") << 0.0;
        QTest::newRow("interval 10") << QByteArray("[Settings]\nfcode_modulate_interval=10\nfcode_modulate_value=5e-15\n") << 5e-15;
        QTest::newRow("not a number") << QByteArray("[Settings]\nfcode_modulate_interval=10\nfcode_modulate_value=abc\n") << 1e-15;
    }

    void modulationValueReadOnlyWithInterval()
    {
        QFETCH(QByteArray, ini);
        QTEST(ConfigFile(writeIni(ini)).read().fcode_modulate_value, "value");
    }

    void cyrillicNameSurvivesRoundTripInWindows1251()
    {
        QTextCodec *cp1251 = QTextCodec::codecForName("Windows-1251");
        const QString name = QStringLiteral("Канал  водородный   1");
        const QString path = writeIni(QByteArray("[Signal_names]\nChannel_2=") + cp1251->fromUnicode(name) + "\n");
        ConfigFile file(path);
        ConfigValues c = file.read();
        QCOMPARE(c.channelNames[1], name.simplified());
        QVERIFY(file.writeBack(c));
        QVERIFY(readBytes(path).contains(cp1251->fromUnicode(name.simplified())));
        QCOMPARE(file.read().channelNames[1], name.simplified());
    }

    void writeBackKeepsUnknownKeys()
    {
        const QString path = writeIni("[Access]\nadmin_md5=0123456789abcdef0123456789abcdef\n"
                                      "[Settings]\nCOM=/dev/ttyUSB0\nRurodovInterval=7\nPrivateKey=kept\n");
        ConfigFile file(path);
        ConfigValues c = file.read();
        c.COM = QStringLiteral("/dev/ttyUSB1");
        c.Language = QStringLiteral("ru");
        QVERIFY(file.writeBack(c));
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.value("Access/admin_md5").toString(), QStringLiteral("0123456789abcdef0123456789abcdef"));
        QCOMPARE(s.value("Settings/PrivateKey").toString(), QStringLiteral("kept"));
        QCOMPARE(s.value("Settings/RurodovInterval").toString(), QStringLiteral("7"));
        QCOMPARE(s.value("Settings/COM").toString(), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(s.value("Settings/Language").toString(), QStringLiteral("RU"));
    }
};

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
