// The channel table and status fields, from the device-state model: the
// state-code rule, what each code shows, the overall status, the derived
// fields for the control window and the 1PPS label.

#include "channelstatus.h"
#include "devicestate.h"
#include "statusdisplay.h"
#include "statuspalettes.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// Qt Test runs init before and cleanup after every test function, so each test starts from a fresh
// host widget, device state and display; the tests push records into the DeviceState and then read
// the texts and colours that the StatusDisplay has put on the widgets.
class TestStatusDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_host;
    // The display is built on a reference to this state, so the state must outlive the display;
    // cleanup keeps that order.
    std::unique_ptr<DeviceState> m_state;
    std::unique_ptr<StatusDisplay> m_display;
    // Pointers to the widgets the display draws into, all children of m_host; they are rebuilt in
    // init for each test.
    StatusWidgets w;
    // A default-built set of palettes, used only to name the colours found on the widgets.
    StatusPalettes palettes;

    // Channel 1 in the given state; the other channels without signal.
    void feedChannel1(qint16 detect, quint16 chanStatus, qint16 chanFlag, quint16 estimation, bool errorFlag)
    {
        // The detect word goes in before the command-state record because the status cell follows
        // the command-state record (see staleUntilTheRecordsArriveAgain), so that record must meet
        // the new detect word.
        DETECT d;
        d.detect[0] = detect;
        m_state->takeDetect(d);
        ADJ_CMD_STATE r;
        // A sync state of 1 with no initial estimation gives "Synchronization OK" in the overall
        // field, as in the synchronised row of overallStatus_data.
        r.syncState = 1;
        r.chanStatus[0] = chanStatus;
        r.chanFlag[0] = chanFlag;
        r.chanEstimation[0] = estimation;
        // 0x0010 is the error bit for channel 1; with it, codes 0 and 1 show a red "E" instead of
        // "-" (rows "0 with error" and "1 with error").
        r.modeFlags = errorFlag ? 0x0010 : 0;
        m_state->takeCmdState(r);
    }

    // Only the Base colour is compared, checked in the order ok, idle, progress, alarm; if two
    // palettes shared a Base colour the first would win, and any unknown colour reads "other".
    QString paletteName(const QPalette &p) const
    {
        if (p.color(QPalette::Base) == palettes.ok.color(QPalette::Base)) return "ok";
        if (p.color(QPalette::Base) == palettes.idle.color(QPalette::Base)) return "idle";
        if (p.color(QPalette::Base) == palettes.progress.color(QPalette::Base)) return "progress";
        if (p.color(QPalette::Base) == palettes.alarm.color(QPalette::Base)) return "alarm";
        return "other";
    }

    // Only the WindowText colour is compared with the dim palette; any other colour counts as
    // "normal".
    QString labelPalette(const QLabel *l) const
    {
        return l->palette().color(QPalette::WindowText) == palettes.dimLabel.color(QPalette::WindowText) ? "dim" : "normal";
    }

