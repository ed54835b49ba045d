#pragma once

// DeviceState: what the console knows of the device, derived once from the
// device link's records and readings. Every view, log and tool reads it here;
// nothing of it is written back into the link. It lives in the GUI thread and
// is fed by the link's queued notifications.
//
// Per channel it keeps what the main window's channel table shows: the cell
// (role, countdown, colour tone), the error latch, the name's tone, whether
// the values are current; besides, the device-wide state (synchronisation,
// mode, output offset and trend, 1PPS offset, AVE, regulator, FLL values,
// clock difference, identity) and where the link to the device stands
// (searching, connected, not answering, stopped), for the title and the
// status field.

#include "linkreadings.h"
#include "records.h"

#include <QObject>
#include <QString>
#include <array>

class DeviceLink;

// The colour a field of the channel table is shown in.
enum class Tone { Idle, Ok, Alarm, Progress };

// What a channel's status cell shows.
struct ChannelCell {
    enum Kind { Dash, Error, Reference, Qualifying, Backup1, Backup2, Backup3 };
    Kind kind = Dash;
    int seconds = 0;     // the qualification countdown
    Tone tone = Tone::Idle;

    bool operator==(const ChannelCell &o) const { return kind == o.kind && seconds == o.seconds && tone == o.tone; }
    // The cell's text in the current language: "-", "E", "+", "345 s", "BACKUP 1".
    QString text() const;
};

struct ChannelState {
    ChannelCell cell;
    Tone nameTone = Tone::Idle;   // the channel name's field
    bool valuesCurrent = false;   // its offset and Allan deviation in normal colour, else dimmed
    bool valuesShown = false;     // an ADJ_STATE record gave its offset
    bool adevShown = false;       // a VAR_STRUCT record gave its Allan deviation
    int errorLatch = 0;           // 1 while the device flags an error
    int lastStatus = 0;           // the last role shown (0, 1, 3, 5, 11..13)
    quint8 code = 0;              // 0 none, 1 present, 3 reference, 5 qualifying, 11..16 back-up
    quint8 priority = 0;          // 1..4 from the device, 0 unknown
    bool detected = false;        // DETECT says a signal is there
};

// What the mode page and the test-master read of the device's channels.
struct SyncState {
    char mode = '1';              // '1' averaging, '2' switching
    qint16 sync = 0;              // 1 synchronising
    qint16 detect[4] = {0, 0, 0, 0};
    qint16 stat[4] = {0, 0, 0, 0};  // the channel codes
    quint8 priority[4] = {0, 0, 0, 0};
};

class DeviceState : public QObject
{
    Q_OBJECT

public:
    // The overall status field.
    enum class Overall { NoConnection, Estimation, Synchronised, NotSynchronised, NoReply, Searching };
    // The link to the device: none yet (or no device), a search going on,
    // connected (and answering as far as known), connected but its status
    // reads unanswered, stopped by the operator.
    enum class Connection { None, Searching, Up, NotAnswering, Stopped };
    // The four status records.
    enum class Record { Detect, CmdState, AdjState, VarStruct };

    explicit DeviceState(QObject *parent = nullptr);

    // Feeds the model from a link: its records, readings and connection
    // notifications (queued, the link lives in its own thread).
    void follow(DeviceLink *link);

    // --- the channel table and the status fields ---
    const ChannelState &channel(int index) const { return m_channels[std::size_t(index)]; }
    Overall overall() const { return m_overall; }
    int estimationSeconds() const { return m_estimationSeconds; }
    // The device's mode once an ADJ_CMD_STATE record told it, else 0.
    char shownMode() const { return m_shownMode; }
    // True from the first unanswered status read until a record arrives.
    bool isStale() const { return m_stale; }
    bool isLinkUp() const { return m_linkUp; }
    Connection connection() const { return m_connection; }
    // The search's progress: `searchDone()` of `searchTotal()` ports probed
    // in the present attempt (0 of 0 before the first is known).
    int searchDone() const { return m_searchDone; }
    int searchTotal() const { return m_searchTotal; }
    // What the window title says of the link after the program's name, in
    // the current language: "Connected to <device>", "No reply from
    // <device>", "Looking for the device: port 2 of 5"; empty without a
    // link. `device` is the port entry as the title shows it.
    QString connectionText(const QString &device) const;
    bool initialEstimation() const { return m_initialEstimation; }
    // The output frequency offset and trend, once an ADJ_STATE record came.
    bool outputShown() const { return m_outputShown; }
    bool outputCurrent() const { return m_outputCurrent; }
    // The 1PPS label: shown once read, normal colour while current.
    bool ppsShown() const { return m_ppsShown; }
    bool ppsCurrent() const { return m_ppsCurrent; }

