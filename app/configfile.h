#pragma once

// The console's configuration file zodozTarvo.ini: every key with its default
// and its fallback, read at start-up and written back at exit. INI format,
// text codec Windows-1251. Keys this class does not know (other groups, other
// keys) are left in the file untouched.

#include <QString>
#include <QStringList>

struct ConfigValues {
    // Settings
    QString COM = QStringLiteral("COM21");            // written back
    int AnalyseAtStart = 1;                           // written back
    QString Language = QStringLiteral("EN");          // written back as "RU" or "EN"
    bool ShowDebug = true;                            // written back
    bool SupervisInfoFile = false;                    // written back
    int fcode_modulate_interval = 0;
    double fcode_modulate_value = 0;                  // read only when the interval is > 0
    int RurodovInterval = 1;
    int ControlAvailable = 1;
    int DEBUG_LEVEL = 0;
    int WriteParamInFile_Period = 1;
    int TemperatureDataSize = 1000;
    int Qualification = 0;
    int AVE = 0;
    int PID = 0;
    // Signal_names (written back)
    QStringList channelNames = {QStringLiteral("Channel 1"), QStringLiteral("Channel 2"),
                                QStringLiteral("Channel 3"), QStringLiteral("Channel 4")};
    // Graph_settings (written back)
    int UpdatePeriod = 5;
    bool graphVisible[8] = {true, true, true, true, true, true, true, true}; // RFD1..4, RFDEG1..4
    QString PathToSaveGraphs;
    QString PathToSaveGraphs_t;
    QString PathToSaveHistory;                        // the history window's images and CSV files
    // Windows_position (written back)
    int Main_Window_x = 0, Main_Window_y = 0;
    int Control_Window_x = 0, Control_Window_y = 0;
    int Graph_Window_x = 0, Graph_Window_y = 0;
    int History_Window_x = 0, History_Window_y = 0;
    int FLLstate_Window_x = 0, FLLstate_Window_y = 0;
    // Control_settings (written back)
    QString PathToSaveJournal;
    QString PathToSaveTestMaster;
    // About (read only): the contact text under the program's version; empty
    // when the file sets none, and the about dialog shows its own, translated.
    QString contactText;

    // About (read only): the maker's support pages that "Help > Support"
    // opens, in English and in Russian.
    QString supportPageEn = QStringLiteral("https://korvel.example/en/support");
    QString supportPageRu = QStringLiteral("https://korvel.example/ru/support");

    bool russian() const { return Language.compare(QLatin1String("RU"), Qt::CaseInsensitive) == 0; }
    bool mainWindowPositionSet() const { return Main_Window_x > 0 && Main_Window_y > 0; }
};

class ConfigFile
{
public:
    explicit ConfigFile(const QString &path);

    const QString &path() const { return m_path; }

    // Reads every key; a missing file or key gives the default, an integer key
    // whose text is not a number gives its fallback.
    ConfigValues read() const;
    // Writes the keys marked as written back; everything else in the file stays.
    bool writeBack(const ConfigValues &values) const;

    // The configuration file where AppPaths puts it.
    static QString defaultPath();

private:
    QString m_path;
};
