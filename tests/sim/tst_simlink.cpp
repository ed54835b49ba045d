// quelmar-sim on a real pseudo-terminal, driven the way the console drives
// the device: QSerialPort on the link, control lines on the simulator's
// standard input.

#include "simprocess.h"
#include "testpaths.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPort>
#include <QtTest>

#include <csignal>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Requests and replies written out by hand (CRC low byte first).
const QByteArray kDetectRequest = hex("01503130 6455 0000");
const QByteArray kDetectReply = hex("01503130 00000000 0100 0100 0100 0000 a063 0000");
const QByteArray kIdentRequest = hex("01464e30 a5a1 0000");
const QByteArray kDacRequest = hex("01504430 42c5 0000");
const QByteArray kDacReply = hex("01504430 00000000 0008 1879 5ac5 0000");

bool openPort(QSerialPort &port, const QString &path)
{
    port.setPortName(path);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    return port.setBaudRate(QSerialPort::Baud115200) && port.setDataBits(QSerialPort::Data8)
        && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop)
        && port.setFlowControl(QSerialPort::NoFlowControl);
}

// Sends a request and collects the reply until `expected` bytes came or
// `timeoutMs` passed; then waits `settleMs` more for bytes beyond it.
QByteArray exchange(QSerialPort &port, const QByteArray &request, int expected, int timeoutMs = 2000,
                    int settleMs = 50)
{
    port.readAll();
    port.write(request);
    port.waitForBytesWritten(1000);
    QByteArray reply;
    const QDeadlineTimer deadline(timeoutMs);
    while (reply.size() < expected && !deadline.hasExpired()) {
        port.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        reply += port.readAll();
    }
    if (settleMs > 0 && port.waitForReadyRead(settleMs))
        reply += port.readAll();
    return reply;
}

quint16 crcOf(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

bool crcMatches(const QByteArray &reply)
{
    const int at = reply.size() - 4;
    return at > 1 && crcOf(reply.mid(1, at - 1)) == quint16(quint8(reply.at(at)) | quint8(reply.at(at + 1)) << 8);
}

} // namespace

class TestSimLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void detectOverThePty();
    void framesAreLogged();
    void setChangesLaterReply();
    void faultsAtRunTime_data();
    void faultsAtRunTime();
    void closeAndReopen();
    void idleAfterPortClosed();
    void dumpShowsTheState();
    void commandLineFaultsAndPacing();
    void journalAndSerialNumberOverThePty();
    void lifecycle();
    void controlSocket();
    void controlSocketOwnership();

private:
    SimProcess m_sim;
};

void TestSimLink::initTestCase()
{
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    QVERIFY(QFileInfo(m_sim.linkPath()).isSymLink());
}

void TestSimLink::init()
{
    QVERIFY2(m_sim.control(QStringLiteral("clear")), qPrintable(m_sim.errorString()));
}

void TestSimLink::detectOverThePty()
{
    QSerialPort port;
    QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
    QCOMPARE(exchange(port, kDetectRequest, 20).toHex(' '), kDetectReply.toHex(' '));
}

