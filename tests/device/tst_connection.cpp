// Finding the device: the identification probe, the full scan over several
// simulated ports (silent, foreign, ours), the configured port with its
// fall-back, no ports at all, and the user stopping a scan.

#include "devicelink.h"
#include "linkbench.h"
#include "linkmessages.h"
#include "portorder.h"
#include "simprocess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestConnection : public QObject
{
    Q_OBJECT

    // Simulators by role; a fresh set per test so logs start empty.
    std::unique_ptr<SimProcess> m_silent, m_foreign, m_ours;
    std::unique_ptr<DeviceLink> m_link;

    static QStringList probesOf(const SimProcess &sim) { return sim.loggedCommands().filter("FN0"); }

    // Ports are probed in the order of their names' trailing numbers, so each
    // simulator gets a numbered alias that fixes its place in a scan.
    std::unique_ptr<QTemporaryDir> m_aliases;
    QString port(int number, const SimProcess &sim)
    {
        const QString alias = m_aliases->filePath(QStringLiteral("ttyQ%1").arg(number));
        QFile::remove(alias);
        if (!QFile::link(sim.linkPath(), alias))
            qFatal("cannot link %s", qPrintable(alias));
        return alias;
    }

private slots:
    void init()
    {
        m_silent = std::make_unique<SimProcess>();
        m_foreign = std::make_unique<SimProcess>();
        m_ours = std::make_unique<SimProcess>();
        QVERIFY(m_silent->start({"--fault", "FN0=silent"}));
        QVERIFY(m_foreign->start({"--fault", "FN0=foreignid"}));
        QVERIFY(m_ours->start());
        m_aliases = std::make_unique<QTemporaryDir>();
        m_link = std::make_unique<DeviceLink>();
        m_link->createPort();
    }

    void cleanup()
    {
        m_link.reset();
        m_silent.reset();
        m_foreign.reset();
        m_ours.reset();
    }

    void portOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("COM numbers") << QStringList{"COM10", "COM2", "COM1"} << QStringList{"COM1", "COM2", "COM10"};
        QTest::newRow("device names") << QStringList{"ttyUSB1", "ttyS10", "ttyS2", "ttyACM1"}
                                      << QStringList{"ttyACM1", "ttyUSB1", "ttyS2", "ttyS10"};
        QTest::newRow("no trailing number first") << QStringList{"ttyS1", "ttyX"} << QStringList{"ttyX", "ttyS1"};
    }

    void portOrder()
    {
        QFETCH(QStringList, names);
        QTEST(orderPortNames(names), "ordered");
    }

    void configuredPortIsListedWhenItExists()
    {
        QCOMPARE(portsToProbe({"ttyS1"}, m_ours->linkPath()), QStringList({"ttyS1", m_ours->linkPath()}));
        QCOMPARE(portsToProbe({"ttyS1"}, "/nonexistent/ttyX0"), QStringList({"ttyS1"}));
        QCOMPARE(portsToProbe({"ttyS1"}, "ttyS1"), QStringList({"ttyS1"}));
    }

    void probeTakesOnlyOurDevice_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ours") << 0 << true;
        QTest::newRow("foreign text") << 1 << false;
        QTest::newRow("silent") << 2 << false;
        QTest::newRow("no such port") << 3 << false;
    }

    void probeTakesOnlyOurDevice()
    {
        QFETCH(int, which);
        const QStringList paths = {m_ours->linkPath(), m_foreign->linkPath(), m_silent->linkPath(), "/nonexistent/tty9"};
        m_link->setPortName(paths[which]);
        m_link->createPort();
        const QString text = m_link->probePort();
        QTEST(!text.isNull(), "accepted");
        if (!text.isNull())
            QCOMPARE(text, QStringLiteral("Ч7-Tarvo #123 45"));
        // The port is closed after every probe: a second probe opens it again.
        if (which == 0)
            QCOMPARE(m_link->probePort(), text);
    }

    // The probe takes the identification as every exchange takes its reply:
    // within the command's wait (a device 400 ms late, which status reads
    // tolerate, is found again), and only as a whole frame of its own (an
    // identification two bytes short is no device, so no scan connects to
    // it). A cut answer, or one that comes after the wait, is said once for
    // the port, however often it is probed.
    void probeFollowsTheReplyRule_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("waitMs"); // the command's wait; 0 for the link's own
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("400 ms late") << "late:400" << 0 << true << QStringList();
        QTest::newRow("two bytes short") << "short:2" << 0 << false
                                         << QStringList{"No complete identification reply from %1 (26 of 28 bytes): "
                                                        "the reply was cut short or came too late."};
        QTest::newRow("later than the wait")
            << "late:300" << 200 << false
            << QStringList{"The identification reply from %1 came later than 200 ms after the request: it is not taken."};
    }

    void probeFollowsTheReplyRule()
    {
        QFETCH(QString, fault);
        QFETCH(int, waitMs);
        QFETCH(bool, accepted);
        QFETCH(QStringList, said);
        if (waitMs > 0)
            m_link->setReplyWaits(SerialExchange::kStatusSleeps, waitMs / SerialExchange::kStepMs);
        QVERIFY(m_ours->control("fault FN0 " + fault.toLatin1()));
        const QString path = port(1, *m_ours);
        m_link->setPortEnumerator([path] { return QStringList{path}; });
        m_link->setPortName(path);
        LinkLines lines(m_link.get());

        QCOMPARE(m_link->scanPorts(), accepted);
        QCOMPARE(m_link->scanPorts(), accepted);
        QStringList shown;
        for (const QStringList &line : lines.shown() + lines.logged()) {
            if (line.first().contains(QLatin1String("identification")))
                shown << line.first();
        }
        for (QString &line : said)
            line = line.arg(path);
        QCOMPARE(shown, said);
    }

    void fullScanFindsOursAmongOthers()
    {
        const QStringList ports = {port(1, *m_silent), port(2, *m_foreign), port(3, *m_ours)};
        m_link->setPortEnumerator([ports] { return ports; });
        m_link->setPortName("COM21");
        QSignalSpy progress(m_link.get(), &DeviceLink::scanProgress);
        QSignalSpy lists(m_link.get(), &DeviceLink::portsListed);
        LinkLines lines(m_link.get());
        QSignalSpy title(m_link.get(), &DeviceLink::portEntryChanged);

        QVERIFY(m_link->scanPorts());
        QCOMPARE(m_link->portName(), ports[2]);
        // From 0 at the start of the attempt, one step per port probed.
        QCOMPARE(progress.count(), 4);
        QCOMPARE(progress.at(0), QVariantList({3, 0}));
        QCOMPARE(progress.at(3), QVariantList({3, 3}));
        QCOMPARE(lists.count(), 2);
        const QStringList entries = lists.last().at(0).toStringList();
        QCOMPARE(entries, QStringList({ports[0] + " ", ports[1] + " ", ports[2] + " Ч7-Tarvo #123 45"}));
        QCOMPARE(lists.last().at(1).toInt(), 2);
        QCOMPARE(lines.shown().first().first(), QStringLiteral("Looking for devices..."));
        // The connection goes to the message log as well as the pane.
        QCOMPARE(lines.logged().count(), 1);
        // The model by its English name, as the title shows it.
        QCOMPARE(lines.logged().last(),
                 QStringList({"Connected to " + ports[2] + " Korvel-Tarvo #123 45", "black"}));
        QCOMPARE(title.count(), 1);
        QCOMPARE(title.first().at(0).toString(), entries[2]);
        QCOMPARE(m_link->currentPortEntry(), entries[2]);
    }

    void fullScanPrefersTheConfiguredPort()
    {
        auto second = std::make_unique<SimProcess>();
        QVERIFY(second->start());
        const QStringList ports = {port(1, *m_ours), port(2, *second)};
        m_link->setPortEnumerator([ports] { return ports; });
        m_link->setPortName(ports[1]);
        QVERIFY(m_link->scanPorts());
        QCOMPARE(m_link->portName(), ports[1]);
        QVERIFY(m_link->currentPortEntry().startsWith(ports[1] + " "));
    }

    void configuredPortFirst()
    {
        m_link->setPortEnumerator([this] { return QStringList{port(1, *m_silent)}; });
        m_link->setPortName(port(2, *m_ours));
        QSignalSpy progress(m_link.get(), &DeviceLink::scanProgress);
        LinkLines lines(m_link.get());
        QVERIFY(m_link->connectConfiguredPort());
        QCOMPARE(lines.shown().first().first(), "Connecting to " + m_aliases->filePath("ttyQ2"));
        QCOMPARE(progress.first(), QVariantList({2, 0}));
        QCOMPARE(probesOf(*m_silent).size(), 0); // found at once, nothing else probed
        QCOMPARE(m_link->portName(), m_aliases->filePath("ttyQ2"));
    }

    void configuredPortSilentFallsBackToAScan()
    {
        const QStringList ports = {port(1, *m_foreign), port(2, *m_ours)};
        m_link->setPortEnumerator([ports] { return ports; });
        m_link->setPortName(port(3, *m_silent));
        QSignalSpy lists(m_link.get(), &DeviceLink::portsListed);
        QVERIFY(m_link->connectConfiguredPort());
        QCOMPARE(m_link->portName(), ports[1]);
        QCOMPARE(lists.count(), 1);
        QCOMPARE(lists.first().at(1).toInt(), 1);
        QCOMPARE(lists.first().at(0).toStringList(),
                 QStringList({ports[0], ports[1] + " Ч7-Tarvo #123 45", m_aliases->filePath("ttyQ3")}));
    }

    void noPortAtAll()
    {
        m_link->setPortEnumerator([] { return QStringList(); });
        m_link->setPortName("/nonexistent/ttyNONE0");
        QSignalSpy progress(m_link.get(), &DeviceLink::scanProgress);
        QSignalSpy lists(m_link.get(), &DeviceLink::portsListed);
        QVERIFY(!m_link->scanPorts());
        QCOMPARE(progress.count(), 0);
        QCOMPARE(lists.count(), 0);

        QVERIFY(!m_link->connectConfiguredPort());
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first(), QVariantList({0, 0}));
    }

    // A port that does not open is said once with the system's reason, not
    // at every attempt; once it has opened, a new failure is said again.
    void portThatDoesNotOpenIsSaidOnce()
    {
        const QString missing = m_aliases->filePath("ttyQ7");
        QFile blocker(m_aliases->filePath("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString underAFile = m_aliases->filePath("plain/ttyQ8");
        m_link->setPortEnumerator([underAFile] { return QStringList{underAFile}; });
        m_link->setPortName(missing);
        LinkLines lines(m_link.get());
        const auto said = [&lines] { return lines.logged(); };
        for (int attempt = 0; attempt < 3; ++attempt)
            QVERIFY(!m_link->connectConfiguredPort());
        QCOMPARE(said().count(), 2);
        QCOMPARE(said().at(0), QStringList({"Cannot open the port " + missing + ": No such file or directory", "red"}));
        QCOMPARE(said().at(1), QStringList({"Cannot open the port " + underAFile + ": Not a directory", "red"}));

        // The device appears there: connected; then it goes again.
        QVERIFY(QFile::link(m_ours->linkPath(), missing));
        QVERIFY(m_link->connectConfiguredPort());
        QCOMPARE(said().count(), 3); // "Connected to ..."
        m_link->closePort();
        QVERIFY(QFile::remove(missing));
        QVERIFY(!m_link->connectConfiguredPort());
        QCOMPARE(said().count(), 4);
        QCOMPARE(said().last().at(0), "Cannot open the port " + missing + ": No such file or directory");
    }

    // Permission refused: the line names the group serial ports belong to.
    void openFailureTexts_data()
    {
        QTest::addColumn<bool>("permissionDenied");
        QTest::addColumn<QString>("text");
        QTest::newRow("permission") << true
                                    << "Cannot open the port /dev/ttyUSB0: Permission denied. Serial ports belong to "
                                       "the group dialout: the user must be a member of it (sudo adduser $USER "
                                       "dialout, then log in again).";
        QTest::newRow("other") << false << "Cannot open the port /dev/ttyUSB0: Permission denied";
    }

    void openFailureTexts()
    {
        QFETCH(bool, permissionDenied);
        QTEST(LinkMessages::openFailureText("/dev/ttyUSB0", "Permission denied", permissionDenied), "text");
    }

    void stopDuringAScan_data()
    {
        QTest::addColumn<bool>("oursFirst");
        QTest::newRow("before ours was probed") << false;
        QTest::newRow("after ours was identified") << true;
    }

    void stopDuringAScan()
    {
        QFETCH(bool, oursFirst);
        const QStringList ports = oursFirst
            ? QStringList{port(1, *m_ours), port(2, *m_silent), port(3, *m_foreign)}
            : QStringList{port(1, *m_silent), port(2, *m_foreign), port(3, *m_ours)};
        m_link->setPortEnumerator([ports] { return ports; });
        LinkLines lines(m_link.get());
        // The operator presses "Stop" while the first port is being probed.
        connect(m_link.get(), &DeviceLink::scanProgress, m_link.get(), [this](int, int done) {
            if (done == 1)
                m_link->stopConnecting();
        });
        const bool up = m_link->scanPorts();
        QCOMPARE(up, oursFirst);
        QVERIFY(!m_link->isSearching());
        // The stop, and the connection when the port already identified was opened.
        const QList<QStringList> messages = lines.logged();
        QCOMPARE(messages.count(), oursFirst ? 2 : 1);
        QCOMPARE(messages.first(), QStringList({"Connection is stopped by user", "red"}));
        if (oursFirst)
            QVERIFY(messages.last().at(0).startsWith("Connected to "));
        // No further port was probed.
        QCOMPARE(probesOf(*m_silent).size(), oursFirst ? 0 : 1);
        QCOMPARE(probesOf(*m_foreign).size(), 0);
        QCOMPARE(probesOf(*m_ours).size(), oursFirst ? 1 : 0);
    }

    void flagOperations()
    {
        m_link->stopConnecting();
        m_link->setAnalyseAllPorts(false);
        QVERIFY(!m_link->isSearching());
        m_link->startPortScan();
        QCOMPARE(m_link->analyseAllPorts(), true);
        QCOMPARE(m_link->isSearching(), true);
        QCOMPARE(m_link->isLinkUp(), false);

        const QStringList ports = {port(1, *m_foreign), port(2, *m_ours)};
        m_link->setPortEnumerator([ports] { return ports; });
        QVERIFY(m_link->scanPorts());
        m_link->stopConnecting();
        m_link->selectPort(0);
        QCOMPARE(m_link->portName(), ports[0]);
        QCOMPARE(m_link->analyseAllPorts(), false);
        QCOMPARE(m_link->isSearching(), true);
        QCOMPARE(m_link->isLinkUp(), false);
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
