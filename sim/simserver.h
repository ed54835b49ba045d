#pragma once

// Runs the simulated device on the pseudo-terminal: reads what the console
// writes, cuts it into frames, logs them, and sends the device's replies at
// the time their faults and the line pacing say.

#include "frameparser.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>

class FrameLog;
class PtyLink;
class QSocketNotifier;
class SimDevice;

class SimServer : public QObject
{
    Q_OBJECT
public:
    // A frame begun but left incomplete this long is given up.
    static constexpr int IdleTimeoutMs = 250;

    SimServer(PtyLink &link, SimDevice &device, FrameLog &log, bool paced, QObject *parent = nullptr);

private:
    void onReadable();
    void onIdle();
    void handleItems(const QVector<FrameParser::Item> &items);
    void sendDue();
    void armSendTimer();
    void tick();

    PtyLink &m_link;
    SimDevice &m_device;
    FrameLog &m_log;
    const bool m_paced;
    FrameParser m_parser;
    QSocketNotifier *m_notifier;
    QTimer m_idleTimer;
    QTimer m_sendTimer;
    QTimer m_releaseTimer;
    QTimer m_tickTimer;       // device time goes on once a second
    qint64 m_lastTickMs = 0;  // on m_clock
    QElapsedTimer m_clock;
    std::multimap<qint64, QByteArray> m_outgoing;  // due time (us on m_clock) -> bytes
};
