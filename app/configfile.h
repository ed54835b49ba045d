#pragma once

// The console's configuration file zodozTarvo.ini: every key with its default,
// its fallback and, for a number, its valid range, read at start-up and
// written back at exit. INI format, text codec Windows-1251. Keys this class
// does not know (other groups, other keys) are left in the file untouched.
//
// The one table of keys is configKeys(). A number outside its range is
// brought to the nearest bound, a text that is not a number takes the key's
// fallback; each such correction is kept as a note for the message pane,
// which does not exist yet when the file is read.

#include "alarmsettings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <variant>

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

    // Metrics (read only): the endpoint's address and port
    // ("127.0.0.1:9741"), empty for no endpoint; seconds between the
    // endpoint's reads of the regulator and the voltage.
    QString metricsListen;
    int metricsReadInterval = 60;
    // Alarms (read only): the rules, their limits and the alarm command.
    AlarmSettings alarms;

    bool russian() const { return Language.compare(QLatin1String("RU"), Qt::CaseInsensitive) == 0; }
    bool mainWindowPositionSet() const { return Main_Window_x > 0 && Main_Window_y > 0; }
};

// One key of the file.
struct ConfigKey {
    // Where the value lives in ConfigValues: a member, or one element of the
    // channel names or of the graph visibility flags.
    struct ChannelName {
        int index;
    };
    struct GraphVisible {
        int index;
    };
    // A value inside a member (one alarm rule's hold-off, say): where it is
    // in a given ConfigValues.
    struct Nested {
        using Place = std::variant<QString *, int *, double *>;
        std::function<Place(ConfigValues &)> in;
    };
    using Field = std::variant<QString ConfigValues::*, bool ConfigValues::*, int ConfigValues::*,
                               double ConfigValues::*, ChannelName, GraphVisible, Nested>;
    // How a flag is written: "1"/"0" or "true"/"false".
    enum class FlagText { Digit, Word };
    // What a number outside the range does: it is brought to the nearest
    // bound, or (the modulation value) it turns the frequency modulation off.
    enum class OutOfRange { Clamp, ModulationOff };
    // How a text is taken: as read, without surrounding blanks, or with every
    // run of blanks made one.
    enum class TextForm { AsRead, Trimmed, Simplified };

    const char *group;
    const char *name;
    Field field;
    bool writtenBack = false;
    // Numbers: the value used for a text that is not a number (NaN: the
    // default), and the valid range.
    double fallback = 0;
    double minimum = 0;
    double maximum = 0;
    OutOfRange outOfRange = OutOfRange::Clamp;
    FlagText flagText = FlagText::Word;
    TextForm textForm = TextForm::AsRead;
    // A text that must be one of these words (any case); another text keeps
    // the default. Empty: any text.
    QStringList choices{};
    // Read only when this holds for the keys read before (null: always).
    bool (*readWhen)(const ConfigValues &) = nullptr;

    QString path() const;  // "Group/Name"
    bool isNumber() const;
    // The key's value in `values`, as a QVariant of its type.
    QVariant valueIn(const ConfigValues &values) const;
};

// Every key of the file, in the order they are read.
const QVector<ConfigKey> &configKeys();

// One correction made while reading, shown in the message pane once it exists
// (in the language chosen by then).
struct ConfigNote {
    Q_DECLARE_TR_FUNCTIONS(ConfigNote)

public:
    enum Kind { OutOfRange, NotANumber, ModulationOff, DamagedKept, DamagedNotKept, NotAChoice };
    Kind kind;
    QString key;     // "Group/Name"
    QString read;    // the text read
    QString used;    // the value used
    QString range;   // "min .. max", or the words allowed
    QString detail;  // the copy's path, or why no copy was made

    QString text() const;
};

class IniComments;

class ConfigFile
{
public:
    explicit ConfigFile(const QString &path);

    const QString &path() const { return m_path; }

    // Reads every key; a missing file or key gives the default, a number key
    // whose text is not a number gives its fallback, a number outside its
    // range the nearest bound. A file that does not parse is copied to
    // path() + ".bak" first. Each correction is a note.
    ConfigValues read();
    const QVector<ConfigNote> &notes() const { return m_notes; }

    // Writes the keys marked as written back; everything else in the file
    // stays, comment lines included (before the key or group they stood
    // before). A damaged file that could not be copied is not rewritten.
    bool writeBack(const ConfigValues &values) const;

    // The configuration file where AppPaths puts it.
    static QString defaultPath();
    static QString backupPath(const QString &path) { return path + QStringLiteral(".bak"); }

private:
    void keepDamagedFile();
    bool restoreComments(const IniComments &comments) const;

    QString m_path;
    QVector<ConfigNote> m_notes;
    bool m_mayWriteBack = true;
};