    // --- records and readings ---
    const DETECT &detect() const { return m_detect; }
    const ADJ_CMD_STATE &cmdState() const { return m_cmdState; }
    const ADJ_STATE &adjState() const { return m_adjState; }
    const VAR_STRUCT &varStruct() const { return m_varStruct; }
    SyncState syncState() const;
    // AVE permitted, from the mode flags or command 19, whichever came last.
    bool aveEnabled() const { return m_aveEnabled; }
    const AveReading &ave() const { return m_ave; }
    const PpsReading &pps() const { return m_pps; }
    const RegulatorReading &regulator() const { return m_regulator; }
    // The clock difference of the last read; none until one came since
    // forgetClock().
    bool clockKnown() const { return m_clockKnown; }
    const ClockReading &clock() const { return m_clock; }
    const DeviceInfo &deviceInfo() const { return m_info; }
    double temperature() const { return m_temperature; }

    // "SWITCHING mode" for '2', "AVERAGING mode" otherwise, translated.
    static QString modeText(char mode);
    // The mode label: the mode shown, or nothing before a record told it.
    QString modeLabel() const { return m_shownMode ? modeText(m_shownMode) : QString(); }

public slots:
    // The feed (follow() connects them; tests may call them directly).
    void takeDetect(const DETECT &record);
    void takeCmdState(const ADJ_CMD_STATE &record);
    void takeAdjState(const ADJ_STATE &record);
    void takeVarStruct(const VAR_STRUCT &record);
    void takePps(const PpsReading &reading);
    void takeClock(const ClockReading &reading);
    void takeRegulator(const RegulatorReading &reading);
    void takeAve(const AveReading &reading);
    void takeAvePermission(bool permitted);
    void takeTemperature(double celsius);
    void takeDeviceInfo(const DeviceInfo &info);
    // A status read got no reply: everything shown turns stale, and the
    // link counts as not answering.
    void takeStatusReadFailed();
    // A status read was answered: the link answers again.
    void takeStatusAnswered();
    // A search for the device begins: nothing of it is known meanwhile.
    void takeSearchStarted();
    void takeSearchProgress(int total, int done);
    void takeConnected();
    void takeConnectionStopped();
    // The link is up (true) or not (false).
    void takeLinkState(bool up);
    // No connection any more (lost, or paused by the operator): nothing of
    // the device is known.
    void takeDisconnected();
    // The clock difference is to be read afresh.
    void forgetClock();

signals:
    // The channel table or a status field changed.
    void statusChanged();
    // An ADJ_CMD_STATE record was taken (the mode page refreshes from it).
    void cmdStateTaken();
    // The initial signal estimation started or ended.
    void initialEstimationChanged(bool running);
    // The output offset and trend, from a record or a command's echo.
    void outputChanged(float offset, float trend);
    void ppsChanged();
    void clockChanged();
    // The clock difference is unknown again (forgetClock()).
    void clockForgotten();
    void regulatorChanged();
    // The AVE values, as command 18 read them.
    void aveChanged();
    void deviceInfoChanged();
    void staleChanged(bool stale);
    // connection() or the search's progress changed.
    void connectionChanged();
    // A status record arrived (the device answers), after the change it made.
    void recordTaken(DeviceState::Record record);
    // The link came up or went down (lost, or paused by the operator).
    void linkChanged(bool up);
    // A temperature reading arrived.
    void temperatureChanged(double celsius);

private:
    void setOverall(Overall overall, int seconds = 0);
    void setInitialEstimation(bool running);
    void clearChannels();
    void updateLatches(int channel, bool error);
    void setConnection(Connection connection);
    void forgetDevice(Overall overall);
    void setLinkUp(bool up);

    std::array<ChannelState, 4> m_channels{};
    Overall m_overall = Overall::NoConnection;
    int m_estimationSeconds = 0;
    char m_shownMode = 0;
    bool m_stale = false;
    bool m_linkUp = false;
    Connection m_connection = Connection::None;
    int m_searchDone = 0;
    int m_searchTotal = 0;
    bool m_initialEstimation = false;
    bool m_outputShown = false;
    bool m_outputCurrent = false;
    bool m_ppsShown = false;
    bool m_ppsCurrent = false;

    DETECT m_detect;
    ADJ_CMD_STATE m_cmdState;
    ADJ_STATE m_adjState;
    VAR_STRUCT m_varStruct;
    char m_deviceMode = '1';
    bool m_aveEnabled = false;
    AveReading m_ave;
    PpsReading m_pps;
    RegulatorReading m_regulator;
    bool m_clockKnown = false;
    ClockReading m_clock;
    DeviceInfo m_info;
    double m_temperature = 0;
};
