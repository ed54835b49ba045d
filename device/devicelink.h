#pragma once

// DeviceLink, the device link: the only code that talks to the device. It
// lives in its own QThread; process() is its loop. Other threads reach it
// through submit() (a request that carries its values), the connection
// controls and stop(); it reports back in queued signals that carry values:
// the status records, the readings of commands, and what happened (a typed
// LinkOutcome, worded by the user-interface side).

#include "clock.h"
#include "devicerequest.h"
#include "linkoutcome.h"
#include "linkreadings.h"
#include "phasecorrectiontimer.h"
#include "records.h"
#include "serialexchange.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

class QSerialPort;
class SmoothSteering;

class DeviceLink : public QObject
{
    Q_OBJECT

public:
    enum class StatusRecord { Detect = 0, AdjCmdState = 1, AdjState = 2, VarStruct = 3 };

    explicit DeviceLink(QObject *parent = nullptr);
    ~DeviceLink() override;

    // --- configuration, set before the thread starts ---
    void setPortName(const QString &name);
    QString portName() const;
    // Above 0 the link reports diagnostic outcomes too.
    void setDebugLevel(int level);
    int debugLevel() const { return m_debugLevel; }
    // Seconds between two status reads.
    void setPollInterval(int seconds) { m_pollInterval.store(seconds); }
    int pollInterval() const { return m_pollInterval.load(); }
    // A scan of every port (true) or the configured port first.
    void setAnalyseAllPorts(bool all) { m_analyseAllPorts.store(all ? 1 : 0); }
    bool analyseAllPorts() const { return m_analyseAllPorts.load() != 0; }
    // The clock the loop reads and waits with (the real one unless replaced
    // before the thread starts; the link takes ownership).
    void setClock(Clock *clock);
    // Ports offered by the system, in probing order; replaceable so a scan
    // can be pointed at chosen ports.
    void setPortEnumerator(std::function<QStringList()> enumerate);
    // Longest waits for a reply, in 50 ms steps (200 for status reads, 20 for
    // commands); shortened only by tests that must not wait 10 s per read.
    void setReplyWaits(int statusSleeps, int commandSleeps);

    // --- state, any thread ---
    // Connected and not searching: commands can reach the device.
    bool isLinkUp() const { return m_linkUp.load() == 1 && m_needConnect.load() == 0; }
    // Searching for the device (a scan or a connection attempt is due).
    bool isSearching() const { return m_needConnect.load() != 0; }
    bool isRunning() const { return m_running.load(); }

    // --- requests, any thread ---
    // Queues a request for the loop. Requests reach the device only while the
    // link is up: whatever is queued while it is down, or still queued when
    // it goes down, is dropped with one outcome naming the commands, never
    // sent on a later connection. Queueing wakes the loop, so an idle link
    // starts the command at once.
    void submit(const DeviceRequest &request);
    // Queues the request unless one for the same command already waits, so
    // a request a timer repeats never piles up while the device is slow to
    // answer. Returns whether it was queued.
    bool submitOnce(const DeviceRequest &request);
    // Queues a command that carries nothing.
    void submit(DeviceCommand command) { submit(DeviceRequest::plain(command)); }
    // Requests waiting in the queue, and their command numbers in order.
    int queuedCount() const;
    QList<int> queuedCommands() const;

    // --- connection, called from the GUI thread: they only set flags (and
    // wake the loop to read them) ---
    void startPortScan();
    void selectPort(int index);
    void stopConnecting();
    // The display entry of the port in use (port name, blank, identification).
    QString currentPortEntry() const;

    // --- status records: complete copies, safe from any thread ---
    DETECT detectRecord() const;
    ADJ_CMD_STATE adjCmdStateRecord() const;
    ADJ_STATE adjStateRecord() const;
    VAR_STRUCT varStructRecord() const;

    // --- port, used by the loop (and by tests that drive one exchange) ---
    // Creates the port object with the port name and the line settings.
    void createPort();
    // Opens the port on the line; one that does not open is said once (for
    // each port and reason, until it opens again) with the system's reason.
    bool openPort();
    void closePort();
    // One status read: request, wait up to 10 s, check, store, notify.
    // Returns the exchange result code (0 not arrived, 1 valid, 2 CRC, 3 start byte).
    int readStatusRecord(StatusRecord which);
    // The DAC codes ('P' 'D' '0'): reports dacCodesRead on a valid reply.
    int readDacCodes();
    // Identification exchange on the port whose name is set, with the
    // command's wait; the port is closed again afterwards. Returns the
    // identification text, or a null string when the port did not open or
    // no device of ours answered. Bytes without a whole identification frame
    // (a reply cut short, or begun too late) are said once for the port.
    QString probePort();
    // A connection attempt over every port / the configured port first.
    bool scanPorts();
    bool connectConfiguredPort();
    // Runs one request; 0, 27 and numbers above 29 send nothing.
    void execute(const DeviceRequest &request);

