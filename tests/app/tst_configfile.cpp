// The configuration file: defaults, fallbacks, the Windows-1251 codec and the
// write-back that leaves foreign keys alone.

#include "configfile.h"
#include "inicomments.h"
#include "testpaths.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QProcess>
#include <QtTest>
#include <cmath>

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

    static const ConfigKey *keyNamed(const QString &path)
    {
        for (const ConfigKey &key : configKeys()) {
            if (key.path() == path)
                return &key;
        }
        return nullptr;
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

    // Numbers outside a key's range are brought to its nearest bound: a
    // parameter log every 0 minutes, a graph buffer of 2^31 samples, a poll
    // every day or a window far off every screen never reach the program.
    void numbersOutsideTheirRangeAreClamped_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("used");
        QTest::newRow("parameter log period 0") << QByteArray("[Settings]\nWriteParamInFile_Period=0\n")
                                                << "Settings/WriteParamInFile_Period" << 1;
        QTest::newRow("parameter log period most negative")
            << QByteArray("[Settings]\nWriteParamInFile_Period=-2147483648\n") << "Settings/WriteParamInFile_Period" << 1;
        QTest::newRow("parameter log period beyond a day")
            << QByteArray("[Settings]\nWriteParamInFile_Period=35792\n") << "Settings/WriteParamInFile_Period" << 1440;
        QTest::newRow("graph buffer of 2^31") << QByteArray("[Settings]\nTemperatureDataSize=2147483647\n")
                                              << "Settings/TemperatureDataSize" << 100000;
        QTest::newRow("graph buffer beyond 32 bits") << QByteArray("[Settings]\nTemperatureDataSize=99999999999\n")
                                                     << "Settings/TemperatureDataSize" << 100000;
        QTest::newRow("graph buffer 0") << QByteArray("[Settings]\nTemperatureDataSize=0\n")
                                        << "Settings/TemperatureDataSize" << 1;
        QTest::newRow("poll every day") << QByteArray("[Settings]\nRurodovInterval=86400\n")
                                        << "Settings/RurodovInterval" << 60;
        QTest::newRow("poll interval 0") << QByteArray("[Settings]\nRurodovInterval=0\n")
                                         << "Settings/RurodovInterval" << 1;
        QTest::newRow("scan flag 7") << QByteArray("[Settings]\nAnalyseAtStart=7\n") << "Settings/AnalyseAtStart" << 1;
        QTest::newRow("debug level negative") << QByteArray("[Settings]\nDEBUG_LEVEL=-3\n") << "Settings/DEBUG_LEVEL" << 0;
        QTest::newRow("modulation interval beyond a timer")
            << QByteArray("[Settings]\nfcode_modulate_interval=99999999\n") << "Settings/fcode_modulate_interval"
            << 2147483;
        QTest::newRow("modulation interval negative") << QByteArray("[Settings]\nfcode_modulate_interval=-5\n")
                                                      << "Settings/fcode_modulate_interval" << 0;
        QTest::newRow("graph period 0") << QByteArray("[Graph_settings]\nUpdatePeriod=0\n")
                                        << "Graph_settings/UpdatePeriod" << 5;
        QTest::newRow("graph period beyond 1000 s") << QByteArray("[Graph_settings]\nUpdatePeriod=5000\n")
                                                    << "Graph_settings/UpdatePeriod" << 1000;
        QTest::newRow("main window far right") << QByteArray("[Windows_position]\nMain_Window_x=2147483647\n")
                                               << "Windows_position/Main_Window_x" << 32767;
        QTest::newRow("control window far up") << QByteArray("[Windows_position]\nControl_Window_y=-99999\n")
                                               << "Windows_position/Control_Window_y" << -32768;
        QTest::newRow("graph window") << QByteArray("[Windows_position]\nGraph_Window_x=40000\n")
                                      << "Windows_position/Graph_Window_x" << 32767;
        QTest::newRow("history window") << QByteArray("[Windows_position]\nHistory_Window_y=40000\n")
                                        << "Windows_position/History_Window_y" << 32767;
        QTest::newRow("FLL window") << QByteArray("[Windows_position]\nFLLstate_Window_x=-40000\n")
                                    << "Windows_position/FLLstate_Window_x" << -32768;
        QTest::newRow("pages flag") << QByteArray("[Settings]\nPID=12\n") << "Settings/PID" << 1;
    }

    void numbersOutsideTheirRangeAreClamped()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(int, used);
        ConfigFile file(writeIni(ini));
        const ConfigValues c = file.read();
        const ConfigKey *entry = keyNamed(key);
        QVERIFY(entry);
        QCOMPARE(entry->valueIn(c).toInt(), used);
        // One line names the key, the value read and the value used.
        QCOMPARE(file.notes().size(), 1);
        const QString line = file.notes().first().text();
        const QString read = QString::fromLatin1(ini.mid(ini.indexOf('=') + 1)).trimmed();
        QVERIFY2(line.startsWith(key + " = " + read + " is outside "), qPrintable(line));
        QVERIFY2(line.endsWith("; " + QString::number(used) + " is used."), qPrintable(line));
    }

    // The alarm keys: a rule's hold-off beyond a day is brought to a day, a
    // severity that is no known word keeps the default and is said, and the
    // alarm command's words come out as written, commas and quoted spaces
    // included.
    void alarmKeys_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("syncHoldOff");
        QTest::addColumn<QString>("syncSeverity");
        QTest::addColumn<QStringList>("commandWords");
        QTest::addColumn<QString>("note");  // the start of the one note, empty for none
        QTest::newRow("defaults") << QByteArray("[Alarms]\n") << 10 << "alarm" << QStringList() << QString();
        QTest::newRow("hold-off beyond a day, warning")
            << QByteArray("[Alarms]\nsync_lost.HoldOff=100000\nsync_lost.Severity=Warning\n") << 86400 << "Warning"
            << QStringList() << "Alarms/sync_lost.HoldOff = 100000 is outside 0 .. 86400";
        QTest::newRow("unknown severity")
            << QByteArray("[Alarms]\nsync_lost.Severity=urgent\n") << 10 << "alarm" << QStringList()
            << "Alarms/sync_lost.Severity = \"urgent\" is none of warning, alarm; alarm is used.";
        QTest::newRow("plain command") << QByteArray("[Alarms]\nCommand=/usr/local/bin/lab-alarm --to desk\n") << 10
                                       << "alarm" << QStringList{"/usr/local/bin/lab-alarm", "--to", "desk"} << QString();
        QTest::newRow("command with commas") << QByteArray("[Alarms]\nCommand=/usr/bin/notify --lang=ru,en,de\n") << 10
                                             << "alarm" << QStringList{"/usr/bin/notify", "--lang=ru,en,de"} << QString();
        QTest::newRow("quoted command")
            << QByteArray("[Alarms]\nCommand=\"\\\"/opt/lab tools/mail\\\" --to \\\"desk, night\\\"\"\n") << 10
            << "alarm" << QStringList{"/opt/lab tools/mail", "--to", "desk, night"} << QString();
    }

    void alarmKeys()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, note);
        ConfigFile file(writeIni(ini));
        const ConfigValues c = file.read();
        QTEST(c.alarms.rule(AlarmRule::SyncLost).holdOff, "syncHoldOff");
        QTEST(c.alarms.rule(AlarmRule::SyncLost).severity, "syncSeverity");
        QTEST(QProcess::splitCommand(c.alarms.command), "commandWords");
        if (note.isEmpty()) {
            QVERIFY(file.notes().isEmpty());
        } else {
            QCOMPARE(file.notes().size(), 1);
            QVERIFY2(file.notes().first().text().startsWith(note), qPrintable(file.notes().first().text()));
        }
    }

    // A text that is not a number takes the key's fallback, and says so.
    void textsThatAreNotNumbersTakeTheFallback_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("used");
        QTest::newRow("poll interval") << QByteArray("[Settings]\nRurodovInterval=abc\n") << "Settings/RurodovInterval"
                                       << QVariant(10);
        QTest::newRow("graph buffer") << QByteArray("[Settings]\nTemperatureDataSize=lots\n")
                                      << "Settings/TemperatureDataSize" << QVariant(1000);
        QTest::newRow("window place") << QByteArray("[Windows_position]\nGraph_Window_y=1e3\n")
                                      << "Windows_position/Graph_Window_y" << QVariant(0);
        QTest::newRow("modulation value")
            << QByteArray("[Settings]\nfcode_modulate_interval=5\nfcode_modulate_value=abc\n")
            << "Settings/fcode_modulate_value" << QVariant(1e-15);
    }

    void textsThatAreNotNumbersTakeTheFallback()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(QVariant, used);
        ConfigFile file(writeIni(ini));
        const ConfigValues c = file.read();
        QCOMPARE(keyNamed(key)->valueIn(c), used);
        QCOMPARE(file.notes().size(), 1);
        QVERIFY2(file.notes().first().text().startsWith(key + " = \""), qPrintable(file.notes().first().text()));
        QVERIFY(file.notes().first().text().endsWith("\" is not a number; " + used.toString() + " is used."));
    }

    // The modulation value outside -1e-8 .. 1e-8 is not brought to a bound:
    // the modulation stays off, and the line says so.
    void modulationValueOutsideItsRangeTurnsTheModulationOff_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("too large") << QByteArray("1e-3");
        QTest::newRow("too negative") << QByteArray("-2e-8");
        QTest::newRow("infinite") << QByteArray("inf");
        QTest::newRow("not a number at all") << QByteArray("nan");
    }

    void modulationValueOutsideItsRangeTurnsTheModulationOff()
    {
        QFETCH(QByteArray, value);
        ConfigFile file(writeIni("[Settings]\nfcode_modulate_interval=3\nfcode_modulate_value=" + value + "\n"));
        const ConfigValues c = file.read();
        QCOMPARE(c.fcode_modulate_interval, 0);
        QCOMPARE(c.fcode_modulate_value, 0.0);
        QCOMPARE(file.notes().size(), 1);
        QCOMPARE(file.notes().first().text(), "Settings/fcode_modulate_value = " + QString::fromLatin1(value)
                                                  + " is outside -1e-08 .. 1e-08: the frequency modulation is off.");
    }

    // Numbers inside their ranges, missing keys and texts say nothing.
    void aPlainFileGivesNoLines()
    {
        ConfigFile file(writeIni("[Settings]\nCOM=/dev/ttyUSB0\nRurodovInterval=60\nWriteParamInFile_Period=1440\n"
                                 "[Windows_position]\nMain_Window_x=-32768\nMain_Window_y=32767\n"));
        const ConfigValues c = file.read();
        QCOMPARE(c.RurodovInterval, 60);
        QCOMPARE(c.Main_Window_x, -32768);
        QVERIFY(file.notes().isEmpty());
        ConfigFile missing(m_dir.filePath("none/zodozTarvo.ini"));
        missing.read();
        QVERIFY(missing.notes().isEmpty());
    }

    // Every number key has its range in the key table, and the README's table
    // of ranges shows the same range, default and fallback.
    void everyNumberKeyIsInTheReadmeWithItsRange()
    {
        QFile readme(TestPaths::source(QStringLiteral("README.md")));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const ConfigValues defaults;
        int numbers = 0;
        for (const ConfigKey &key : configKeys()) {
            if (!key.isNumber())
                continue;
            ++numbers;
            QVERIFY2(key.minimum < key.maximum, qPrintable(key.path()));
            const QVariant initial = key.valueIn(defaults);
            QVERIFY2(initial.toDouble() >= key.minimum && initial.toDouble() <= key.maximum, qPrintable(key.path()));
            const bool integer = initial.type() == QVariant::Int;
            const auto shown = [integer](double v) { return integer ? QString::number(qint64(v)) : QString::number(v); };
            QString cell = shown(initial.toDouble());
            if (!std::isnan(key.fallback) && key.fallback != initial.toDouble())
                cell += " (" + shown(key.fallback) + ")";
            const QString row = "| `" + key.path() + "` | " + cell + " | " + shown(key.minimum) + " .. "
                + shown(key.maximum) + " |";
            QVERIFY2(text.contains(row), qPrintable("README lacks the row starting " + row));
        }
        QVERIFY(numbers > 0);
    }

    // A file that does not parse is said, and its original is kept beside it
    // as .bak before the write-back rewrites it.
    void damagedFileIsKeptBeforeItIsRewritten_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("garbage between keys") << QByteArray("[Settings]\nCOM=/dev/ttyUSB3\nthis is no key\n");
        QTest::newRow("garbage only") << QByteArray("\x01\x02\xff binary\n");
        QTest::newRow("unclosed group") << QByteArray("[Settings\nCOM=/dev/ttyUSB3\n");
    }

    void damagedFileIsKeptBeforeItIsRewritten()
    {
        QFETCH(QByteArray, ini);
        const QString path = writeIni(ini);
        ConfigFile file(path);
        ConfigValues c = file.read();
        QCOMPARE(file.notes().size(), 1);
        QCOMPARE(file.notes().first().text(),
                 "The configuration file " + QDir::toNativeSeparators(path)
                     + " has lines that cannot be read; the original is kept as "
                     + QDir::toNativeSeparators(path + ".bak") + ".");
        QCOMPARE(readBytes(path + ".bak"), ini);
        QVERIFY(file.writeBack(c));
        QCOMPARE(readBytes(path + ".bak"), ini);
        QVERIFY(readBytes(path).contains("[Windows_position]"));
        ConfigFile again(path);
        again.read();
        QVERIFY(again.notes().isEmpty());
    }

    // When no copy can be made (a folder stands where it goes), the damaged
    // file is not rewritten at all.
    void damagedFileWithoutACopyIsNotRewritten()
    {
        const QByteArray ini = "[Settings]\nCOM=/dev/ttyUSB3\nthis is no key\n";
        const QString path = writeIni(ini);
        QVERIFY(QDir().mkpath(path + ".bak/inside"));
        ConfigFile file(path);
        ConfigValues c = file.read();
        QCOMPARE(file.notes().size(), 1);
        QVERIFY2(file.notes().first().text().endsWith(": it will not be rewritten at exit."),
                 qPrintable(file.notes().first().text()));
        QVERIFY(!file.writeBack(c));
        QCOMPARE(readBytes(path), ini);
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

    // The lab's notes in the file survive the write-back at exit, each before
    // the line it stood before, however often the file is written.
    void writeBackKeepsTheComments()
    {
        const QByteArray cyrillicNote = QTextCodec::codecForName("Windows-1251")->fromUnicode(
            QStringLiteral("; порт прибора в стойке 3"));
        const QString path = writeIni("; Console of the frequency lab, bench 2\n"
                                      "[Settings]\n"
                                      + cyrillicNote + "\n"
                                      "COM=/dev/ttyUSB0\n"
                                      "  ; keep 1 here\n"
                                      "RurodovInterval=7\n"
                                      "\n"
                                      "[Access]\n"
                                      "; the lab's account\n"
                                      "admin_md5=0123456789abcdef0123456789abcdef\n"
                                      "; end of the file\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        for (int round = 0; round < 2; ++round) {
            ConfigFile file(path);
            ConfigValues c = file.read();
            c.COM = QStringLiteral("/dev/ttyUSB%1").arg(round + 1);
            QVERIFY(file.writeBack(c));
        }

        const QList<QByteArray> lines = readBytes(path).split('\n');
        const auto lineAfter = [&](const QByteArray &comment) -> QByteArray {
            const int at = lines.indexOf(comment);
            return at < 0 || at + 1 >= lines.size() ? QByteArray("(missing)") : lines.at(at + 1);
        };
        QCOMPARE(lines.count(cyrillicNote), 1);
        QCOMPARE(lineAfter("; Console of the frequency lab, bench 2"), QByteArray("[Settings]"));
        QCOMPARE(lineAfter(cyrillicNote), QByteArray("COM=/dev/ttyUSB2"));
        QCOMPARE(lineAfter("  ; keep 1 here"), QByteArray("RurodovInterval=7"));
        QCOMPARE(lineAfter("; the lab's account"), QByteArray("admin_md5=0123456789abcdef0123456789abcdef"));
        QCOMPARE(lines.count("; end of the file"), 1);
        QCOMPARE(lines.at(lines.size() - 2), QByteArray("; end of the file"));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                                  | QFile::WriteOther),
                 QFile::Permissions());
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.value("Settings/RurodovInterval").toString(), QStringLiteral("7"));
    }

    // Where a comment goes when its line is no longer there.
    void commentsWhoseLineIsGone_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("key gone: end of its group")
            << QByteArray("[A]\n; about x\nx=1\ny=2\n[B]\nz=3\n")
            << QByteArray("[A]\ny=2\n\n[B]\nz=3\n")
            << QByteArray("[A]\ny=2\n; about x\n\n[B]\nz=3\n");
        QTest::newRow("group gone: the end")
            << QByteArray("[A]\nx=1\n; about B\n[B]\nz=3\n")
            << QByteArray("[A]\nx=1\n")
            << QByteArray("[A]\nx=1\n; about B\n");
        QTest::newRow("file not rewritten: unchanged")
            << QByteArray("[A]\n; about x\nx=1\n")
            << QByteArray("[A]\n; about x\nx=1\n")
            << QByteArray("[A]\n; about x\nx=1\n");
        QTest::newRow("indented comments, CR LF lines")
            << QByteArray("[A]\r\n  ; one\r\n\t; two\r\nx = 1\r\n")
            << QByteArray("[A]\nx=1\n")
            << QByteArray("[A]\n  ; one\n\t; two\nx=1\n");
        // The settings reader takes a '#' line for a damaged one (the file is
        // kept as the copy): it is not put back to be said again every start.
        QTest::newRow("a # line is no comment")
            << QByteArray("[A]\n# not read\nx=1\n")
            << QByteArray("[A]\nx=1\n")
            << QByteArray("[A]\nx=1\n");
        // A lone CR ends a line for the settings reader too: what follows it
        // in a comment is a line of its own that cannot be read, and is not
        // put back inside the comment to be said again every start.
        QTest::newRow("a CR inside a comment ends it")
            << QByteArray("[A]\n; one\r two\nx=1\n")
            << QByteArray("[A]\nx=1\n")
            << QByteArray("[A]\nx=1\n; one\n");
    }

    void commentsWhoseLineIsGone()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, rewritten);
        QFETCH(QByteArray, expected);
        QCOMPARE(IniComments::collect(original).restore(rewritten), expected);
    }
};

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