private slots:
    // The link is reported up before the display is built, so tests start connected; four widgets
    // of each kind are made, one per channel.
    void init()
    {
        m_host = std::make_unique<QWidget>();
        for (int i = 0; i < 4; ++i) {
            w.name[i] = new QLineEdit(m_host.get());
            w.stat[i] = new QLineEdit(m_host.get());
            w.fave[i] = new QLabel(m_host.get());
            w.avar[i] = new QLabel(m_host.get());
        }
        w.overall = new QLineEdit(m_host.get());
        w.offset = new QLabel(m_host.get());
        w.drift = new QLabel(m_host.get());
        w.mode = new QLabel(m_host.get());
        w.offset1PPS = new QLabel(m_host.get());
        m_state = std::make_unique<DeviceState>();
        m_state->takeLinkState(true);
        m_display = std::make_unique<StatusDisplay>(w, *m_state);
        m_display->show();
    }

    // The display goes first, since it holds the state by reference and points into the widgets;
    // resetting the host last deletes all the widgets parented to it.
    void cleanup()
    {
        m_display.reset();
        m_state.reset();
        m_host.reset();
    }

    // By these rows, a detect word of zero or below means no signal (qint16(0xFF01) is -255, so
    // 0), while one with only the high byte set still counts as present. In the status word bit 0
    // marks the group and bits 4 to 6 the role: role 0 or 7 gives 3, role n from 1 to 6 gives 10 +
    // n (0x0035 has role 3, so 13). Outside the group the code is 1, or 5 when the flag is set.
    void statusCodeRule_data()
    {
        QTest::addColumn<int>("detect");
        QTest::addColumn<int>("chanStatus");
        QTest::addColumn<int>("chanFlag");
        QTest::addColumn<int>("code");
        QTest::newRow("no signal") << 0 << 0x0001 << 0 << 0;
        QTest::newRow("negative word") << int(qint16(0xFF01)) << 0x0001 << 0 << 0;
        QTest::newRow("error byte only counts as present") << 0x0100 << 0x0001 << 0 << 3;
        QTest::newRow("present, not in group") << 1 << 0x0000 << 0 << 1;
        QTest::newRow("qualifying") << 1 << 0x0000 << 1 << 5;
        QTest::newRow("reference, role 0") << 1 << 0x0003 << 0 << 3;
        QTest::newRow("reference, role 7") << 1 << 0x0075 << 0 << 3;
        QTest::newRow("back-up 1") << 1 << 0x0015 << 0 << 11;
        QTest::newRow("back-up 3") << 1 << 0x0035 << 0 << 13;
        QTest::newRow("back-up 6") << 1 << 0x0061 << 0 << 16;
    }

    void statusCodeRule()
    {
        QFETCH(int, detect);
        QFETCH(int, chanStatus);
        QFETCH(int, chanFlag);
        // The table holds ints; the casts give channelStatusCode the signed and unsigned 16-bit
        // types it takes.
        QTEST(int(channelStatusCode(qint16(detect), quint16(chanStatus), qint16(chanFlag))), "code");
    }

    // The countdown text is the estimation divided by 100 and cut to a whole number: 34500 gives
    // "345 s", 99 gives "0 s". The value labels are dimmed for codes 0 and 1 and normal for the
    // codes shown on a row.
    void channelRowByCode_data()
    {
        QTest::addColumn<int>("detect");
        QTest::addColumn<int>("chanStatus");
        QTest::addColumn<int>("chanFlag");
        QTest::addColumn<int>("estimation");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<int>("last");
        QTest::newRow("0 no signal") << 0 << 0 << 0 << 0 << false << "-" << "idle" << "dim" << 0;
        QTest::newRow("0 with error") << 0 << 0 << 0 << 0 << true << "E" << "alarm" << "dim" << 0;
        QTest::newRow("1 present") << 1 << 0 << 0 << 0 << false << "-" << "idle" << "dim" << 1;
        QTest::newRow("1 with error") << 1 << 0 << 0 << 0 << true << "E" << "alarm" << "dim" << 1;
        QTest::newRow("3 reference") << 1 << 0x03 << 0 << 0 << false << "+" << "ok" << "normal" << 3;
        QTest::newRow("5 qualifying") << 1 << 0 << 1 << 34500 << false << "345 s" << "progress" << "normal" << 5;
        QTest::newRow("5 countdown 99") << 1 << 0 << 1 << 99 << false << "0 s" << "progress" << "normal" << 5;
        QTest::newRow("11 back-up 1") << 1 << 0x15 << 0 << 0 << false << "BACKUP 1" << "ok" << "normal" << 11;
        QTest::newRow("13 back-up 3") << 1 << 0x35 << 0 << 0 << false << "BACKUP 3" << "ok" << "normal" << 13;
    }

    // The "last" column is checked twice: against the channel's remembered status and against the
    // state code in the sync state handed to the control window.
    void channelRowByCode()
    {
        QFETCH(int, detect);
        QFETCH(int, chanStatus);
        QFETCH(int, chanFlag);
        QFETCH(int, estimation);
        QFETCH(bool, error);
        feedChannel1(qint16(detect), quint16(chanStatus), qint16(chanFlag), quint16(estimation), error);
        QTEST(w.stat[0]->text(), "text");
        QTEST(paletteName(w.stat[0]->palette()), "palette");
        QTEST(labelPalette(w.fave[0]), "labels");
        QTEST(labelPalette(w.avar[0]), "labels");
        QTEST(m_state->channel(0).lastStatus, "last");
        QTEST(int(m_state->syncState().stat[0]), "last");
    }

    // Back-up 5 (0x55, code 15) reaches the sync state, yet the row keeps the text, colour and
    // remembered status of the code before it, here 3.
    void backupFiveKeepsTheRowAsItWas()
    {
        feedChannel1(1, 0x03, 0, 0, false);
        QCOMPARE(w.stat[0]->text(), QStringLiteral("+"));
        feedChannel1(1, 0x55, 0, 0, false); // back-up 5
        QCOMPARE(w.stat[0]->text(), QStringLiteral("+"));
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("ok"));
        QCOMPARE(m_state->channel(0).lastStatus, 3);
        QCOMPARE(int(m_state->syncState().stat[0]), 15);
    }

    // A detect word with only the high byte set greys the name and sets the error latch, without a
    // command-state record.
    void errorByteAloneGreysTheName()
    {
        DETECT d;
        d.detect[0] = 0x0100;
        m_state->takeDetect(d);
        QCOMPARE(paletteName(w.name[0]->palette()), QStringLiteral("idle"));
        QCOMPARE(m_state->channel(0).errorLatch, 1);
        // The state code still counts the channel as present; the mode flags
        // without an error bit clear the latch again.
        feedChannel1(0x0100, 0x03, 0, 0, false);
        QCOMPARE(int(m_state->syncState().stat[0]), 3);
        QCOMPARE(w.stat[0]->text(), QStringLiteral("+"));
        QCOMPARE(m_state->channel(0).errorLatch, 0);
        feedChannel1(0x0001, 0x03, 0, 0, false);
        // Once the detect word has its low byte set again, the name turns green.
        QCOMPARE(paletteName(w.name[0]->palette()), QStringLiteral("ok"));
    }

    // The column lists the arguments expected from the estimation signal, one per emission; a
    // non-zero estimation in hundredths of a second gives the seconds shown, 6000 giving "60 s".
    void overallStatus_data()
    {
        QTest::addColumn<int>("syncState");
        QTest::addColumn<int>("initEstimation");
        QTest::addColumn<int>("linkUp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("palette");
        // The estimation's start and end are told when they change.
        QTest::addColumn<QVariantList>("estimationSignals");
        QTest::newRow("estimating") << 1 << 6000 << 1 << "Initial signal estimation, 60 s" << "progress" << QVariantList{true};
        QTest::newRow("synchronised") << 1 << 0 << 1 << "Synchronization OK" << "ok" << QVariantList{};
        QTest::newRow("not synchronised") << 0 << 0 << 1 << "No synchronization!" << "alarm" << QVariantList{};
        QTest::newRow("link down") << 0 << 0 << 0 << "No connection" << "idle" << QVariantList{};
    }

    void overallStatus()
    {
        QFETCH(int, syncState);
        QFETCH(int, initEstimation);
        QFETCH(int, linkUp);
        QFETCH(QVariantList, estimationSignals);
        // The link state is set before the spies exist, so they count only what the record itself
        // triggers.
        m_state->takeLinkState(linkUp != 0);
        ADJ_CMD_STATE r;
        r.syncState = qint16(syncState);
        r.initEstimation = quint16(initEstimation);
        QSignalSpy estimation(m_state.get(), &DeviceState::initialEstimationChanged);
        QSignalSpy refreshed(m_state.get(), &DeviceState::cmdStateTaken);
        m_state->takeCmdState(r);
        QTEST(w.overall->text(), "text");
        QTEST(paletteName(w.overall->palette()), "palette");
        QCOMPARE(estimation.count(), estimationSignals.size());
        if (!estimationSignals.isEmpty())
            QCOMPARE(estimation.first().first(), estimationSignals.first());
        // The estimation flag is on exactly when the record's estimation value is non-zero.
        QCOMPARE(m_state->initialEstimation(), initEstimation != 0);
        // Each record taken emits cmdStateTaken once, whatever it holds.
        QCOMPARE(refreshed.count(), 1);
        // The same record again: the estimation start is announced only once.
        m_state->takeCmdState(r);
        QCOMPARE(estimation.count(), estimationSignals.size());
    }

    void derivedFieldsForTheControlWindow()
    {
        DETECT d;
        d.detect[0] = 1;
        d.detect[1] = 1;
        // Present with the high byte set; with the error bit for channel 3 in modeFlags and 0x06
        // (not in group, code 1), the cell shows "E".
        d.detect[2] = 0x0101;
        m_state->takeDetect(d);
        ADJ_CMD_STATE r;
        r.syncState = 1;
        r.chanStatus[0] = 0x03;  // in group, priority 1, reference
        r.chanStatus[1] = 0x15;  // priority 2, back-up 1
        r.chanStatus[2] = 0x06;  // not in group, priority 3
        r.modeFlags = 0x1140;    // switching, AVE on, error on channel 3
        m_state->takeCmdState(r);
        const SyncState s = m_state->syncState();
        QCOMPARE(s.detect[2], qint16(0x0101));
        // The switching mode shows as the character '2' in the sync state and as "SWITCHING mode"
        // on the mode label.
        QCOMPARE(s.mode, '2');
        QCOMPARE(s.sync, qint16(1));
        QCOMPARE(s.priority[0], quint8(1));
        QCOMPARE(s.priority[1], quint8(2));
        QCOMPARE(s.priority[2], quint8(3));
        QCOMPARE(s.stat[1], qint16(11));
        QCOMPARE(m_state->aveEnabled(), true);
        QCOMPARE(w.mode->text(), QStringLiteral("SWITCHING mode"));
        QCOMPARE(w.stat[2]->text(), QStringLiteral("E"));
    }

    // Offset and drift are shown with six significant digits and trailing zeros dropped, fave
    // values with four and avar values with three: 8.91234e-12 becomes "8.91e-12".
    void valuesAndSignals()
    {
        ADJ_STATE a;
        a.Offset = 1.2345678e-13f;
        a.Trend = -3e-17f;
        a.rfd[1] = -4.123456e-13f;
        VAR_STRUCT v;
        v.adev[3] = 8.91234e-12f;
        QSignalSpy current(m_state.get(), &DeviceState::outputChanged);
        m_state->takeAdjState(a);
        m_state->takeVarStruct(v);
        QCOMPARE(w.offset->text(), QStringLiteral("1.23457e-13"));
        QCOMPARE(w.drift->text(), QStringLiteral("-3e-17"));
        QCOMPARE(w.fave[1]->text(), QStringLiteral("-4.123e-13"));
        QCOMPARE(w.avar[3]->text(), QStringLiteral("8.91e-12"));
        // Over both records outputChanged fires once, its first argument being the offset.
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().at(0).toFloat(), 1.2345678e-13f);
    }

    // The delay is read as unsigned nanoseconds, and a reading above half a second has one second
    // taken off: 999999000 gives -1000 and 4000000000 gives 3000000000, while 500000000 stays.
    // With status[1] zero the label reads "UNAVAILABLE" whatever the delay.
    void onePpsLabel_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<QString>("text");
        QTest::newRow("unavailable") << 0 << qint64(123) << "UNAVAILABLE";
        QTest::newRow("small") << 1 << qint64(1500) << "1500";
        QTest::newRow("exactly half a second") << 1 << qint64(500000000) << "500000000";
        QTest::newRow("a microsecond less than a second") << 1 << qint64(999999000) << "-1000";
        QTest::newRow("above 2^31 read unsigned") << 1 << qint64(4000000000LL) << "3000000000";
    }

    void onePpsLabel()
    {
        QFETCH(int, available);
        QFETCH(qint64, delay);
        PpsReading pps;
        // Going through quint32 keeps the low 32 bits, so 4000000000 is stored as -294967296 and
        // must be read back unsigned to show as above.
        pps.delay = qint32(quint32(delay));
        pps.status[1] = qint16(available);
        m_state->takePps(pps);
        QTEST(w.offset1PPS->text(), "text");
    }

    // Without a connection nothing of the device stays on show: the roles,
    // countdowns and values go with the colours.
    void disconnected()
    {
        feedChannel1(1, 0x03, 0, 0, false);
        ADJ_STATE a;
        a.Offset = 1e-13f;
        a.rfd[0] = 2e-13f;
        m_state->takeAdjState(a);
        // A default record is enough to give the avar labels text, so the check after disconnect
        // proves it was cleared.
        m_state->takeVarStruct(VAR_STRUCT());
        PpsReading pps;
        // Marking 1PPS available gives the label text before the disconnect.
        pps.status[1] = 1;
        m_state->takePps(pps);
        QCOMPARE(w.stat[0]->text(), QStringLiteral("+"));
        QVERIFY(!w.mode->text().isEmpty());
        QVERIFY(!w.offset1PPS->text().isEmpty());
        m_state->takeDisconnected();
        QCOMPARE(w.stat[0]->text(), QStringLiteral("-"));
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("idle"));
        QCOMPARE(paletteName(w.name[0]->palette()), QStringLiteral("idle"));
        QCOMPARE(w.overall->text(), QStringLiteral("No connection"));
        QCOMPARE(paletteName(w.overall->palette()), QStringLiteral("idle"));
        QCOMPARE(labelPalette(w.fave[0]), QStringLiteral("dim"));
        for (QLabel *value : {w.fave[0], w.avar[0], w.offset, w.drift, w.mode, w.offset1PPS})
            QVERIFY2(value->text().isEmpty(), qPrintable(value->text()));
        // The remembered status is reset too, so a later record does not start from the reference
        // state.
        QCOMPARE(m_state->channel(0).lastStatus, 0);
    }

    // From the first unanswered read every cell is grey and the overall
    // status no longer says the device is fine; each record brings its own
    // cells back.
    void staleUntilTheRecordsArriveAgain()
    {
        feedChannel1(1, 0x03, 0, 0, false);
        ADJ_STATE a;
        a.Offset = 1e-13f;
        m_state->takeAdjState(a);
        QCOMPARE(w.overall->text(), QStringLiteral("Synchronization OK"));

        QSignalSpy stale(m_state.get(), &DeviceState::staleChanged);
        // A second failed read while already stale emits no further staleChanged.
        m_state->takeStatusReadFailed();
        m_state->takeStatusReadFailed();
        QCOMPARE(stale.count(), 1); // told once
        QVERIFY(m_state->isStale());
        QCOMPARE(paletteName(w.overall->palette()), QStringLiteral("idle"));
        QCOMPARE(w.overall->text(), QStringLiteral("No reply from the device"));
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("idle"));
        QCOMPARE(paletteName(w.name[0]->palette()), QStringLiteral("idle"));
        QCOMPARE(w.stat[0]->text(), QStringLiteral("+")); // what was last known, greyed
        for (QLabel *value : {w.fave[0], w.avar[0], w.offset, w.drift, w.offset1PPS})
            QCOMPARE(labelPalette(value), QStringLiteral("dim"));

        // Re-feeding the last detect record ends the stale spell and restores the names, but each
        // status cell waits for its own command-state record.
        m_state->takeDetect(m_state->detect());
        QVERIFY(!m_state->isStale());
        QCOMPARE(paletteName(w.name[0]->palette()), QStringLiteral("ok"));
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("idle")); // its record is still to come
        m_state->takeCmdState(m_state->cmdState());
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("ok"));
        QCOMPARE(w.overall->text(), QStringLiteral("Synchronization OK"));
        QCOMPARE(paletteName(w.overall->palette()), QStringLiteral("ok"));
        QCOMPARE(labelPalette(w.fave[0]), QStringLiteral("normal"));
        // The offset label comes back only with its own adjustment record.
        m_state->takeAdjState(m_state->adjState());
        QCOMPARE(labelPalette(w.offset), QStringLiteral("normal"));
        // After recovery the next failure starts a new stale spell and is signalled again.
        m_state->takeStatusReadFailed();
        QCOMPARE(stale.count(), 2); // a new silence is told again
    }

    // A channel without signal whose error latch is set gets its red "E"
    // back after a stale spell, though the text did not change.
    void errorCellRecoversItsColourAfterStale()
    {
        feedChannel1(0, 0, 0, 0, true);
        QCOMPARE(w.stat[0]->text(), QStringLiteral("E"));
        m_state->takeStatusReadFailed();
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("idle"));
        // Re-feeding the same record must repaint the cell's colour even though its "E" text is
        // unchanged.
        m_state->takeCmdState(m_state->cmdState());
        QCOMPARE(paletteName(w.stat[0]->palette()), QStringLiteral("alarm"));
    }
};

// QTEST_MAIN supplies main() and the application object the widgets need; the moc include is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStatusDisplay)
#include "tst_statusdisplay.moc"
