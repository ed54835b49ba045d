#include "configfile.h"
#include "apppaths.h"
#include "inicomments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTextCodec>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using Key = ConfigKey;
constexpr double kNoFallback = std::numeric_limits<double>::quiet_NaN();

// The longest interval a Qt timer counts is 2^31 - 1 ms: whole seconds up to
// 2147483. Window positions stay inside the 16-bit coordinates of an X screen.
constexpr double kTimerSeconds = 2147483;
constexpr double kScreenMin = -32768;
constexpr double kScreenMax = 32767;

Key text(const char *group, const char *name, QString ConfigValues::*field, bool writtenBack = true,
         Key::TextForm form = Key::TextForm::AsRead)
{
    Key key{group, name, field, writtenBack};
    key.textForm = form;
    return key;
}

QString shaped(const QString &text, Key::TextForm form)
{
    switch (form) {
    case Key::TextForm::Trimmed: return text.trimmed();
    case Key::TextForm::Simplified: return text.simplified();
    case Key::TextForm::AsRead: break;
    }
    return text;
}

Key flag(const char *group, const char *name, Key::Field field, Key::FlagText written)
{
    Key key{group, name, field, true};
    key.flagText = written;
    return key;
}

Key number(const char *group, const char *name, Key::Field field, double minimum, double maximum,
           double fallback = kNoFallback, bool writtenBack = false)
{
    Key key{group, name, field, writtenBack};
    key.minimum = minimum;
    key.maximum = maximum;
    key.fallback = fallback;
    return key;
}

Key position(const char *name, int ConfigValues::*field)
{
    return number("Windows_position", name, field, kScreenMin, kScreenMax, kNoFallback, true);
}

// A value inside ConfigValues, found by `place`.
template <typename Place>
Key::Nested nested(Place place)
{
    return Key::Nested{[place](ConfigValues &c) { return Key::Nested::Place(place(c)); }};
}

// [Alarms]: the master switch, each rule's switch, severity, hold-off and
// clear delay, the rules' limits and the alarm command. The keys' names are
// made from the rules' identifiers ("device_silent.HoldOff") and kept for
// the program's life.
void appendAlarmKeys(QVector<ConfigKey> &keys)
{
    static QList<QByteArray> names;
    const auto name = [](const QByteArray &text) {
        names.append(text);
        return names.last().constData();
    };
    const auto alarmNumber = [&keys](const char *key, auto place, double minimum, double maximum) {
        keys.append(number("Alarms", key, nested(place), minimum, maximum));
    };
    const auto alarmText = [&keys](const char *key, auto place, const QStringList &choices) {
        Key entry = text("Alarms", key, nullptr, false, Key::TextForm::Trimmed);
        entry.field = nested(place);
        entry.choices = choices;
        keys.append(entry);
    };
    constexpr double kDay = 86400;
    alarmNumber("Enabled", [](ConfigValues &c) { return &c.alarms.enabled; }, 0, 1);
    for (int i = 0; i < kAlarmRuleCount; ++i) {
        const QByteArray id = kAlarmRules[std::size_t(i)].id;
        const auto rule = [i](ConfigValues &c) -> AlarmRuleSettings & { return c.alarms.rules[std::size_t(i)]; };
        alarmNumber(name(id + ".Enabled"), [rule](ConfigValues &c) { return &rule(c).enabled; }, 0, 1);
        alarmText(name(id + ".Severity"), [rule](ConfigValues &c) { return &rule(c).severity; },
                  {QStringLiteral("warning"), QStringLiteral("alarm")});
        alarmNumber(name(id + ".HoldOff"), [rule](ConfigValues &c) { return &rule(c).holdOff; }, 0, kDay);
        alarmNumber(name(id + ".ClearDelay"), [rule](ConfigValues &c) { return &rule(c).clearDelay; }, 0, kDay);
    }
    alarmNumber("device_silent.Seconds", [](ConfigValues &c) { return &c.alarms.silentSeconds; }, 5, kDay);
    for (int i = 0; i < 4; ++i) {
        alarmNumber(name("freq_diff.Limit" + QByteArray::number(i + 1)),
                    [i](ConfigValues &c) { return &c.alarms.freqDiffLimit[std::size_t(i)]; }, 0, 1e-6);
    }
    alarmNumber("temperature.Min", [](ConfigValues &c) { return &c.alarms.temperatureMin; }, -55, 125);
    alarmNumber("temperature.Max", [](ConfigValues &c) { return &c.alarms.temperatureMax; }, -55, 125);
    alarmText("Command", [](ConfigValues &c) { return &c.alarms.command; }, {});
    alarmNumber("CommandTimeout", [](ConfigValues &c) { return &c.alarms.commandTimeout; }, 1, 3600);
}

