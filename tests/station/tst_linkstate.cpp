// Where the link to the device stands, as the title and the status field
// show it, and what an outage leaves in the pane and the message log: fed
// with the link's notifications in the order an outage brings them, on a
// clock the test moves.

#include "devicestate.h"
#include "linkmessages.h"
#include "messagelog.h"
#include "messagerouter.h"
#include "outagereport.h"
#include "steppingclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestLinkState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    SteppingClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(7, 10, 0), Qt::UTC)};
    std::unique_ptr<MessageLog> m_log;
    std::unique_ptr<MessageRouter> m_router;
    std::unique_ptr<DeviceState> m_state;
    std::unique_ptr<OutageReport> m_outages;
    QStringList m_lines; // "colour: text" as the pane gets them

    QByteArray messageLog() const
    {
        QFile file(m_log->currentFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void connectTo()
    {
        m_state->takeSearchStarted();
        m_outages->takeSearchStarted(false);
        m_state->takeConnected();
        m_state->takeLinkState(true);
    }

private slots:
    // The message log's lines and file name carry the local time.
    void initTestCase() { qputenv("TZ", "UTC"); }

    void init()
    {
        m_log = std::make_unique<MessageLog>(m_folder.path(), m_clock);
        m_router = std::make_unique<MessageRouter>(m_log.get(), m_clock);
        m_state = std::make_unique<DeviceState>();
        m_outages = std::make_unique<OutageReport>(m_clock, *m_router);
        m_lines.clear();
        connect(m_router.get(), &MessageRouter::line, this,
                [this](const QString &text, const QString &colour) { m_lines << colour + ": " + text; });
        QFile::remove(m_log->currentFileName());
    }

    // The title says from the first unanswered status read that the device
    // does not answer, says the search and its progress while the link looks
    // for it, and names it again once found; the status field follows.
    void titleFollowsTheLink()
    {
        QSignalSpy changed(m_state.get(), &DeviceState::connectionChanged);
        QCOMPARE(m_state->connectionText("ttyS0 Korvel-Tarvo #123 45"), QString());
        m_state->takeSearchStarted();
        QCOMPARE(m_state->connectionText("X"), QStringLiteral("Looking for the device..."));
        QCOMPARE(m_state->overall(), DeviceState::Overall::Searching);
        m_state->takeSearchProgress(5, 2);
        QCOMPARE(m_state->connectionText("X"), QStringLiteral("Looking for the device: port 3 of 5"));
        m_state->takeSearchProgress(5, 5);
        QCOMPARE(m_state->connectionText("X"), QStringLiteral("Looking for the device: port 5 of 5"));
        // A failed attempt: the search goes on, and the status field says so.
        m_state->takeDisconnected();
        QCOMPARE(m_state->overall(), DeviceState::Overall::Searching);
        m_state->takeConnected();
        QCOMPARE(m_state->connectionText("ttyS0 Korvel-Tarvo #123 45"),
                 QStringLiteral("Connected to ttyS0 Korvel-Tarvo #123 45"));

        m_state->takeStatusReadFailed();
        QCOMPARE(m_state->connection(), DeviceState::Connection::NotAnswering);
        QCOMPARE(m_state->connectionText("ttyS0 Korvel-Tarvo #123 45"),
                 QStringLiteral("No reply from ttyS0 Korvel-Tarvo #123 45"));
        QCOMPARE(m_state->overall(), DeviceState::Overall::NoReply);
        m_state->takeStatusReadFailed();
        m_state->takeStatusAnswered();
        QCOMPARE(m_state->connection(), DeviceState::Connection::Up);

        m_state->takeConnectionStopped();
        QCOMPARE(m_state->connectionText("X"), QString());
        QCOMPARE(m_state->overall(), DeviceState::Overall::NoConnection);
        QCOMPARE(changed.count(), 7);
    }

    // An outage: one red line at its start and one green line at its end
    // with its length, in the pane and the message log; the reads missed in
    // between and the search after the loss add nothing of their own.
    void outageLeavesItsStartAndEnd_data()
    {
        QTest::addColumn<bool>("lost");      // the link gave up and searched again
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("end");
        QTest::newRow("30 s, the link kept") << false << 30 << "green: The device answers again after 30 s.";
        QTest::newRow("61 s, lost and found") << true << 61 << "green: The device answers again after 1 min 01 s.";
        QTest::newRow("2 h 7 min") << true << 7620 << "green: The device answers again after 2 h 07 min.";
    }

    void outageLeavesItsStartAndEnd()
    {
        QFETCH(bool, lost);
        QFETCH(int, seconds);
        QFETCH(QString, end);
        connectTo();
        m_outages->takeStatusAnswered(); // no outage: nothing to say
        QVERIFY(m_lines.isEmpty());

        // The read went out 10 s before its wait ended.
        m_outages->takeStatusReadFailed(m_clock.utc.addSecs(-10));
        const QString start = QStringLiteral("red: The device does not answer: the values shown are out of date.");
        QCOMPARE(m_lines, QStringList{start});
        m_clock.utc = m_clock.utc.addSecs(11);
        m_outages->takeStatusReadFailed(m_clock.utc.addSecs(-10));
        if (lost)
            m_outages->takeSearchStarted(true);
        QCOMPARE(m_lines, QStringList{start});

        m_clock.utc = m_clock.utc.addSecs(seconds - 21);
        m_outages->takeStatusAnswered();
        m_outages->takeStatusAnswered();
        QCOMPARE(m_lines, (QStringList{start, end}));
        const QByteArray logged = messageLog();
        QVERIFY2(logged.contains(" The device does not answer: the values shown are out of date.\n"), logged.constData());
        QVERIFY2(logged.contains(" " + end.mid(7).toUtf8() + "\n"), logged.constData());
        QVERIFY(!m_outages->since().isValid());
    }

    // The device goes in a journal download (no status read unanswered):
    // the search after the loss begins the outage. The operator stopping the
    // connection ends one without a word, and an operator's search is no
    // outage.
    void outageWithoutAMissedRead()
    {
        connectTo();
        m_outages->takeSearchStarted(false);
        QVERIFY(m_lines.isEmpty());
        m_outages->takeSearchStarted(true);
        QCOMPARE(m_lines.size(), 1);
        m_outages->takeConnectionStopped();
        m_outages->takeStatusAnswered();
        QCOMPARE(m_lines.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLinkState)
#include "tst_linkstate.moc"
