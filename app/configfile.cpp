#include "configfile.h"
#include "apppaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>
#include <memory>

namespace {

const char *const kGraphKeys[8] = {"GraphVisible_RFD1",   "GraphVisible_RFD2",   "GraphVisible_RFD3",
                                   "GraphVisible_RFD4",   "GraphVisible_RFDEG1", "GraphVisible_RFDEG2",
                                   "GraphVisible_RFDEG3", "GraphVisible_RFDEG4"};

// An integer key: the default when missing, the fallback when the stored text
// is not a number.
int readInt(const QSettings &s, const QString &key, int defaultValue, int fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

int readInt(const QSettings &s, const QString &key, int defaultValue)
{
    return readInt(s, key, defaultValue, defaultValue);
}

QSettings *openSettings(const QString &path)
{
    auto *s = new QSettings(path, QSettings::IniFormat);
    s->setIniCodec(QTextCodec::codecForName("Windows-1251"));
    return s;
}

} // namespace

ConfigFile::ConfigFile(const QString &path) : m_path(path) {}

QString ConfigFile::defaultPath()
{
    return AppPaths::configFile();
}

ConfigValues ConfigFile::read() const
{
    ConfigValues c;
    std::unique_ptr<QSettings> s(openSettings(m_path));

    s->beginGroup(QStringLiteral("Settings"));
    c.COM = s->value(QStringLiteral("COM"), c.COM).toString();
    c.AnalyseAtStart = readInt(*s, QStringLiteral("AnalyseAtStart"), 1, 1);
    c.Language = s->value(QStringLiteral("Language"), c.Language).toString();
    c.ShowDebug = s->value(QStringLiteral("ShowDebug"), QStringLiteral("1")).toBool();
    c.SupervisInfoFile = s->value(QStringLiteral("SupervisInfoFile"), QStringLiteral("0")).toBool();
    c.fcode_modulate_interval = readInt(*s, QStringLiteral("fcode_modulate_interval"), 0);
    if (c.fcode_modulate_interval > 0) {
        const QVariant v = s->value(QStringLiteral("fcode_modulate_value"));
        if (v.isValid()) {
            bool ok = false;
            const double d = v.toString().trimmed().toDouble(&ok);
            c.fcode_modulate_value = ok ? d : 1e-15;
        }
    }
    c.RurodovInterval = readInt(*s, QStringLiteral("RurodovInterval"), 1, 10);
    c.ControlAvailable = readInt(*s, QStringLiteral("ControlAvailable"), 1, 1);
    c.DEBUG_LEVEL = readInt(*s, QStringLiteral("DEBUG_LEVEL"), 0, 0);
    c.WriteParamInFile_Period = readInt(*s, QStringLiteral("WriteParamInFile_Period"), 1, 1);
    c.TemperatureDataSize = readInt(*s, QStringLiteral("TemperatureDataSize"), 1000);
    c.Qualification = readInt(*s, QStringLiteral("Qualification"), 0);
    c.AVE = readInt(*s, QStringLiteral("AVE"), 0);
    c.PID = readInt(*s, QStringLiteral("PID"), 0);
    s->endGroup();

    s->beginGroup(QStringLiteral("Signal_names"));
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("Channel_%1").arg(i + 1);
        c.channelNames[i] = s->value(key, c.channelNames[i]).toString().simplified();
    }
    s->endGroup();

    s->beginGroup(QStringLiteral("Graph_settings"));
    c.UpdatePeriod = readInt(*s, QStringLiteral("UpdatePeriod"), 5);
    for (int i = 0; i < 8; ++i)
        c.graphVisible[i] = s->value(QLatin1String(kGraphKeys[i]), true).toBool();
    c.PathToSaveGraphs = s->value(QStringLiteral("PathToSaveGraphs")).toString();
    c.PathToSaveGraphs_t = s->value(QStringLiteral("PathToSaveGraphs_t")).toString();
    c.PathToSaveHistory = s->value(QStringLiteral("PathToSaveHistory")).toString();
    s->endGroup();

