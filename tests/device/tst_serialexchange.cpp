// The reply wait of one exchange over a pseudo-terminal with the simulator:
// once part of a reply is there it waits for the rest in pieces of the
// missing bytes' wire time, yet the whole reply is read however slowly it
// comes, the limit holds to the step, and a stop ends the wait in time. A
// late reply to an earlier request that turns up during the wait is never
// taken for this request's.

#include "serialexchange.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSerialPort>
#include <QtTest>
#include <atomic>

namespace {

// The link's log lines while one is installed.
QStringList g_linkLines;

void keepLinkLines(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    if (QByteArray(context.category) == "quelmar.link")
        g_linkLines << text;
}

} // namespace

class TestSerialExchange : public QObject
{
    Q_OBJECT

    SimProcess m_sim;
    QSerialPort m_port;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_sim.start({"--pace"}), qPrintable(m_sim.errorString()));
        m_port.setPortName(m_sim.linkPath());
        m_port.setBaudRate(QSerialPort::Baud115200);
        QVERIFY2(m_port.open(QIODevice::ReadWrite), qPrintable(m_port.errorString()));
    }

    void init() { QVERIFY(m_sim.control(QStringLiteral("clear"))); }
    void cleanup()
    {
        QVERIFY(m_sim.control(QStringLiteral("clear")));
        QTest::qWait(500); // late replies still on their way go before the next test
    }

    // 'P' 'A' '0': a 100-byte reply. `stopAfterMs` < 0: never stopped.
    void replyWait_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("maxSleeps");
        QTest::addColumn<int>("stopAfterMs");
        QTest::addColumn<bool>("arrives");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        // Generous upper bounds: a loaded machine must not fail them.
        QTest::newRow("at line speed") << "none" << 20 << -1 << true << 8 << 500;
        QTest::newRow("slower than the line: one byte every 3 ms") << "bytewise:3" << 20 << -1 << true << 290 << 900;
        QTest::newRow("the rest never comes: the whole limit") << "short:2" << 6 << -1 << false << 300 << 700;
        QTest::newRow("stopped while the rest trickles in") << "bytewise:200" << 200 << 300 << false << 300 << 500;
    }

    void replyWait()
    {
        QFETCH(QString, fault);
        QFETCH(int, maxSleeps);
        QFETCH(int, stopAfterMs);
        QFETCH(bool, arrives);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QVERIFY(m_sim.control(QStringLiteral("fault PA0 %1").arg(fault)));

        QElapsedTimer clock;
        clock.start();
        SerialExchange exchange(&m_port, [&] { return stopAfterMs < 0 || clock.elapsed() < stopAfterMs; });
        const SerialExchange::Reply reply
            = exchange.exchange(protocol::buildRequest('P', 'A', '0'), 88, maxSleeps);
        const qint64 ms = clock.elapsed();
        qInfo("ended after %lld ms with %lld bytes", ms, reply.available);

        QCOMPARE(reply.status == protocol::ReplyStatus::Valid, arrives);
        if (arrives)
            QCOMPARE(reply.bytes.size(), protocol::replySize(88));
        else
            QVERIFY(reply.available > 0 && reply.available < protocol::replySize(88));
        QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));
        // What the simulator still sends must not spoil the next test.
        QVERIFY(m_sim.control(QStringLiteral("clear")));
        QTest::qWait(stopAfterMs < 0 ? 0 : 300);
    }

    // A request given up on (its reply 300 ms late, the wait 100 ms), then
    // another whose own reply comes 400 ms after it: the late reply arrives
    // first, of the same size or not, with a right CRC.
    void lateReplyOfAnEarlierRequest_data()
    {
        QTest::addColumn<QByteArray>("earlier");   // the command given up on
        QTest::addColumn<int>("earlierPayload");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("payload");
        QTest::newRow("offset echo before the voltage") << QByteArray("m10") << 4 << QByteArray("610") << 4;
        QTest::newRow("DAC codes before the temperature") << QByteArray("PD0") << 4 << QByteArray("680") << 4;
        QTest::newRow("status record before the device information") << QByteArray("P10") << 8 << QByteArray("7N0")
                                                                      << 32;
    }

    void lateReplyOfAnEarlierRequest()
    {
        QFETCH(QByteArray, earlier);
        QFETCH(int, earlierPayload);
        QFETCH(QByteArray, request);
        QFETCH(int, payload);
        SerialExchange exchange(&m_port);
        exchange.setDebugLevel(1);
        g_linkLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLinkLines);
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

        QVERIFY(m_sim.control(QStringLiteral("fault %1 late:300").arg(QString::fromLatin1(earlier))));
        const QByteArray earlierRequest = earlier == "m10" ? protocol::buildRequest('m', '1', '0', protocol::floatPayload({2e-13f}))
                                                           : protocol::buildRequest(earlier[0], earlier[1], earlier[2]);
        QCOMPARE(exchange.exchange(earlierRequest, earlierPayload, 2).status, protocol::ReplyStatus::NotArrived);
        QVERIFY(m_sim.control(QStringLiteral("fault %1 late:400").arg(QString::fromLatin1(request))));
        const SerialExchange::Reply reply = exchange.exchange(protocol::buildRequest(request[0], request[1], request[2]),
                                                              payload, 20);

        QCOMPARE(reply.status, protocol::ReplyStatus::Valid);
        QCOMPARE(reply.bytes.size(), protocol::replySize(payload));
        // The simulator echoes all three command characters: the frame is
        // the one it sent for this request.
        QCOMPARE(reply.bytes.mid(1, 3).toHex(), request.toHex());
        // The late reply came before it (and stray bytes of an earlier
        // test's slow reply may still be trickling in).
        QVERIFY2(reply.discarded >= protocol::replySize(earlierPayload), qPrintable(QString::number(reply.discarded)));
        QVERIFY(reply.available >= reply.discarded + protocol::replySize(payload));
        // Said through the link's logging category at debug level 1.
        QCOMPARE(g_linkLines, QStringList{QStringLiteral("%1 bytes before the reply to %2 discarded")
                                              .arg(reply.discarded)
                                              .arg(QString::fromLatin1(request))});
    }
};

QTEST_GUILESS_MAIN(TestSerialExchange)
#include "tst_serialexchange.moc"
