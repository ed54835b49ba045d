#pragma once

// What the device-link benchmarks share: the device they run against (the
// simulator paced at 115200 baud, or any port named with --port PATH, so the
// same figures can be taken against another device model), the wire time of
// bytes on a 115200-baud line, and medians.

#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class SimProcess;

class BenchDevice
{
public:
    // With "--port PATH" among `args` the device on PATH is used as it is;
    // otherwise the simulator starts from `stateJson` (its default picture
    // when empty), pacing its replies at 115200 baud.
    explicit BenchDevice(const QStringList &args, const QByteArray &stateJson = QByteArray());
    ~BenchDevice();

    bool ok() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    QString portPath() const { return m_port; }
    // "the paced simulator" or the port named on the command line.
    QString description() const;

private:
    std::unique_ptr<SimProcess> m_sim;
    QString m_port;
    QString m_error;
};

// The value following `name` among `args`, or `fallback`.
QString optionValue(const QStringList &args, const QString &name, const QString &fallback = QString());
int optionInt(const QStringList &args, const QString &name, int fallback, int minimum);

// Milliseconds `bytes` take on the line: 10 bits a byte at 115200 baud.
double wireMs(double bytes);

// Context switches of the calling thread so far (voluntary and not, from
// /proc/thread-self/status): the times it went to sleep and woke again.
qint64 threadSwitches();

// The median of `values` (the mean of the middle two for an even count);
// 0 for none.
double median(std::vector<double> values);