QVector<ConfigKey> buildKeys()
{
    Key modulationValue = number("Settings", "fcode_modulate_value", &ConfigValues::fcode_modulate_value, -1e-8,
                                 1e-8, 1e-15);
    modulationValue.outOfRange = Key::OutOfRange::ModulationOff;
    modulationValue.readWhen = [](const ConfigValues &c) { return c.fcode_modulate_interval > 0; };

    QVector<ConfigKey> keys = {
        text("Settings", "COM", &ConfigValues::COM),
        number("Settings", "AnalyseAtStart", &ConfigValues::AnalyseAtStart, 0, 1, 1, true),
        text("Settings", "Language", &ConfigValues::Language),
        flag("Settings", "ShowDebug", &ConfigValues::ShowDebug, Key::FlagText::Digit),
        flag("Settings", "SupervisInfoFile", &ConfigValues::SupervisInfoFile, Key::FlagText::Digit),
        number("Settings", "fcode_modulate_interval", &ConfigValues::fcode_modulate_interval, 0, kTimerSeconds),
        modulationValue,
        number("Settings", "RurodovInterval", &ConfigValues::RurodovInterval, 1, 60, 10),
        number("Settings", "ControlAvailable", &ConfigValues::ControlAvailable, 0, 1, 1),
        number("Settings", "DEBUG_LEVEL", &ConfigValues::DEBUG_LEVEL, 0, 9, 0),
        number("Settings", "WriteParamInFile_Period", &ConfigValues::WriteParamInFile_Period, 1, 1440, 1),
        number("Settings", "TemperatureDataSize", &ConfigValues::TemperatureDataSize, 1, 100000),
        number("Settings", "Qualification", &ConfigValues::Qualification, 0, 1),
        number("Settings", "AVE", &ConfigValues::AVE, 0, 1),
        number("Settings", "PID", &ConfigValues::PID, 0, 1),
    };
    for (int i = 0; i < 4; ++i) {
        Key name{"Signal_names", nullptr, Key::ChannelName{i}, true};
        name.textForm = Key::TextForm::Simplified;
        keys.append(name);
    }
    keys.append(number("Graph_settings", "UpdatePeriod", &ConfigValues::UpdatePeriod, 5, 1000, kNoFallback, true));
    for (int i = 0; i < 8; ++i)
        keys.append(flag("Graph_settings", nullptr, Key::GraphVisible{i}, Key::FlagText::Word));
    keys += {
        text("Graph_settings", "PathToSaveGraphs", &ConfigValues::PathToSaveGraphs),
        text("Graph_settings", "PathToSaveGraphs_t", &ConfigValues::PathToSaveGraphs_t),
        text("Graph_settings", "PathToSaveHistory", &ConfigValues::PathToSaveHistory),
        position("Main_Window_x", &ConfigValues::Main_Window_x),
        position("Main_Window_y", &ConfigValues::Main_Window_y),
        position("Control_Window_x", &ConfigValues::Control_Window_x),
        position("Control_Window_y", &ConfigValues::Control_Window_y),
        position("Graph_Window_x", &ConfigValues::Graph_Window_x),
        position("Graph_Window_y", &ConfigValues::Graph_Window_y),
        position("History_Window_x", &ConfigValues::History_Window_x),
        position("History_Window_y", &ConfigValues::History_Window_y),
        position("FLLstate_Window_x", &ConfigValues::FLLstate_Window_x),
        position("FLLstate_Window_y", &ConfigValues::FLLstate_Window_y),
        text("Control_settings", "PathToSaveJournal", &ConfigValues::PathToSaveJournal),
        text("Control_settings", "PathToSaveTestMaster", &ConfigValues::PathToSaveTestMaster),
        text("About", "Contact", &ConfigValues::contactText, false),
        text("About", "SupportPage_EN", &ConfigValues::supportPageEn, false, Key::TextForm::Trimmed),
        text("About", "SupportPage_RU", &ConfigValues::supportPageRu, false, Key::TextForm::Trimmed),
        text("Metrics", "Listen", &ConfigValues::metricsListen, false, Key::TextForm::Trimmed),
        number("Metrics", "ReadInterval", &ConfigValues::metricsReadInterval, 0, 86400),
    };
    appendAlarmKeys(keys);
    return keys;
}

