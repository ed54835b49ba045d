#pragma once

// What the simulated device reports: its identification, the four input
// channels, the regulator, the measurements, its firmware versions and its
// event journal. Loaded from and saved to JSON.
//
// JSON schema (one object; every key is optional, a missing key keeps its
// default; an unknown key or a value of the wrong type is an error):
//
//   identification  string   identification text; sent as 16 bytes in
//                             Windows-1251, padded with blanks or cut
//                             (default "Ч7-Tarvo #123 45")
//   serialNumber    string   serial number as the device stores it, at most
//                             6 characters (default "123 45"); sent in the
//                             device information right-aligned in 8 bytes
//                             ("  123 45"), set by the serial-number write
//   channels        array    up to 4 objects, channel 1 first; a shorter
//                             array leaves the later channels at default
//     signal        bool     input signal present (DETECT low byte)
//     error         bool     channel in error (DETECT high byte, mode flag)
//     inGroup       bool     channel in the group (status bit 0)
//     priority      int 1..4 (status bits 1-3)
//     role          "reference" | "backup1" .. "backup6" | null
//                             (status bits 4-6: 0 reference, 1..6 back-up
//                             number; null is sent as 0 and means "no role",
//                             which the console only reads for channels in
//                             the group)
//     qualifying    bool     channel under qualification (chanFlag = 1)
//     estimation    int 0..65535  remaining qualification time, 1/100 s
//   syncState       int      1 = synchronising (default 1)
//   initEstimation  int 0..65535  remaining start-up time, 1/100 s; 0 = done
//   mode            "averaging" | "switching"   (mode flag bit 12)
//   aveEnabled      bool     AVE averaging enabled (mode flag bit 8)
//   offset          number   output frequency offset (relative)
//   trend           number   output frequency drift per second (relative)
//   weight          array of 4 numbers   weight of each channel
//   rfd             array of 4 numbers   relative frequency difference
//   rfdeg           array of 4 numbers   relative frequency difference, degraded
//   adev            array of 4 numbers   Allan deviation of each channel
//   rfdNoise        array of 4 numbers >= 0   white frequency noise on each
//                             channel's rfd and rfdeg readings: the standard
//                             deviation added to every ADJ_STATE read
//                             (default 0: the readings are rfd and rfdeg)
//   dac             object   {"coarse": 0..65535, "fine": 0..65535}
//   temperature     number   internal temperature, degrees Celsius (the
//                             reading drifts slowly around it while the
//                             simulator runs)
//   voltage         number   control voltage, volts (drifts likewise)
//   clockOffset     int      seconds the device clock runs ahead of the
//                             host's local clock (negative: behind)
//   qualIntervals   array of 4 ints -32768..32767   qualification interval
//                             of each channel, seconds (default 600)
//   ave             array of 4 numbers   AVE value of each channel
//   pid             object   {"p": number, "i": number, "d": number}
//                             regulator factors (factory 0.2, 0.2, 0)
//   rfdegLimit      number   RFDEG limit (factory 1e-11)
//   pps             object   external 1PPS: {"status": int16 (0 synchronised,
//                             1 failed), "delay": int32 in units of 10 ns,
//                             "external": bool (external 1PPS present)}
//   masterResult    null | one-character string   null: the master command
//                             works out its status character from the state;
//                             a character: it is sent as is and nothing changes
//   phaseCorrection array of 2 numbers   the last phase correction accepted:
//                             seconds of 1e-9 shift, then the last second's shift
//   firmware        object   what the device information reports:
//     version       string   software version, at most 8 bytes in UTF-8
//                             (default "2.17.4")
//     date          string   software date, at most 11 bytes (default
//                             "14.03.2023")
//     comparator    int 0..255   comparator version (default 3)
//     outerComparator int 0..255 outer comparator version (default 7)
//     plisCpu       int 0..255   PLIS CPU version (default 12)
//     osf           array of 2 ints 0..255   OSF version, major and minor
//                             (default [1, 5])
//   journal         the event journal: {"count": N, "newest": K} for N
//                             made-up records, or an array of records (the
//                             fields are in journaltable.h); default
//                             {"count": 25, "newest": 17}. `set` replaces
//                             the journal as a whole.
//
// Later commands add their keys here; older state files stay valid because
// missing keys take their defaults.
//
// The member initialisers below are the default picture (the same as
// sim/default-state.json): channel 1 reference, channel 2 back-up 1,
// channel 3 under qualification, channel 4 without signal; switching mode;
// synchronised.

