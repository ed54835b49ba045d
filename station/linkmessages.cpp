#include "linkmessages.h"

#include "commands.h"
#include "devicenames.h"
#include "readingcommands.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

using Kind = LinkOutcome::Kind;

enum class Colour { Black, Red, Green, Blue };
enum class Route { PaneAndLog, Pane };

// How an outcome's values join its text.
enum class Form {
    Plain,           // the text alone
    Text,            // the text followed by the outcome's text
    Number,          // the text followed by the outcome's number
    Value,           // the text followed by the value in 6 significant digits
    ArgNumber,       // %1 = the number
    ArgNumbers,      // %1, %2 = the two numbers
};

struct Wording {
    Kind kind;
    const char *text;
    Colour colour;
    Route route;
    Form form;
};

// Outcomes worded by one text each; the others are worded in line() below.
const Wording kWordings[] = {
    {Kind::LookingForDevices, QT_TRANSLATE_NOOP("LinkMessages", "Looking for devices..."), Colour::Black, Route::Pane,
     Form::Plain},
    {Kind::ConnectingTo, QT_TRANSLATE_NOOP("LinkMessages", "Connecting to "), Colour::Black, Route::Pane, Form::Text},
    {Kind::ConnectedTo, QT_TRANSLATE_NOOP("LinkMessages", "Connected to "), Colour::Black, Route::PaneAndLog,
     Form::Text},
    {Kind::ConnectionStopped, QT_TRANSLATE_NOOP("LinkMessages", "Connection is stopped by user"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::LinkLost,
     QT_TRANSLATE_NOOP("LinkMessages", "The device did not answer five status reads in a row: the link to it is "
                                       "lost, searching again."),
     Colour::Red, Route::PaneAndLog, Form::Plain},
    {Kind::SearchGoesOn,
     QT_TRANSLATE_NOOP("LinkMessages", "No device answered (ports tried: %1); the search goes on."), Colour::Red,
     Route::PaneAndLog, Form::ArgNumber},
    {Kind::NoStartByte, QT_TRANSLATE_NOOP("LinkMessages", "no 0x01 at start"), Colour::Red, Route::PaneAndLog,
     Form::Plain},
    {Kind::DacCoarse, QT_TRANSLATE_NOOP("LinkMessages", "DAC1(coarce) = "), Colour::Black, Route::PaneAndLog,
     Form::Number},
    {Kind::DacFine, QT_TRANSLATE_NOOP("LinkMessages", "DAC2(fine) = "), Colour::Black, Route::PaneAndLog,
     Form::Number},
    {Kind::SyncSwitchFailed, QT_TRANSLATE_NOOP("LinkMessages", "Command failed!"), Colour::Red, Route::PaneAndLog,
     Form::Plain},
    {Kind::SyncSwitched, QT_TRANSLATE_NOOP("LinkMessages", "Command has been applied"), Colour::Black,
     Route::PaneAndLog, Form::Plain},
    {Kind::ModeApplied, QT_TRANSLATE_NOOP("LinkMessages", "Set mode command was successfully applied"), Colour::Black,
     Route::PaneAndLog, Form::Plain},
    {Kind::ChannelIncluded,
     QT_TRANSLATE_NOOP("LinkMessages", "Include channel command was successfully applied (channel %1)"),
     Colour::Black, Route::PaneAndLog, Form::ArgNumber},
    {Kind::ChannelIncludeFailed, QT_TRANSLATE_NOOP("LinkMessages", "Include channel command has failed (channel %1)!"),
     Colour::Red, Route::PaneAndLog, Form::ArgNumber},
    {Kind::ChannelExcludeFailed, QT_TRANSLATE_NOOP("LinkMessages", "Command failed! remove channel%1"), Colour::Red,
     Route::PaneAndLog, Form::ArgNumber},
    {Kind::ChannelStatusChanged, QT_TRANSLATE_NOOP("LinkMessages", "Channel status has been changed"), Colour::Black,
     Route::PaneAndLog, Form::Plain},
    {Kind::ChannelStatusFailed, QT_TRANSLATE_NOOP("LinkMessages", "Channel status command failed!"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::OffsetApplied, QT_TRANSLATE_NOOP("LinkMessages", "New offset applied: "), Colour::Black, Route::PaneAndLog,
     Form::Value},
    {Kind::OffsetFailed, QT_TRANSLATE_NOOP("LinkMessages", "New frequency offset command failed!"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::DriftApplied, QT_TRANSLATE_NOOP("LinkMessages", "New frequency drift applied: "), Colour::Black,
     Route::PaneAndLog, Form::Value},
    {Kind::DriftFailed, QT_TRANSLATE_NOOP("LinkMessages", "New frequency drift command failed!"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::LimitApplied, QT_TRANSLATE_NOOP("LinkMessages", "New limit applied: "), Colour::Black, Route::PaneAndLog,
     Form::Value},
    {Kind::LimitFailed, QT_TRANSLATE_NOOP("LinkMessages", "New limit command failed!"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::PhaseCorrectionStarted, QT_TRANSLATE_NOOP("LinkMessages", "Phase correction is started"), Colour::Black,
     Route::Pane, Form::Plain},
    {Kind::PhaseCorrectionFinished, QT_TRANSLATE_NOOP("LinkMessages", "Phase correction is finished"), Colour::Black,
     Route::Pane, Form::Plain},
    {Kind::SteeringStarted, QT_TRANSLATE_NOOP("LinkMessages", "Smooth steering is started"), Colour::Black,
     Route::Pane, Form::Plain},
    {Kind::SteeringBusy, QT_TRANSLATE_NOOP("LinkMessages", "Can't apply steering. Steering is in progress already"),
     Colour::Red, Route::PaneAndLog, Form::Plain},
    {Kind::SteeringStepApplied, QT_TRANSLATE_NOOP("LinkMessages", "offset is "), Colour::Black, Route::PaneAndLog,
     Form::Value},
    {Kind::SteeringStepWrongEcho, QT_TRANSLATE_NOOP("LinkMessages", "wrong offset "), Colour::Red, Route::PaneAndLog,
     Form::Value},
    {Kind::SteeringAttemptFailed, QT_TRANSLATE_NOOP("LinkMessages", "Failed in attempt # "), Colour::Red,
     Route::PaneAndLog, Form::Number},
    {Kind::SteeringOutOfRange, QT_TRANSLATE_NOOP("LinkMessages", "Wrong fdaq"), Colour::Red, Route::PaneAndLog,
     Form::Plain},
    {Kind::SteeringAborted, QT_TRANSLATE_NOOP("LinkMessages", "Smooth steering is aborted by the user"),
     Colour::Black, Route::Pane, Form::Plain},
    {Kind::SteeringFinished, QT_TRANSLATE_NOOP("LinkMessages", "Smooth steering is finished"), Colour::Black,
     Route::Pane, Form::Plain},
    {Kind::PpsSyncFailed, QT_TRANSLATE_NOOP("LinkMessages", "Command failed!"), Colour::Red, Route::Pane,
     Form::Plain},
    {Kind::PpsSyncFinished, QT_TRANSLATE_NOOP("LinkMessages", "Synchronization is finished, delay is %1 ns"),
     Colour::Black, Route::PaneAndLog, Form::ArgNumber},
    {Kind::PpsSyncRefused, QT_TRANSLATE_NOOP("LinkMessages", "Synchronization failed!"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::ExternalPpsUnavailable, QT_TRANSLATE_NOOP("LinkMessages", "External 1PPS is not available!"), Colour::Red,
     Route::PaneAndLog, Form::Plain},
    {Kind::PpsDelay, QT_TRANSLATE_NOOP("LinkMessages", "1PPS delay is %1 ns"), Colour::Black, Route::PaneAndLog,
     Form::ArgNumber},
    {Kind::TimeFailed, QT_TRANSLATE_NOOP("LinkMessages", "Time command failed!"), Colour::Red, Route::PaneAndLog,
     Form::Plain},
    {Kind::DateApplied, QT_TRANSLATE_NOOP("LinkMessages", "New date applied: "), Colour::Black, Route::PaneAndLog,
     Form::Text},
    {Kind::TimeApplied, QT_TRANSLATE_NOOP("LinkMessages", "New time applied: "), Colour::Black, Route::PaneAndLog,
     Form::Text},
    {Kind::DateRead, QT_TRANSLATE_NOOP("LinkMessages", "Date: "), Colour::Black, Route::PaneAndLog, Form::Text},
    {Kind::TimeRead, QT_TRANSLATE_NOOP("LinkMessages", "Time: "), Colour::Black, Route::PaneAndLog, Form::Text},
    {Kind::QualificationApplied, QT_TRANSLATE_NOOP("LinkMessages", "Command applied!"), Colour::Black, Route::Pane,
     Form::Plain},
    {Kind::QualificationFailed, QT_TRANSLATE_NOOP("LinkMessages", "Command failed!"), Colour::Red, Route::Pane,
     Form::Plain},
    {Kind::PidApplied, QT_TRANSLATE_NOOP("LinkMessages", "Set new PID factors command was successfully applied"),
     Colour::Blue, Route::PaneAndLog, Form::Plain},
    {Kind::FactoryResetApplied,
     QT_TRANSLATE_NOOP("LinkMessages", "Return to factory settings command was successfully applied"), Colour::Black,
     Route::PaneAndLog, Form::Plain},
    {Kind::FactoryResetFailed, QT_TRANSLATE_NOOP("LinkMessages", "Return to factory settings command has failed!"),
     Colour::Red, Route::PaneAndLog, Form::Plain},
    {Kind::AveApplied, QT_TRANSLATE_NOOP("LinkMessages", "Set new AVE command was successfully applied"),
     Colour::Blue, Route::PaneAndLog, Form::Plain},
    {Kind::AveReadApplied, QT_TRANSLATE_NOOP("LinkMessages", "Get AVE command was successfully applied"),
     Colour::Blue, Route::PaneAndLog, Form::Plain},
    {Kind::AvePermissionReadApplied,
     QT_TRANSLATE_NOOP("LinkMessages", "Read AVE permission command was successfully applied"), Colour::Blue,
     Route::PaneAndLog, Form::Plain},
    {Kind::AvePermissionApplied,
     QT_TRANSLATE_NOOP("LinkMessages", "Set new AVE status command was successfully applied"), Colour::Blue,
     Route::PaneAndLog, Form::Plain},
    {Kind::DeviceInfoChecked, QT_TRANSLATE_NOOP("LinkMessages", "OK checksum! getDeviceInfo"), Colour::Black,
     Route::PaneAndLog, Form::Plain},
    {Kind::SerialNumberApplied,
     QT_TRANSLATE_NOOP("LinkMessages", "Serial number change command was successfully applied"), Colour::Black,
     Route::PaneAndLog, Form::Plain},
    {Kind::SerialNumberFailed, QT_TRANSLATE_NOOP("LinkMessages", "Serial number change command has failed!"),
     Colour::Red, Route::PaneAndLog, Form::Plain},
    {Kind::JournalLoadFailed, QT_TRANSLATE_NOOP("LinkMessages", "Loading failed!"), Colour::Red, Route::Pane,
     Form::Plain},
    {Kind::JournalTruncated,
     QT_TRANSLATE_NOOP("LinkMessages", "The device announced %1 journal records; the first %2 are loaded."),
     Colour::Red, Route::Pane, Form::ArgNumbers},
    {Kind::JournalEmpty, QT_TRANSLATE_NOOP("LinkMessages", "No records in the history"), Colour::Black, Route::Pane,
     Form::Plain},
    {Kind::JournalDownloaded, QT_TRANSLATE_NOOP("LinkMessages", "History has been downloaded"), Colour::Black,
     Route::Pane, Form::Plain},
    {Kind::JournalRecordsMissing,
     QT_TRANSLATE_NOOP("LinkMessages", "%1 of %2 journal records did not arrive and are missing from the file."),
     Colour::Red, Route::Pane, Form::ArgNumbers},
    {Kind::JournalCleared, QT_TRANSLATE_NOOP("LinkMessages", "History cleared successfully"), Colour::Black,
     Route::Pane, Form::Plain},
    {Kind::JournalClearFailed, QT_TRANSLATE_NOOP("LinkMessages", "Clear history failed!"), Colour::Red, Route::Pane,
     Form::Plain},
};

// The faults the link meets over and over by itself: limited to a line a
// minute with a count.
const Kind kRepeatLimited[] = {Kind::NoStartByte,          Kind::StatusReadFailed,   Kind::ReadingRefused,
                               Kind::SteeringOutOfRange,   Kind::SteeringStepWrongEcho, Kind::SteeringAttemptFailed};

// The operator's names of the commands, by number.
const char *const kCommandTexts[kLastCommand + 1] = {
    nullptr,
    QT_TRANSLATE_NOOP("LinkMessages", "synchronization on or off"),
    QT_TRANSLATE_NOOP("LinkMessages", "phase correction"),
    QT_TRANSLATE_NOOP("LinkMessages", "new frequency offset"),
    QT_TRANSLATE_NOOP("LinkMessages", "new frequency drift"),
    QT_TRANSLATE_NOOP("LinkMessages", "smooth correction"),
    QT_TRANSLATE_NOOP("LinkMessages", "new RFDEG limit"),
    QT_TRANSLATE_NOOP("LinkMessages", "synchronization to the external 1PPS"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the 1PPS offset"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the device clock"),
    QT_TRANSLATE_NOOP("LinkMessages", "new date and time"),
    QT_TRANSLATE_NOOP("LinkMessages", "new qualification intervals"),
    QT_TRANSLATE_NOOP("LinkMessages", "journal download"),
    QT_TRANSLATE_NOOP("LinkMessages", "journal clearing"),
    QT_TRANSLATE_NOOP("LinkMessages", "new mode"),
    QT_TRANSLATE_NOOP("LinkMessages", "channel group membership"),
    QT_TRANSLATE_NOOP("LinkMessages", "new master channel"),
    QT_TRANSLATE_NOOP("LinkMessages", "new AVE values"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the AVE values"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the AVE permission"),
    QT_TRANSLATE_NOOP("LinkMessages", "AVE permission"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the device information"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the FLL state"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the voltage"),
    QT_TRANSLATE_NOOP("LinkMessages", "new PID factors"),
    QT_TRANSLATE_NOOP("LinkMessages", "reading of the temperature"),
    QT_TRANSLATE_NOOP("LinkMessages", "new channel priorities"),
    nullptr,
    QT_TRANSLATE_NOOP("LinkMessages", "new serial number"),
    QT_TRANSLATE_NOOP("LinkMessages", "return to factory settings"),
};

// The texts of the status reads without reply, by record.
const char *const kStatusReadFailures[4] = {
    QT_TRANSLATE_NOOP("LinkMessages", "Read DETECT failed, message length = "),
    QT_TRANSLATE_NOOP("LinkMessages", "Read ADJ_CMD_STATE failed, message length = "),
    QT_TRANSLATE_NOOP("LinkMessages", "Read ADJ_STATE failed, message length = "),
    QT_TRANSLATE_NOOP("LinkMessages", "Read VAR_STRUCT failed, message length = "),
};

// The device's answers to a new master channel, by its code '0'..'7'.
const char *const kMasterResults[8] = {
    QT_TRANSLATE_NOOP("LinkMessages", "Set master channel command was successfully applied"),
    QT_TRANSLATE_NOOP("LinkMessages", "Set master channel command has failed! There is no PLL"),
    QT_TRANSLATE_NOOP("LinkMessages", "Set master channel command has failed! There is no Reservation mode"),
    QT_TRANSLATE_NOOP("LinkMessages",
                      "Set master channel command has failed! The initial analysis of signals isn't ended"),
    QT_TRANSLATE_NOOP("LinkMessages", "Set master channel command has failed! The new master isn't a reserve signal"),
    QT_TRANSLATE_NOOP("LinkMessages", "Set master channel command has failed! There is no master"),
    QT_TRANSLATE_NOOP("LinkMessages",
                      "Set master channel command has failed! Numbers of the old and new master are equal"),
    QT_TRANSLATE_NOOP("LinkMessages", "Set master channel command has failed! Error in number of a channel."),
};

// Setting failures told red without a reply, blue on a bad CRC.
struct SettingFailure {
    Kind kind;
    const char *text;
};

const SettingFailure kSettingFailures[] = {
    {Kind::PidFailed, QT_TRANSLATE_NOOP("LinkMessages", "Set new PID factors command has failed!")},
    {Kind::AveFailed, QT_TRANSLATE_NOOP("LinkMessages", "Set new AVE command has failed!")},
    {Kind::AveReadFailed, QT_TRANSLATE_NOOP("LinkMessages", "Get AVE command has failed!")},
    {Kind::AvePermissionReadFailed, QT_TRANSLATE_NOOP("LinkMessages", "Read AVE permission command has failed")},
    {Kind::AvePermissionFailed, QT_TRANSLATE_NOOP("LinkMessages", "Set new AVE status command has failed!")},
};

QString colourName(Colour colour)
{
    switch (colour) {
    case Colour::Red: return MessageColour::Red;
    case Colour::Green: return MessageColour::Green;
    case Colour::Blue: return MessageColour::Blue;
    case Colour::Black: break;
    }
    return MessageColour::Black;
}

QString worded(const Wording &w, const LinkOutcome &o)
{
    const QString text = LinkMessages::tr(w.text);
    switch (w.form) {
    case Form::Plain: return text;
    // A port entry names the model in the interface language.
    case Form::Text: return text + DeviceNames::localised(o.text);
    case Form::Number: return text + QString::number(o.number);
    case Form::Value: return text + QString::number(o.value, 'g', 6);
    case Form::ArgNumber: return text.arg(o.number);
    case Form::ArgNumbers: return text.arg(o.number).arg(o.number2);
    }
    return text;
}

MessageLine make(const QString &text, Colour colour, Route route = Route::PaneAndLog)
{
    return {text, colourName(colour), route == Route::PaneAndLog};
}

std::optional<MessageLine> refusedReading(const LinkOutcome &o)
{
    const ReadingRange range = readingRange(int(o.number));
    const QString value = QString::number(o.value, 'g', 6);
    const QString lowest = QString::number(double(range.lowest));
    const QString highest = QString::number(double(range.highest));
    if (o.number == COMMAND_GET_TEMPERATURE)
        return make(LinkMessages::tr("The device reported a temperature of %1 °C, outside what it can measure (%2 to "
                                     "%3 °C): the reading is not used.")
                         .arg(value, lowest, highest),
                     Colour::Red);
    if (o.number == COMMAND_GET_VOLTAGE)
        return make(LinkMessages::tr("The device reported a voltage of %1 V, outside what it can measure (%2 to %3 "
                                     "V): the reading is not used.")
                         .arg(value, lowest, highest),
                     Colour::Red);
    return std::nullopt;
}

} // namespace

QString LinkMessages::commandText(int command)
{
    if (command > 0 && command <= kLastCommand && kCommandTexts[command])
        return tr(kCommandTexts[command]);
    return QString::number(command);
}

QString LinkMessages::commandList(const QList<int> &commands)
{
    QList<int> order;
    for (int command : commands) {
        if (!order.contains(command))
            order << command;
    }
    QStringList parts;
    for (int command : order) {
        const int count = int(commands.count(command));
        parts << (count > 1 ? tr("%1 (×%2)").arg(commandText(command)).arg(count) : commandText(command));
    }
    return parts.join(QStringLiteral(", "));
}

QString LinkMessages::openFailureText(const QString &port, const QString &reason, bool permissionDenied)
{
    if (permissionDenied)
        return tr("Cannot open the port %1: %2. Serial ports belong to the group dialout: the user must be a member "
                  "of it (sudo adduser $USER dialout, then log in again).")
            .arg(port, reason);
    return tr("Cannot open the port %1: %2").arg(port, reason);
}

std::optional<MessageLine> LinkMessages::line(const LinkOutcome &o)
{
    std::optional<MessageLine> result = wordedLine(o);
    if (result)
        result->repeatLimited = std::find(std::begin(kRepeatLimited), std::end(kRepeatLimited), o.kind)
            != std::end(kRepeatLimited);
    return result;
}

std::optional<MessageLine> LinkMessages::wordedLine(const LinkOutcome &o)
{
    for (const Wording &w : kWordings) {
        if (w.kind == o.kind)
            return make(worded(w, o), w.colour, w.route);
    }
    for (const SettingFailure &f : kSettingFailures) {
        if (f.kind == o.kind)
            return make(tr(f.text), o.flag ? Colour::Blue : Colour::Red);
    }
    switch (o.kind) {
    case Kind::PortOpenFailed:
        return make(openFailureText(o.text, o.text2, o.flag), Colour::Red);
    case Kind::IdentificationUnusable:
        if (o.flag)
            return make(tr("The identification reply from %1 came later than %2 ms after the request: it is not "
                           "taken.")
                            .arg(o.text)
                            .arg(o.number),
                        Colour::Red);
        return make(tr("No complete identification reply from %1 (%2 of %3 bytes): the reply was cut short or "
                          "came too late.")
                        .arg(o.text)
                        .arg(o.number)
                        .arg(o.number2),
                    Colour::Red);
    case Kind::CommandsDiscarded:
        if (o.commands.isEmpty())
            return std::nullopt;
        return make(tr("No connection to the device, commands not sent: %1").arg(commandList(o.commands)),
                    Colour::Red);
    case Kind::ReadingRefused:
        return refusedReading(o);
    case Kind::StatusReadFailed:
        if (o.number < 0 || o.number > 3)
            return std::nullopt;
        return make(tr(kStatusReadFailures[o.number]) + QString::number(o.number2), Colour::Red);
    case Kind::SyncRequestApplied:
        return make(o.flag ? tr("Enable synchronization command was successfully applied")
                           : tr("Disable synchronization command was successfully applied"),
                    Colour::Black);
    case Kind::SyncRequestFailed:
        return make(o.flag ? tr("Enable synchronization command has failed!")
                           : tr("Disable synchronization command has failed!"),
                    Colour::Red);
    case Kind::MasterResult: {
        const int index = int(o.number) - '0';
        if (index < 0 || index > 7)
            return std::nullopt;
        return make(tr(kMasterResults[index]), index == 0 ? Colour::Green : Colour::Red);
    }
    case Kind::AveValue:
        return make(tr("AVE %1 %2").arg(QString::number(o.number), QString::number(o.value)), Colour::Blue);
    default:
        return std::nullopt;
    }
}