// A regular file's bytes; nothing for a missing file, a pipe or a device.
QByteArray readAll(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSettings *openSettings(const QString &path)
{
    auto *s = new QSettings(path, QSettings::IniFormat);
    s->setIniCodec(QTextCodec::codecForName("Windows-1251"));
    return s;
}

QString shownNumber(double value, bool integer)
{
    return integer ? QString::number(qint64(value)) : QString::number(value);
}

// A number key: the text as read, the number it gives, and whether it is one.
struct ReadNumber {
    QString text;
    double value = 0;
    bool isNumber = false;
};

ReadNumber parseNumber(const QVariant &stored, bool integer)
{
    ReadNumber n;
    n.text = stored.toString().trimmed();
    if (integer) {
        bool ok = false;
        n.value = double(n.text.toLongLong(&ok));
        // Digits beyond 64 bits are still a number, far outside any range.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!ok && digits.match(n.text).hasMatch()) {
            ok = true;
            n.value = n.text.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
        }
        n.isNumber = ok;
    } else {
        n.value = n.text.toDouble(&n.isNumber);
    }
    return n;
}

} // namespace

// --- ConfigKey ---

QString ConfigKey::path() const
{
    static const char *const graphNames[8] = {"GraphVisible_RFD1",   "GraphVisible_RFD2",   "GraphVisible_RFD3",
                                              "GraphVisible_RFD4",   "GraphVisible_RFDEG1", "GraphVisible_RFDEG2",
                                              "GraphVisible_RFDEG3", "GraphVisible_RFDEG4"};
    QString key;
    if (const auto *channel = std::get_if<ChannelName>(&field))
        key = QStringLiteral("Channel_%1").arg(channel->index + 1);
    else if (const auto *graph = std::get_if<GraphVisible>(&field))
        key = QLatin1String(graphNames[graph->index]);
    else
        key = QLatin1String(name);
    return QLatin1String(group) + QLatin1Char('/') + key;
}

bool ConfigKey::isNumber() const
{
    if (const auto *nested = std::get_if<Nested>(&field)) {
        ConfigValues probe;
        return !std::holds_alternative<QString *>(nested->in(probe));
    }
    return std::holds_alternative<int ConfigValues::*>(field) || std::holds_alternative<double ConfigValues::*>(field);
}

QVariant ConfigKey::valueIn(const ConfigValues &c) const
{
    return std::visit(
        [&c](auto member) -> QVariant {
            using F = decltype(member);
            if constexpr (std::is_same_v<F, ChannelName>)
                return c.channelNames.value(member.index);
            else if constexpr (std::is_same_v<F, GraphVisible>)
                return c.graphVisible[member.index];
            else if constexpr (std::is_same_v<F, Nested>)
                return std::visit([](auto *place) { return QVariant(*place); },
                                  member.in(const_cast<ConfigValues &>(c)));
            else
                return c.*member;
        },
        field);
}