#include "journaltable.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <array>
#include <functional>

struct ChannelState {
    static constexpr int NoRole = -1;
    static constexpr int Reference = 0;

    bool signal = false;
    bool error = false;
    bool inGroup = false;
    int priority = 1;          // 1..4
    int role = NoRole;         // NoRole, Reference, or back-up number 1..6
    bool qualifying = false;
    int estimation = 0;        // hundredths of a second
};

class SimState
{
public:
    static constexpr int ChannelCount = 4;
    enum class Mode { Averaging, Switching };
    struct Dac {
        int coarse = 2048;
        int fine = 31000;
    };
    // The factory settings of the regulator (also the defaults).
    static constexpr double FactoryRfdegLimit = 1e-11;
    struct Pid {
        double p = 0.2;
        double i = 0.2;
        double d = 0.0;
    };
    struct Pps {
        int status = 0;       // 0 synchronised, 1 failed
        qint32 delay = 1234;  // units of 10 ns
        bool external = true;
    };
    struct Firmware {
        static constexpr int VersionSize = 8;  // bytes of the version text in the reply
        static constexpr int DateSize = 11;
        QString version = QStringLiteral("2.17.4");
        QString date = QStringLiteral("14.03.2023");
        int comparator = 3;
        int outerComparator = 7;
        int plisCpu = 12;
        std::array<int, 2> osf = {1, 5};  // major, minor
    };
    // What the running simulator knows besides the saved state: how long it
    // has run, the host's clock and where a journal download stands. Not
    // part of the JSON; kept by merge().
    struct Runtime {
        qint64 uptimeMs = 0;
        std::function<QDateTime()> hostClock = [] { return QDateTime::currentDateTime(); };
        int journalCursor = 0;  // index of the record the next 'G' '-' '0' sends
        quint64 adjReads = 0;   // ADJ_STATE reads so far: each draws new noise
    };
    static constexpr int SerialNumberLength = 6;

    SimState();

    QString identification = QStringLiteral("Ч7-Tarvo #123 45");
    QString serialNumber = QStringLiteral("123 45");
    std::array<ChannelState, ChannelCount> channels;
    int syncState = 1;
    int initEstimation = 0;
    Mode mode = Mode::Switching;
    bool aveEnabled = false;
    double offset = 1.2e-13;
    double trend = -3.0e-17;
    std::array<double, ChannelCount> weight = {1.0, 0.0, 0.0, 0.0};
    std::array<double, ChannelCount> rfd = {2.3e-13, -4.1e-13, 7.6e-13, 0.0};
    std::array<double, ChannelCount> rfdeg = {1.8e-13, -3.5e-13, 1.2e-12, 0.0};
    std::array<double, ChannelCount> adev = {2.1e-12, 3.4e-12, 8.9e-12, 0.0};
    std::array<double, ChannelCount> rfdNoise = {0.0, 0.0, 0.0, 0.0};
    Dac dac;
    double temperature = 41.5;
    double voltage = 12.1;
    int clockOffset = 0;
    std::array<int, ChannelCount> qualIntervals = {600, 600, 600, 600};
    std::array<double, ChannelCount> ave = {0.0, 0.0, 0.0, 0.0};
    Pid pid;
    double rfdegLimit = FactoryRfdegLimit;
    Pps pps;
    QString masterResult;  // empty: worked out from the state
    std::array<double, 2> phaseCorrection = {0.0, 0.0};
    Firmware firmware;
    JournalTable journal = JournalTable::generated({25, 17});

    Runtime runtime;

    QJsonObject toJson() const;

    // Reads a state: keys missing in `json` take the defaults. On error
    // returns false, leaves `out` untouched and says which key was wrong.
    static bool fromJson(const QJsonObject &json, SimState *out, QString *error);

    // Applies the keys of `patch` over this state: objects are merged key by
    // key, arrays element by element (channels too), other values replace.
    // On error the state is unchanged.
    bool merge(const QJsonObject &patch, QString *error);

    static bool load(const QString &path, SimState *out, QString *error);
    bool save(const QString &path, QString *error) const;
};
