#pragma once

// What happened on the device link, as data: the kind of event and its
// values. The link reports outcomes; the user-interface side words them (in
// the operator's language), colours them and chooses where they go
// (station/linkmessages).

#include <QList>
#include <QMetaType>
#include <QString>

struct LinkOutcome {
    enum Kind {
        // --- connection ---
        LookingForDevices,       // a scan of every port starts
        ConnectingTo,            // text: the configured port
        ConnectedTo,             // text: the port's display entry
        ConnectionStopped,       // by the operator
        PortOpenFailed,          // text: port, text2: the system's reason, flag: permission refused
        IdentificationUnusable,  // text: port, number: bytes that came, number2: a whole reply's bytes;
                                 // flag: it came only after the wait, number: the wait in ms
        CommandsDiscarded,       // commands: the commands dropped, in order
        StatusReadFailed,        // number: record (0..3), number2: bytes there
        LinkLost,                // five status reads without reply
        SearchGoesOn,            // number: ports tried; the first attempt of a search found no device
        NoStartByte,             // a reply without 0x01 at its start
        DacCoarse,               // number: the coarse DAC code (debug level above 0)
        DacFine,                 // number: the fine DAC code (debug level above 0)
        ReadingRefused,          // number: the command (23, 25), value: the reading outside its range
        // --- synchronisation, mode, channels ---
        SyncSwitchFailed,        // the switch itself failed
        SyncSwitched,            // the switch was applied
        SyncRequestApplied,      // flag: on
        SyncRequestFailed,       // flag: on
        ModeApplied,
        ChannelIncluded,         // number: channel
        ChannelIncludeFailed,    // number: channel
        ChannelExcludeFailed,    // number: channel
        ChannelStatusChanged,
        ChannelStatusFailed,
        MasterResult,            // number: the device's code '0'..'7'
        // --- offsets ---
        OffsetApplied,           // value: the offset the device echoed
        OffsetFailed,
        DriftApplied,            // value
        DriftFailed,
        LimitApplied,            // value
        LimitFailed,
        PhaseCorrectionStarted,
        PhaseCorrectionFinished,
        // --- smooth correction ---
        SteeringStarted,
        SteeringBusy,            // a second start while one runs
        SteeringStepApplied,     // value: the offset the device echoed
        SteeringStepWrongEcho,   // value: what it echoed instead
        SteeringAttemptFailed,   // number: attempt
        SteeringOutOfRange,      // a step would leave the offset range
        SteeringAborted,
        SteeringFinished,
        // --- 1PPS and clock ---
        PpsSyncFailed,           // no valid reply
        PpsSyncFinished,         // number: delay in ns
        PpsSyncRefused,          // the device's status says it failed
        ExternalPpsUnavailable,
        PpsDelay,                // number: ns (debug level above 0)
        TimeFailed,
        DateApplied,             // text: the device's date
        TimeApplied,             // text: the device's time
        DateRead,                // text (debug level above 0)
        TimeRead,                // text (debug level above 0)
        // --- qualification, regulator, reset ---
        QualificationApplied,
        QualificationFailed,
        PidApplied,
        PidFailed,               // flag: a bad CRC (else no reply)
        FactoryResetApplied,
        FactoryResetFailed,
        // --- AVE ---
        AveApplied,
        AveFailed,               // flag: a bad CRC (else no reply)
        AveReadApplied,          // debug level above 0
        AveReadFailed,           // flag: a bad CRC
        AveValue,                // number: channel index 0..3, value
        AvePermissionReadApplied,
        AvePermissionReadFailed, // flag: a bad CRC
        AvePermissionApplied,
        AvePermissionFailed,     // flag: a bad CRC
        // --- device information ---
        DeviceInfoChecked,       // debug level above 0
        SerialNumberApplied,
        SerialNumberFailed,
        // --- journal ---
        JournalLoadFailed,
        JournalTruncated,        // number: announced, number2: kept
        JournalEmpty,
        JournalDownloaded,
        JournalRecordsMissing,   // number: missing, number2: announced
        JournalCleared,
        JournalClearFailed,
    };

    LinkOutcome() = default;
    explicit LinkOutcome(Kind k) : kind(k) {}

    // An outcome with the one kind of parameter it carries.
    template <typename T>
    static LinkOutcome with(Kind k, T LinkOutcome::*field, const T &v)
    {
        LinkOutcome o(k);
        o.*field = v;
        return o;
    }

    static LinkOutcome withNumber(Kind k, qint64 n, qint64 n2 = 0)
    {
        LinkOutcome o = with(k, &LinkOutcome::number, n);
        o.number2 = n2;
        return o;
    }
    static LinkOutcome withValue(Kind k, double v) { return with(k, &LinkOutcome::value, v); }
    static LinkOutcome withText(Kind k, const QString &t, const QString &t2 = QString())
    {
        LinkOutcome o = with(k, &LinkOutcome::text, t);
        o.text2 = t2;
        return o;
    }
    static LinkOutcome withFlag(Kind k, bool f) { return with(k, &LinkOutcome::flag, f); }

    Kind kind = LookingForDevices;
    qint64 number = 0;
    qint64 number2 = 0;
    double value = 0;
    bool flag = false;
    QString text;
    QString text2;
    QList<int> commands;
};

Q_DECLARE_METATYPE(LinkOutcome)