const QVector<ConfigKey> &configKeys()
{
    static const QVector<ConfigKey> keys = buildKeys();
    return keys;
}

// --- ConfigNote ---

QString ConfigNote::text() const
{
    switch (kind) {
    case OutOfRange:
        return tr("%1 = %2 is outside %3; %4 is used.").arg(key, read, range, used);
    case NotANumber:
        return tr("%1 = \"%2\" is not a number; %3 is used.").arg(key, read, used);
    case ModulationOff:
        return tr("%1 = %2 is outside %3: the frequency modulation is off.").arg(key, read, range);
    case DamagedKept:
        return tr("The configuration file %1 has lines that cannot be read; the original is kept as %2.")
            .arg(key, detail);
    case DamagedNotKept:
        return tr("The configuration file %1 has lines that cannot be read, and no copy of it could be made (%2): "
                  "it will not be rewritten at exit.")
            .arg(key, detail);
    case NotAChoice:
        return tr("%1 = \"%2\" is none of %3; %4 is used.").arg(key, read, range, used);
    }
    return QString();
}

// --- ConfigFile ---

ConfigFile::ConfigFile(const QString &path) : m_path(path) {}

QString ConfigFile::defaultPath()
{
    return AppPaths::configFile();
}

namespace {

// Reads one key into `c`; a correction becomes a note.
class KeyReader
{
public:
    KeyReader(const QSettings &settings, ConfigValues &values, QVector<ConfigNote> &notes)
        : s(settings), c(values), notes(notes)
    {
    }

    void read(const ConfigKey &key)
    {
        if (key.readWhen && !key.readWhen(c))
            return;
        const QVariant stored = s.value(key.path());
        std::visit([&](auto field) { readInto(key, stored, field); }, key.field);
    }

private:
    void readInto(const ConfigKey &key, const QVariant &stored, QString ConfigValues::*field)
    {
        readText(key, stored, c.*field);
    }
    void readInto(const ConfigKey &key, const QVariant &stored, ConfigKey::ChannelName name)
    {
        readText(key, stored, c.channelNames[name.index]);
    }
    void readInto(const ConfigKey &key, const QVariant &stored, const ConfigKey::Nested &nested)
    {
        std::visit([&](auto *place) { readValue(key, stored, *place); }, nested.in(c));
    }
    // QSettings reads an unquoted text with commas as a list: the alarm
    // command's arguments may hold commas ("--lang=ru,en"), so the list is
    // put together again (a space after a comma is kept only in quotes).
    void readValue(const ConfigKey &key, const QVariant &stored, QString &value)
    {
        if (stored.type() == QVariant::StringList)
            readText(key, stored.toStringList().join(QLatin1Char(',')), value);
        else
            readText(key, stored, value);
    }
    void readValue(const ConfigKey &key, const QVariant &stored, int &value)
    {
        double number = value;
        readNumber(key, stored, true, number);
        value = int(number);
    }
    void readValue(const ConfigKey &key, const QVariant &stored, double &value) { readNumber(key, stored, false, value); }
    void readText(const ConfigKey &key, const QVariant &stored, QString &value)
    {
        const QString read = shaped(stored.isValid() ? stored.toString() : value, key.textForm);
        if (stored.isValid() && !key.choices.isEmpty() && !key.choices.contains(read, Qt::CaseInsensitive)) {
            notes.append({ConfigNote::NotAChoice, key.path(), read, value, key.choices.join(QStringLiteral(", ")), {}});
            return;
        }
        value = read;
    }
    void readInto(const ConfigKey &, const QVariant &stored, bool ConfigValues::*field)
    {
        if (stored.isValid())
            c.*field = stored.toBool();
    }
    void readInto(const ConfigKey &, const QVariant &stored, ConfigKey::GraphVisible flag)
    {
        if (stored.isValid())
            c.graphVisible[flag.index] = stored.toBool();
    }
    void readInto(const ConfigKey &key, const QVariant &stored, int ConfigValues::*field)
    {
        double value = c.*field;
        readNumber(key, stored, true, value);
        c.*field = int(value);
    }
    void readInto(const ConfigKey &key, const QVariant &stored, double ConfigValues::*field)
    {
        double value = c.*field;
        readNumber(key, stored, false, value);
        c.*field = value;
    }

