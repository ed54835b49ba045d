#pragma once

// What the simulated device reports: its identification, the four input
// channels, the regulator and the measurements. Loaded from and saved to JSON.
//
// JSON schema (one object; every key is optional, a missing key keeps its
// default; an unknown key or a value of the wrong type is an error):
//
//   identification  string   identification text; sent as 16 bytes in
//                             Windows-1251, padded with blanks or cut
//                             (default "Ч7-Tarvo #123 45")
//   serialNumber    string   serial number as the device stores it, at most
//                             6 characters (default "123 45")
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
//   dac             object   {"coarse": 0..65535, "fine": 0..65535}
//   temperature     number   internal temperature, degrees Celsius
//   voltage         number   supply voltage, volts
//
// Later commands add their keys here (date/time offset, journal, PID, AVE
// values, RFDEG limit ...); older state files stay valid because missing
// keys take their defaults.
//
// The member initialisers below are the default picture (the same as
// sim/default-state.json): channel 1 reference, channel 2 back-up 1,
// channel 3 under qualification, channel 4 without signal; switching mode;
// synchronised.

#include <QJsonObject>
#include <QString>
#include <array>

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
    Dac dac;
    double temperature = 41.5;
    double voltage = 12.1;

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