void TestSimLink::framesAreLogged()
{
    QSerialPort port;
    QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
    const int before = m_sim.loggedFrames().size();

    QByteArray badCrc = kDacRequest;
    badCrc[4] = char(0xDE);
    const QByteArray unknown = hex("015a5a39 ab61 0000");  // 'Z' 'Z' '9', CRC right
    QCOMPARE(exchange(port, kDetectRequest, 20).size(), 20);
    QVERIFY(exchange(port, badCrc, 1, 300, 0).isEmpty());
    QVERIFY(exchange(port, unknown, 1, 300, 0).isEmpty());
    QCOMPARE(exchange(port, kIdentRequest, 28).size(), 28);

    QTRY_COMPARE(m_sim.loggedFrames().size(), before + 4);
    const QVector<SimProcess::LoggedFrame> frames = m_sim.loggedFrames().mid(before);
    QCOMPARE(m_sim.loggedCommands().mid(before), (QStringList{"P10", "PD0", "ZZ9", "FN0"}));

    QCOMPARE(frames.at(0).bytes.toHex(' '), kDetectRequest.toHex(' '));
    QVERIFY(frames.at(0).note.isEmpty());
    QVERIFY(qAbs(frames.at(0).time.secsTo(QDateTime::currentDateTime())) < 60);

    QCOMPARE(frames.at(1).bytes.toHex(' '), badCrc.toHex(' '));
    QVERIFY2(frames.at(1).note.contains(QLatin1String("bad crc")), qPrintable(frames.at(1).note));

    QCOMPARE(frames.at(2).bytes.toHex(' '), unknown.toHex(' '));
    QVERIFY2(frames.at(2).note.startsWith(QLatin1String("no reply")), qPrintable(frames.at(2).note));

    QVERIFY(frames.at(3).note.isEmpty());
    QVERIFY(frames.at(0).time <= frames.at(3).time);
}

void TestSimLink::setChangesLaterReply()
{
    QSerialPort port;
    QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
    QVERIFY2(m_sim.control(QStringLiteral(R"(set {"channels": [{"signal": false}, {"error": true}]})")),
             qPrintable(m_sim.errorString()));
    const QByteArray reply = exchange(port, kDetectRequest, 20);
    QVERIFY2(m_sim.control(QStringLiteral(R"(set {"channels": [{"signal": true}, {"error": false}]})")),
             qPrintable(m_sim.errorString()));

    QCOMPARE(reply.size(), 20);
    // Channel 1 without signal, channel 2 with signal and in error.
    QCOMPARE(reply.mid(8, 8).toHex(' '), QByteArray("00 00 01 01 01 00 00 00"));
    QVERIFY(crcMatches(reply));
}

void TestSimLink::faultsAtRunTime_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("crcGood");
    QTest::addColumn<int>("minimumMs");

    QTest::newRow("badcrc") << "badcrc" << 16 << false << 0;
    QTest::newRow("short") << "short" << 14 << true << 0;   // the CRC is still there, the tail is not
    QTest::newRow("late:300") << "late:300" << 16 << true << 300;
    QTest::newRow("bytewise") << "bytewise" << 16 << true << 30;
    QTest::newRow("silent") << "silent" << 0 << false << 0;
}

void TestSimLink::faultsAtRunTime()
{
    QFETCH(QString, fault);
    QFETCH(int, size);
    QFETCH(bool, crcGood);
    QFETCH(int, minimumMs);

    QSerialPort port;
    QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
    QVERIFY2(m_sim.control(QStringLiteral("fault PD0 ") + fault), qPrintable(m_sim.errorString()));

    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = exchange(port, kDacRequest, 16, 2000, 100);
    const qint64 tookMs = clock.elapsed();

    QCOMPARE(reply.size(), size);
    if (size > 0) {
        QCOMPARE(reply.mid(8, 4).toHex(' '), kDacReply.mid(8, 4).toHex(' '));
        QCOMPARE(crcOf(reply.mid(1, 11)) == quint16(quint8(reply.at(12)) | quint8(reply.at(13)) << 8), crcGood);
    }
    QVERIFY2(tookMs >= minimumMs, qPrintable(QString::number(tookMs)));

    // Other commands are not touched, and clear ends the fault.
    QCOMPARE(exchange(port, kDetectRequest, 20).toHex(' '), kDetectReply.toHex(' '));
    QVERIFY(m_sim.control(QStringLiteral("clear")));
    QCOMPARE(exchange(port, kDacRequest, 16).toHex(' '), kDacReply.toHex(' '));
}

void TestSimLink::closeAndReopen()
{
    for (int round = 0; round < 3; ++round) {
        QSerialPort port;
        QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
        QCOMPARE(exchange(port, kDetectRequest, 20).toHex(' '), kDetectReply.toHex(' '));
        port.close();
    }
    // A silent period works like a pulled cable, and the line comes back.
    QVERIFY(m_sim.control(QStringLiteral("silence 1")));
    QSerialPort port;
    QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
    QVERIFY(exchange(port, kDetectRequest, 1, 200, 0).isEmpty());
    QTest::qWait(1000);
    QCOMPARE(exchange(port, kDetectRequest, 20).toHex(' '), kDetectReply.toHex(' '));
}

