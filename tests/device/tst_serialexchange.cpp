// The reply wait of one exchange over a pseudo-terminal with the simulator:
// once part of a reply is there it waits for the rest in pieces of the
// missing bytes' wire time, yet the whole reply is read however slowly it
// comes, the limit holds to the step, and a stop ends the wait in time.

#include "serialexchange.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>
#include <atomic>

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
            = exchange.exchange(protocol::buildRequest('P', 'A', '0'), 88, QByteArray(), maxSleeps);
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
};

QTEST_GUILESS_MAIN(TestSerialExchange)
#include "tst_serialexchange.moc"