    // `value` holds the default on entry.
    void readNumber(const ConfigKey &key, const QVariant &stored, bool integer, double &value)
    {
        if (!stored.isValid())
            return;
        const ReadNumber n = parseNumber(stored, integer);
        const QString range = shownNumber(key.minimum, integer) + QStringLiteral(" .. ")
            + shownNumber(key.maximum, integer);
        if (!n.isNumber) {
            if (!std::isnan(key.fallback))
                value = key.fallback;
            notes.append({ConfigNote::NotANumber, key.path(), n.text, shownNumber(value, integer), range, {}});
            return;
        }
        if (n.value >= key.minimum && n.value <= key.maximum) {
            value = n.value;
            return;
        }
        if (key.outOfRange == ConfigKey::OutOfRange::ModulationOff) {
            c.fcode_modulate_interval = 0;
            notes.append({ConfigNote::ModulationOff, key.path(), n.text, shownNumber(value, integer), range, {}});
            return;
        }
        // NaN and the infinities are outside every range.
        value = n.value > key.maximum ? key.maximum : key.minimum;
        notes.append({ConfigNote::OutOfRange, key.path(), n.text, shownNumber(value, integer), range, {}});
    }

    const QSettings &s;
    ConfigValues &c;
    QVector<ConfigNote> &notes;
};

} // namespace

ConfigValues ConfigFile::read()
{
    ConfigValues c;
    m_notes.clear();
    m_mayWriteBack = true;
    std::unique_ptr<QSettings> s(openSettings(m_path));
    KeyReader reader(*s, c, m_notes);
    for (const ConfigKey &key : configKeys())
        reader.read(key);
    // The file is parsed one group at a time as its keys are asked for: the
    // status says the whole file only once every group has been read.
    s->allKeys();
    if (s->status() == QSettings::FormatError)
        keepDamagedFile();
    return c;
}

void ConfigFile::keepDamagedFile()
{
    // Clean paths: "bin/../config" resolves only while bin/ exists.
    const QString path = QDir::cleanPath(m_path);
    const QString copy = backupPath(path);
    QFile::remove(copy);
    QFile original(path);
    if (original.copy(copy)) {
        m_notes.append({ConfigNote::DamagedKept, QDir::toNativeSeparators(path), {}, {}, {},
                        QDir::toNativeSeparators(copy)});
        return;
    }
    m_mayWriteBack = false;
    m_notes.append({ConfigNote::DamagedNotKept, QDir::toNativeSeparators(path), {}, {}, {}, original.errorString()});
}

bool ConfigFile::writeBack(const ConfigValues &values) const
{
    if (!m_mayWriteBack)
        return false;
    ConfigValues c = values;
    c.Language = values.russian() ? QStringLiteral("RU") : QStringLiteral("EN");
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const IniComments comments = IniComments::collect(readAll(m_path));
    std::unique_ptr<QSettings> s(openSettings(m_path));
    for (const ConfigKey &key : configKeys()) {
        if (!key.writtenBack)
            continue;
        QVariant value = key.valueIn(c);
        if (key.flagText == ConfigKey::FlagText::Digit)
            value = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        s->setValue(key.path(), value);
    }
    s->sync();
    // A damaged file (kept as the copy) is rewritten all the same: only a
    // file that cannot be written is a failure here.
    if (s->status() == QSettings::AccessError)
        return false;
    s.reset();
    return comments.isEmpty() || restoreComments(comments);
}

// QSettings rewrites the file without its comment lines: they go back where
// the operator put them.
bool ConfigFile::restoreComments(const IniComments &comments) const
{
    const QByteArray restored = comments.restore(readAll(m_path));
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && file.write(restored) == restored.size() && file.commit();
}