// CPU time (user + system, clock ticks) the process has used so far.
static qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the parenthesised command name: state is field 3,
    // utime 14 and stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// With no console on the line the simulator waits without using the CPU
// (the line must not look hung up to it).
void TestSimLink::idleAfterPortClosed()
{
    {
        QSerialPort port;
        QVERIFY2(openPort(port, m_sim.linkPath()), qPrintable(port.errorString()));
        QCOMPARE(exchange(port, kDetectRequest, 20).size(), 20);
    }
    const qint64 before = cpuTicks(m_sim.processId());
    QVERIFY(before >= 0);
    QTest::qWait(500);
    const qint64 used = cpuTicks(m_sim.processId()) - before;
    QVERIFY2(used < 10, qPrintable(QStringLiteral("%1 ticks in 0.5 s").arg(used)));
}

void TestSimLink::dumpShowsTheState()
{
    QVERIFY(m_sim.control(QStringLiteral(R"(set {"temperature": 44.25})")));
    const QJsonObject state = m_sim.dumpState();
    QVERIFY2(!state.isEmpty(), qPrintable(m_sim.errorString()));
    QCOMPARE(state.value(QStringLiteral("temperature")).toDouble(), 44.25);
    QCOMPARE(state.value(QStringLiteral("identification")).toString(), QStringLiteral("Ч7-Tarvo #123 45"));
    QVERIFY(!m_sim.control(QStringLiteral(R"(set {"temperature": "hot"})")));
    QVERIFY(m_sim.errorString().startsWith(QLatin1String("error: temperature")));
    QVERIFY(m_sim.control(QStringLiteral(R"(set {"temperature": 41.5})")));
}