    // --- for the command families (device/*commands.cpp) ---
    using CommandHandler = std::function<void(const DeviceRequest &)>;
    // The one table the loop dispatches from: command -> handler.
    void setCommandHandler(int number, CommandHandler handler);
    // One command exchange: the request, a wait of up to 1 s for the reply
    // with `payloadSize` payload bytes, taken only from a frame whose start
    // byte, echo and CRC are right (SerialExchange).
    SerialExchange::Reply commandExchange(const QByteArray &request, int payloadSize);
    // Changes a status record in place (commands that overwrite a field with
    // what the device echoed), under the record lock, and reports the record.
    void updateAdjCmdState(const std::function<void(ADJ_CMD_STATE &)> &change);
    void updateAdjState(const std::function<void(ADJ_STATE &)> &change);
    // The same without a report (the smooth correction's steps).
    void changeAdjState(const std::function<void(ADJ_STATE &)> &change);
    // The per-channel state codes of the last records (0 no signal, 1 present,
    // 3 reference, 5 qualifying, 11..16 back-up).
    std::array<quint8, 4> channelCodes() const;
    // The RFDEG limit that goes with new PID factors (link thread only): the
    // limit last asked for with command 6, or, when none has been asked for
    // since start-up, the device's own limit as command 22 read it, so that
    // new factors never reset the limit.
    void rememberLimitAskedFor(double limit) { m_limitAskedFor = limit; }
    void rememberLimitRead(float limit) { m_limitRead = limit; }
    float limitForPid() const { return m_limitAskedFor != 0.0 ? float(m_limitAskedFor) : m_limitRead; }
    // Whether an ADJ_STATE record was read since the last call and no status
    // read has failed since (link thread only): a graph sample carries the
    // channels' frequency differences only then.
    bool takeFreshDifferences() { return std::exchange(m_differencesFresh, false); }
    // The clock commands read (date and time, phase-correction end).
    const Clock &clock() const { return *m_clock; }
    // The end of the phase correction command 2 started (link thread only).
    PhaseCorrectionTimer &phaseCorrection() { return m_phaseCorrection; }
    // The link stops searching and asks for the device again (a journal
    // download that lost it).
    void deviceLost()
    {
        m_searchAfterLoss = true;
        m_needConnect.store(1);
    }
    // Tells what happened.
    void report(const LinkOutcome &what) { emit outcome(what); }
    void report(LinkOutcome::Kind kind) { emit outcome(LinkOutcome(kind)); }

signals:
    // The four status records as read (or changed by a command's echo).
    void detectReceived(const DETECT &record);
    void cmdStateReceived(const ADJ_CMD_STATE &record);
    void adjStateReceived(const ADJ_STATE &record);
    void varStructReceived(const VAR_STRUCT &record);
    // Readings of commands.
    void ppsRead(const PpsReading &reading);
    void clockRead(const ClockReading &reading);
    void regulatorRead(const RegulatorReading &reading);
    void aveRead(const AveReading &reading);
    void avePermissionRead(bool permitted);
    void dacCodesRead(quint16 coarse, quint16 fine);
    void voltageRead(float volts);
    void temperatureRead(double celsius);
    // One sample for the graphs: the temperature and each channel's
    // frequency difference and its limit (0 for a channel without signal).
    void graphSample(double temperature, const QList<double> &rfd, const QList<double> &rfdeg);
    void deviceInfoRead(const DeviceInfo &info);
    void masterResult(bool success);
    void steeringIteration(int step);
    // The journal download: announced count, records done, the file written,
    // failed at its first exchange, written without `missing` of `total`.
    void journalAnnounced(int count);
    void journalProgress(int done);
    void journalSaved(const QString &fileName);
    void journalFailed();
    void journalMissing(int missing, int total);
    // What happened, for the message pane and the logs.
    void outcome(const LinkOutcome &outcome);