    s->beginGroup(QStringLiteral("Windows_position"));
    c.Main_Window_x = readInt(*s, QStringLiteral("Main_Window_x"), 0);
    c.Main_Window_y = readInt(*s, QStringLiteral("Main_Window_y"), 0);
    c.Control_Window_x = readInt(*s, QStringLiteral("Control_Window_x"), 0);
    c.Control_Window_y = readInt(*s, QStringLiteral("Control_Window_y"), 0);
    c.Graph_Window_x = readInt(*s, QStringLiteral("Graph_Window_x"), 0);
    c.Graph_Window_y = readInt(*s, QStringLiteral("Graph_Window_y"), 0);
    c.History_Window_x = readInt(*s, QStringLiteral("History_Window_x"), 0);
    c.History_Window_y = readInt(*s, QStringLiteral("History_Window_y"), 0);
    c.FLLstate_Window_x = readInt(*s, QStringLiteral("FLLstate_Window_x"), 0);
    c.FLLstate_Window_y = readInt(*s, QStringLiteral("FLLstate_Window_y"), 0);
    s->endGroup();

    s->beginGroup(QStringLiteral("Control_settings"));
    c.PathToSaveJournal = s->value(QStringLiteral("PathToSaveJournal")).toString();
    c.PathToSaveTestMaster = s->value(QStringLiteral("PathToSaveTestMaster")).toString();
    s->endGroup();

    c.contactText = s->value(QStringLiteral("About/Contact"), c.contactText).toString();
    c.supportPageEn = s->value(QStringLiteral("About/SupportPage_EN"), c.supportPageEn).toString().trimmed();
    c.supportPageRu = s->value(QStringLiteral("About/SupportPage_RU"), c.supportPageRu).toString().trimmed();
    return c;
}

bool ConfigFile::writeBack(const ConfigValues &c) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    std::unique_ptr<QSettings> s(openSettings(m_path));

    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("COM"), c.COM);
    s->setValue(QStringLiteral("AnalyseAtStart"), c.AnalyseAtStart);
    s->setValue(QStringLiteral("Language"), c.russian() ? QStringLiteral("RU") : QStringLiteral("EN"));
    s->setValue(QStringLiteral("ShowDebug"), c.ShowDebug ? QStringLiteral("1") : QStringLiteral("0"));
    s->setValue(QStringLiteral("SupervisInfoFile"), c.SupervisInfoFile ? QStringLiteral("1") : QStringLiteral("0"));
    s->endGroup();

    s->beginGroup(QStringLiteral("Signal_names"));
    for (int i = 0; i < 4; ++i)
        s->setValue(QStringLiteral("Channel_%1").arg(i + 1), c.channelNames.value(i));
    s->endGroup();

    s->beginGroup(QStringLiteral("Graph_settings"));
    s->setValue(QStringLiteral("UpdatePeriod"), c.UpdatePeriod);
    for (int i = 0; i < 8; ++i)
        s->setValue(QLatin1String(kGraphKeys[i]), c.graphVisible[i]);
    s->setValue(QStringLiteral("PathToSaveGraphs"), c.PathToSaveGraphs);
    s->setValue(QStringLiteral("PathToSaveGraphs_t"), c.PathToSaveGraphs_t);
    s->setValue(QStringLiteral("PathToSaveHistory"), c.PathToSaveHistory);
    s->endGroup();

    s->beginGroup(QStringLiteral("Windows_position"));
    s->setValue(QStringLiteral("Main_Window_x"), c.Main_Window_x);
    s->setValue(QStringLiteral("Main_Window_y"), c.Main_Window_y);
    s->setValue(QStringLiteral("Control_Window_x"), c.Control_Window_x);
    s->setValue(QStringLiteral("Control_Window_y"), c.Control_Window_y);
    s->setValue(QStringLiteral("Graph_Window_x"), c.Graph_Window_x);
    s->setValue(QStringLiteral("Graph_Window_y"), c.Graph_Window_y);
    s->setValue(QStringLiteral("History_Window_x"), c.History_Window_x);
    s->setValue(QStringLiteral("History_Window_y"), c.History_Window_y);
    s->setValue(QStringLiteral("FLLstate_Window_x"), c.FLLstate_Window_x);
    s->setValue(QStringLiteral("FLLstate_Window_y"), c.FLLstate_Window_y);
    s->endGroup();

    s->beginGroup(QStringLiteral("Control_settings"));
    s->setValue(QStringLiteral("PathToSaveJournal"), c.PathToSaveJournal);
    s->setValue(QStringLiteral("PathToSaveTestMaster"), c.PathToSaveTestMaster);
    s->endGroup();

    s->sync();
    return s->status() == QSettings::NoError;
}