void TestSimLink::commandLineFaultsAndPacing()
{
    SimProcess sim;
    sim.setStateJson(R"({"identification": "Tarvo #555"})");
    QVERIFY2(sim.start({QStringLiteral("--pace"), QStringLiteral("--fault"), QStringLiteral("PD0=badstart")}),
             qPrintable(sim.errorString()));
    QSerialPort port;
    QVERIFY2(openPort(port, sim.linkPath()), qPrintable(port.errorString()));

    // The state file is used; 28 bytes at 115200 baud take at least 2.4 ms.
    QElapsedTimer clock;
    clock.start();
    const QByteArray ident = exchange(port, kIdentRequest, 28, 2000, 0);
    const qint64 tookUs = clock.nsecsElapsed() / 1000;
    QCOMPARE(ident.mid(8, 16), QByteArray("Tarvo #555      "));
    QVERIFY2(tookUs >= 2400, qPrintable(QString::number(tookUs)));

    const QByteArray dac = exchange(port, kDacRequest, 16);
    QCOMPARE(dac.size(), 16);
    QCOMPARE(quint8(dac.at(0)), quint8(0x02));
    QCOMPARE(dac.mid(1).toHex(' '), kDacReply.mid(1).toHex(' '));

    // A foreign identification, set at run time.
    QVERIFY(sim.control(QStringLiteral("fault FN0 foreignid")));
    const QByteArray foreign = exchange(port, kIdentRequest, 28);
    QCOMPARE(foreign.size(), 28);
    QVERIFY(!foreign.contains("Tarvo"));
    QVERIFY(crcMatches(foreign));
}

// A journal download, a refused and a successful clear and a serial-number
// write, the way the console does them, with a fault from the command line
// on the "G!0" key and one at run time on the "x" key.
void TestSimLink::journalAndSerialNumberOverThePty()
{
    SimProcess sim;
    sim.setStateJson(R"({"journal": [{"number": 2, "event": 6}, {"number": 1, "event": 54}]})");
    QVERIFY2(sim.start({QStringLiteral("--fault"), QStringLiteral("G!0=silent")}), qPrintable(sim.errorString()));
    QVERIFY(sim.control(QStringLiteral("fault x badcrc")));
    QSerialPort port;
    QVERIFY2(openPort(port, sim.linkPath()), qPrintable(port.errorString()));

    const QByteArray announceRequest = hex("01473030 d5c1 0000");
    const QByteArray nextRequest = hex("01472d30 dc91 0000");
    const QByteArray clearRequest = hex("01472130 d991 0000");
    const QByteArray serialRequest = hex("0178 393837203635 9fa2 0000");  // "987 65"
    QCOMPARE(exchange(port, announceRequest, 14).toHex(' '), hex("01473030 00000000 0200 2f74 0000").toHex(' '));
    const QByteArray first = exchange(port, nextRequest, 56);
    const QByteArray second = exchange(port, nextRequest, 56);
    QCOMPARE(first.size(), 56);
    QVERIFY(crcMatches(first));
    QCOMPARE(first.mid(8, 4).toHex(' '), QByteArray("00 00 02 00"));
    QCOMPARE(second.mid(8, 4).toHex(' '), QByteArray("00 00 01 00"));
    QCOMPARE(second.mid(38, 2).toHex(' '), QByteArray("00 36"));  // event 54, cause 0

    QVERIFY(exchange(port, clearRequest, 1, 300, 0).isEmpty());
    const QByteArray spoiled = exchange(port, serialRequest, 18);
    QCOMPARE(spoiled.size(), 18);
    QVERIFY(!crcMatches(spoiled));
    QVERIFY(sim.control(QStringLiteral("clear")));
    QCOMPARE(exchange(port, clearRequest, 14).toHex(' '), hex("01472130 00000000 0000 eed4 0000").toHex(' '));
    QCOMPARE(exchange(port, serialRequest, 18).toHex(' '),
             hex("01783938 00000000 393837203635 560a 0000").toHex(' '));

    const QJsonObject state = sim.dumpState();
    QCOMPARE(state.value(QStringLiteral("journal")), QJsonValue(QJsonArray()));
    QCOMPARE(state.value(QStringLiteral("serialNumber")).toString(), QStringLiteral("987 65"));
    QCOMPARE(state.value(QStringLiteral("identification")).toString(), QStringLiteral("Ч7-Tarvo #987 65"));
    QTRY_COMPARE(sim.loggedCommands(),
                 (QStringList{"G00", "G-0", "G-0", "G!0", "x", "G!0", "x"}));
}

// Started in the background with no input, the simulator keeps running until
// SIGTERM; it replaces a stale link and removes its own on the way out.
void TestSimLink::lifecycle()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("ttyStale"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), link));

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(TestPaths::simulator(), {QStringLiteral("--link"), link});
    QVERIFY(sim.waitForStarted());
    QTRY_VERIFY(sim.canReadLine() || sim.waitForReadyRead(100));
    QCOMPARE(sim.readLine().trimmed(), QByteArray("quelmar-sim: ready ") + QFile::encodeName(link));
    QVERIFY(QFileInfo(link).symLinkTarget().startsWith(QLatin1String("/dev/pts/")));

    sim.closeWriteChannel();
    QVERIFY(!sim.waitForFinished(500));

    QSerialPort port;
    QVERIFY2(openPort(port, link), qPrintable(port.errorString()));
    QCOMPARE(exchange(port, kDetectRequest, 20).toHex(' '), kDetectReply.toHex(' '));
    port.close();

    ::kill(pid_t(sim.processId()), SIGTERM);
    QVERIFY(sim.waitForFinished(3000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

namespace {

struct ClientRun {
    int exitCode = -1;
    QStringList answers;
    QByteArray err;
};

// quelmar-sim --control PATH --send LINE ...: the operator's way in while a
// script owns the simulator's standard input.
ClientRun sendOverSocket(const QString &socketPath, const QStringList &lines)
{
    QStringList args{QStringLiteral("--control"), socketPath};
    for (const QString &line : lines)
        args << QStringLiteral("--send") << line;
    QProcess client;
    client.start(TestPaths::simulator(), args);
    ClientRun run;
    if (!client.waitForFinished(10000))
        return run;
    run.exitCode = client.exitCode();
    run.answers = QString::fromUtf8(client.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = client.readAllStandardError();
    return run;
}

} // namespace

// Control lines over the local socket change the same device as those on
// standard input, one answer a line; a refused line gives status 1.
void TestSimLink::controlSocket()
{
    QTemporaryDir dir;
    const QString socketPath = dir.filePath(QStringLiteral("control"));
    SimProcess sim;
    QVERIFY2(sim.start({QStringLiteral("--control"), socketPath}), qPrintable(sim.errorString()));
    QCOMPARE(QFileInfo(socketPath).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup
                                                    | QFile::WriteGroup),
             QFile::Permissions());

    ClientRun run = sendOverSocket(socketPath, {QStringLiteral(R"(set {"temperature": 43.75})"),
                                                QStringLiteral("# a comment gets no answer"),
                                                QStringLiteral("dump")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.answers.size(), 2);
    QCOMPARE(run.answers.at(0), QStringLiteral("ok"));
    QCOMPARE(QJsonDocument::fromJson(run.answers.at(1).toUtf8()).object().value("temperature").toDouble(), 43.75);
    QCOMPARE(sim.dumpState().value("temperature").toDouble(), 43.75);

    // Silence set over the socket: the device stops answering.
    run = sendOverSocket(socketPath, {QStringLiteral("silence 30"), QStringLiteral("bogus")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.answers.value(0), QStringLiteral("ok"));
    QVERIFY(run.answers.value(1).startsWith(QLatin1String("error: unknown command")));
    QSerialPort port;
    QVERIFY2(openPort(port, sim.linkPath()), qPrintable(port.errorString()));
    QCOMPARE(exchange(port, kDetectRequest, 20, 500).size(), 0);
    QCOMPARE(sendOverSocket(socketPath, {QStringLiteral("clear")}).answers, QStringList{QStringLiteral("ok")});
    QCOMPARE(exchange(port, kDetectRequest, 20).toHex(' '), kDetectReply.toHex(' '));
    port.close();

    QCOMPARE(sendOverSocket(socketPath, {QStringLiteral("quit")}).answers, QStringList{QStringLiteral("ok")});
    QTRY_VERIFY(!sim.isRunning());
    QVERIFY(!QFileInfo::exists(socketPath));
}

// One simulator per control socket: a second one refuses the path of a
// running one, takes over the file a killed one left, and a client with no
// simulator there says so.
void TestSimLink::controlSocketOwnership()
{
    QTemporaryDir dir;
    const QString socketPath = dir.filePath(QStringLiteral("control"));
    const QStringList controlArgs{QStringLiteral("--control"), socketPath};
    {
        SimProcess first;
        QVERIFY2(first.start(controlArgs), qPrintable(first.errorString()));
        QProcess second;
        second.start(TestPaths::simulator(),
                     QStringList{QStringLiteral("--link"), dir.filePath(QStringLiteral("ttySecond"))} + controlArgs);
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 2);
        const QByteArray refusal = second.readAllStandardError();
        QVERIFY2(refusal.contains("another simulator already listens"), refusal.constData());
        ::kill(pid_t(first.processId()), SIGKILL);
        QTRY_VERIFY(!first.isRunning());
    }
    QVERIFY(QFileInfo::exists(socketPath));
    ClientRun run = sendOverSocket(socketPath, {QStringLiteral("dump")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("no simulator listens on"), run.err.constData());

    SimProcess third;
    QVERIFY2(third.start(controlArgs), qPrintable(third.errorString()));
    QCOMPARE(sendOverSocket(socketPath, {QStringLiteral("clear")}).answers, QStringList{QStringLiteral("ok")});
}

QTEST_GUILESS_MAIN(TestSimLink)
#include "tst_simlink.moc"