    // Connection.
    void portsListed(const QStringList &entries, int index);
    // A search for the device begins: at start, when the operator asks for
    // one, or (afterLoss) when the device stopped answering. Said once a
    // search, however many attempts it takes.
    void searchStarted(bool afterLoss);
    // An attempt's progress: `done` of `total` ports probed.
    void scanProgress(int total, int done);
    void connected();
    // The operator stopped the connection (stopConnecting()).
    void connectionStopped();
    // A status read was answered with a valid record.
    void statusReadAnswered();
    // The link was up and is not any more (searching again, or no device).
    void noConnection();
    // The display entry of the port in use, for the window title.
    void portEntryChanged(const QString &entry);
    // A status read got no reply: what is shown of the device is not current.
    // `askedAt` is when the read was sent (UTC, on the link's clock).
    void statusReadFailed(const QDateTime &askedAt);
    // Commands can reach the device (true) or not any more (false).
    void linkStateChanged(bool up);
    void finished();

public slots:
    void process();
    void stop();
    void stopSmartControl();
    // A serial number the device reported: the port's entry and the title
    // follow it.
    void renameEntryForSerialNumber(const QString &serialNumber);

protected:
    // The loop's waits, on the clock and the wake condition: they end when
    // the time is up, when the link is stopping, or when `wakeWhen()` (asked
    // under the queue lock) holds.
    void waitUntil(int ms, const std::function<bool()> &wakeWhen);
    // A wait only stop() ends early.
    void pause(int ms);
    // Something for the loop to do now: a queued command, a connection
    // control used, a smooth correction to abort (queue lock held).
    bool hasWork() const;
    // Milliseconds from `now` to the next wall-clock second, or to the end of
    // a running phase correction if that comes first.
    int msToNextEvent(const QDateTime &now) const;
    // Wakes the loop from its wait (stop, steering abort).
    void wakeLoop();
    // A connection control was used: the loop's wait ends, and its next pass
    // reads the flags.
    void noteConnectionRequest();
    // Clears the note, at the start of a pass.
    void clearConnectionRequest();
    bool takeRequest(DeviceRequest &request);
    // Points the port object at `name` (closed).
    void setPortOnLine(const QString &name);
    // Empties the queue while the link is down, with one outcome listing what
    // was dropped.
    void discardQueuedCommands();
    void reportDiscarded(const QList<int> &numbers);
    // Tells linkStateChanged() when the link's state differs from the last told.
    void reportLinkState();
    // One pass of the loop; false once the loop has ended.
    bool runPass();
    // The connection step of a pass: one attempt of the search, said once
    // when the search begins and once when its first attempt fails.
    bool runConnectionAttempt();
    // Said once a search: "looking for devices" or "connecting to" (scan or
    // configured port).
    void announceSearch(const LinkOutcome &what);
    void pollNextRecord(const QDateTime &now);
    void handleMissingReply(StatusRecord which, qint64 available, const QDateTime &askedAt);
    QStringList enumeratePorts() const;
    void emitPortList();
    bool openChosenPort(int index);
    SerialExchange &link() { return *m_exchange; }

    std::array<CommandHandler, kLastCommand + 1> m_commands{};

private:
    // A record copied under the records' lock.
    template <typename Record>
    Record copyOf(const Record &record) const;
    // Flags shared with the GUI thread.
    std::atomic<bool> m_running{true};
    // The operator asked for a new search (a scan or a chosen port).
    std::atomic<bool> m_newSearch{false};
    std::atomic<int> m_needConnect{1};
    std::atomic<int> m_linkUp{0};
    std::atomic<int> m_analyseAllPorts{1};
    std::atomic<int> m_pollInterval{1};
    int m_debugLevel = 0;

    // The queue, and what wakes the loop: under m_queueMutex.
    mutable QMutex m_queueMutex;
    QQueue<DeviceRequest> m_queue;
    QWaitCondition m_wake;
    bool m_connectionRequested = false;

    // Port name and port lists, shared with the GUI thread.
    mutable QMutex m_portMutex;
    QString m_portName;
    QStringList portInfos;        // port names, in probing order
    QStringList portDisplayList;  // one display entry per port
    int selectedPortIndex = 0;
    int foundCount = 0;

    std::unique_ptr<Clock> m_clock;
    std::function<QStringList()> m_enumerate;
    int m_statusSleeps = SerialExchange::kStatusSleeps;
    int m_commandSleeps = SerialExchange::kCommandSleeps;

    // Loop state.
    bool wasConnected = true;
    // A search is going on; its beginning has been announced; its first
    // attempt has failed and been said; it follows a loss of the device.
    bool m_searching = false;
    bool m_searchAnnounced = false;
    bool m_searchFailureSaid = false;
    bool m_searchAfterLoss = false;
    QDateTime lastPassTime;
    QDateTime lastPollTime;
    int pollIndex = 0;
    int failCount = 0;
    qint64 m_lastReplyAvailable = 0;
    bool m_differencesFresh = false;
    bool m_reportedUp = false;
    PhaseCorrectionTimer m_phaseCorrection;
    double m_limitAskedFor = 0;
    float m_limitRead = 0;

    mutable QMutex m_recordMutex;
    DETECT m_detect;
    ADJ_CMD_STATE m_adjCmdState;
    ADJ_STATE m_adjState;
    VAR_STRUCT m_varStruct;

    QSerialPort *m_port = nullptr;
    // The path given to the port object (its portName() drops "/dev/").
    QString m_portOnLine;
    // Ports that did not open, with the reason already said.
    QHash<QString, QString> m_openFailuresSaid;
    // Ports whose identification reply could not be read, already said.
    QSet<QString> m_probeFailuresSaid;
    std::unique_ptr<SerialExchange> m_exchange;
    std::unique_ptr<SmoothSteering> m_steering;
};
