// The mode and synchronisation page, driven through its controls as the
// operator uses them.

#include "commands.h"
#include "controltesthelpers.h"
#include "modepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The device as the status records tell it.
struct DeviceView {
    // The defaults describe a device in switching mode ('2'; apply() maps '1' to averaging), with
    // synchronisation on, every channel detected, channel 1 carrying the reference value 3 and
    // priorities 1 to 4. openWith(DeviceView()) and most tests rely on exactly these values.
    char mode = '2';
    qint16 sync = 1;
    QVector<int> detect = {1, 1, 1, 1};
    QVector<int> stat = {3, 11, 12, 13};
    QVector<int> priority = {1, 2, 3, 4};
};

// One request sent; command 0 marks the page's one-second wait.
struct Sent {
    // This is the request's own command number, or kWait for the marker that the replaced delay
    // inserts.
    int command;
    DeviceRequest request;
};

// This marker lets an expected command list place the one-second pause among the real commands,
// for example {14, kWait, 15}: the mode request is sent, then the wait, then the group request.
constexpr int kWait = 0;

} // namespace

class TestSynchrCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    // This is a raw pointer, deleted in cleanup(); init() builds a new page for every test
    // function.
    ModePage *m_page = nullptr;
    // Every submitted request and every wait marker is stored here in the order it happened, so
    // commands() and sentCommand() can check both order and content.
    QVector<Sent> m_sent;
    // These are the delays the page asked for, in milliseconds; one OK is expected to ask for
    // exactly one 1000 ms pause.
    QVector<int> m_pauses;

    // qFatal stops the whole run at once when an object name is missing, so a renamed widget shows
    // up as a clear failure instead of a null dereference.
    template <typename T>
    T *child(const QString &name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Channel indices here are 0-based while the object names are 1-based: master(0) finds
    // "chan1_master_rBtn".
    QRadioButton *master(int i) const { return child<QRadioButton>(QStringLiteral("chan%1_master_rBtn").arg(i + 1)); }
    QComboBox *priority(int i) const { return child<QComboBox>(QStringLiteral("chan%1_prior_cBox").arg(i + 1)); }
    QCheckBox *inGroup(int i) const { return child<QCheckBox>(QStringLiteral("chan%1_inGroup_chBox").arg(i + 1)); }
    QRadioButton *switching() const { return child<QRadioButton>("mode_RESERVE_rBtn"); }
    QRadioButton *averaging() const { return child<QRadioButton>("mode_SUMM_rBtn"); }
    QCheckBox *syncBox() const { return child<QCheckBox>("synchr_IsOn_chBox"); }
    // OK lives inside the QDialogButtonBox, but Cancel is a separate push button with its own
    // name.
    QPushButton *okButton() const { return child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok); }
    QPushButton *cancelButton() const { return child<QPushButton>("cancel_pBtn"); }

    QVector<int> commands() const
    {
        QVector<int> numbers;
        for (const Sent &sent : m_sent)
            numbers << sent.command;
        return numbers;
    }
    // This returns the first request with that number, so a second request with the same number
    // would go unchecked. qFatal does not return, so the end of the function is never reached.
    const Sent &sentCommand(int command) const
    {
        for (const Sent &sent : m_sent) {
            if (sent.command == command)
                return sent;
        }
        qFatal("command %d was not sent", command);
    }

    // The status records arrive: the model derives the device state and the
    // page refreshes from it.
    void deviceReports(const DeviceView &view)
    {
        // reportDevice fills the bench's shared state, and the page is expected to refresh itself
        // from it without any direct call on the page.
        reportDevice(m_bench->state, view.mode, view.sync, view.detect, view.stat, view.priority);
    }

    // The page as the control window shows it from the menu.
    void openWith(const DeviceView &state)
    {
        // The device is reported before the page is shown. The page is then hidden and shown
        // through myShow, so it opens from the device state as it would from the menu. A failing
        // QVERIFY here only leaves this helper.
        deviceReports(state);
        m_page->hide();
        m_page->myShow();
        QVERIFY(m_page->isVisible());
    }

    static void choosePriority(QComboBox *box, int value)
    {
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices. The
        // signal is therefore emitted by hand so the page reacts as it would to the operator.
        // Priority 1 maps to index 0.
        box->setCurrentIndex(value - 1);
        emit box->activated(value - 1);
    }

private slots:
    // Each test function starts with a fresh bench, page and set of records, so no test sees
    // another's requests or pauses.
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        m_sent.clear();
        m_pauses.clear();
        PageContext context = m_bench->context();
        // Requests are captured instead of sent; the command number is stored beside the request
        // so the order can be compared as plain integers.
        context.commands.submit = [this](const DeviceRequest &r) { m_sent.append({int(r.command), r}); };
        m_page = new ModePage(context);
        // The second after the mode command, marked and passed at once.
        m_page->setDelay([this](int ms, std::function<void()> then) {
            m_pauses << ms;
            m_sent.append({kWait, DeviceRequest()});
            then();
        });
    }
    void cleanup()
    {
        // The page is deleted here, while the bench is replaced by the next init().
        delete m_page;
        m_page = nullptr;
    }

    // No status record has arrived yet, so every control shows the page's own defaults: averaging
    // is selected, priorities read 1 to 4, and the master and priority controls are disabled.
    void formAtCreation()
    {
        QCOMPARE(m_page->size(), QSize(585, 415));
        QVERIFY(averaging()->isChecked());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(priority(i)->currentText(), QString::number(i + 1));
            QVERIFY(!priority(i)->isEnabled());
            QVERIFY(!master(i)->isEnabled());
            QVERIFY(!inGroup(i)->isChecked());
            QCOMPARE(child<QLabel>(QStringLiteral("chan%1_label").arg(i + 1))->text(),
                     QStringLiteral("Channel %1").arg(i + 1));
        }
        QCOMPARE(switching()->text(), QStringLiteral("SWITCHING mode"));
        QCOMPARE(averaging()->text(), QStringLiteral("AVERAGING mode"));
        QCOMPARE(syncBox()->text(), QStringLiteral("Synchronization is ON"));
        QVERIFY(!syncBox()->isChecked());
        QVERIFY(m_page->refreshAllowed());
    }

    void refreshShowsTheDevice()
    {
        DeviceView state;
        state.mode = '2';
        state.sync = 1;
        state.detect = {1, 1, 0, 1};
        // No channel has stat 3, and channel 2 has 5, so master(1) is expected to be checked.
        // Membership in the group follows the stats, which are 11 and 5 in and 0 and 1 out, as the
        // check below shows.
        state.stat = {11, 5, 0, 1};
        state.priority = {4, 3, 2, 1};
        deviceReports(state);
        QVERIFY(switching()->isChecked());
        QVERIFY(syncBox()->isChecked());
        // No reference (3): the first qualifying channel (5) stands for it.
        QVERIFY(master(1)->isChecked());
        QVERIFY(!master(0)->isChecked() && !master(2)->isChecked() && !master(3)->isChecked());
        QCOMPARE(QVector<bool>({inGroup(0)->isChecked(), inGroup(1)->isChecked(), inGroup(2)->isChecked(),
                                inGroup(3)->isChecked()}),
                 QVector<bool>({true, true, false, false}));
        // Channel 3 reports detect 0, so both its membership box and its master button are
        // disabled. Channel 4 stays editable although it is out of the group.
        QVERIFY(!inGroup(2)->isEnabled() && inGroup(3)->isEnabled());
        QVERIFY(master(0)->isEnabled() && !master(2)->isEnabled());
        // The reported priorities {4, 3, 2, 1} appear in reverse on the combos.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(priority(i)->currentText(), QString::number(4 - i));

        // The reference moves, the mode changes: the controls follow.
        state.mode = '1';
        state.sync = 0;
        // Channel 1 now carries 3 and becomes master. Averaging mode ('1') disables every master
        // button and priority combo.
        state.stat = {3, 11, 0, 1};
        deviceReports(state);
        QVERIFY(averaging()->isChecked());
        QVERIFY(!syncBox()->isChecked());
        QVERIFY(master(0)->isChecked() && !master(1)->isChecked());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!master(i)->isEnabled() && !priority(i)->isEnabled());
    }

    // An operator's choice in progress is not overwritten by the next status
    // record; OK and Cancel hand the controls back to the device state.
    void refreshWaitsForTheOperator()
    {
        DeviceView state;
        openWith(state);
        // A master click is an operator choice in progress, so the next record must leave it
        // alone.
        master(1)->click();
        QVERIFY(!m_page->refreshAllowed());
        deviceReports(state);
        QVERIFY(master(1)->isChecked());

        // Cancel releases the hold and puts back the device's master, channel 1.
        cancelButton()->click();
        QVERIFY(m_page->refreshAllowed());
        QVERIFY(master(0)->isChecked() && !master(1)->isChecked());

        // Ticking the synchronisation box alone does not hold the refresh.
        syncBox()->click();
        QVERIFY(!syncBox()->isChecked());
        deviceReports(state);
        QVERIFY(syncBox()->isChecked());
    }

    void menuShowStartsFromTheDevice()
    {
        DeviceView state;
        openWith(state);
        // Mode, master and priority are all changed. A second myShow on the visible page is
        // expected to drop all three and release the hold.
        averaging()->click();
        master(2)->click();
        choosePriority(priority(3), 1);
        m_page->myShow();
        QVERIFY(switching()->isChecked());
        QVERIFY(master(0)->isChecked() && !master(2)->isChecked());
        QCOMPARE(priority(3)->currentText(), QStringLiteral("4"));
        QVERIFY(m_page->refreshAllowed());
    }

    // Each row names one operator control. The test checks that touching that control alone is
    // enough to hold the refresh.
    void operatorActionsHoldTheRefresh_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("mode") << "mode";
        QTest::newRow("master") << "master";
        QTest::newRow("priority") << "priority";
        QTest::newRow("membership") << "membership";
    }
    void operatorActionsHoldTheRefresh()
    {
        QFETCH(QString, action);
        DeviceView state;
        openWith(state);
        if (action == QLatin1String("mode"))
            averaging()->click();
        else if (action == QLatin1String("master"))
            master(2)->click();
        else if (action == QLatin1String("priority"))
            choosePriority(priority(3), 1);
        else
            inGroup(1)->click();
        QVERIFY(!m_page->refreshAllowed());
        // The same four controls are sampled before and after a record, so whichever one the row
        // touched must keep the operator's value. currentIndex 0 means priority 1.
        const QVector<bool> before = {averaging()->isChecked(), master(2)->isChecked(),
                                      priority(3)->currentIndex() == 0, inGroup(1)->isChecked()};
        deviceReports(state);
        const QVector<bool> after = {averaging()->isChecked(), master(2)->isChecked(),
                                     priority(3)->currentIndex() == 0, inGroup(1)->isChecked()};
        QCOMPARE(after, before);
        // A hidden page is always refreshed.
        m_page->hide();
        deviceReports(state);
        QVERIFY(switching()->isChecked() && master(0)->isChecked() && inGroup(1)->isChecked());
        QCOMPARE(priority(3)->currentText(), QStringLiteral("4"));
    }

    // Each row gives the device state, the operator's actions and the expected command numbers. By
    // the checks in apply(), 14 carries the mode, 16 the master channel, 15 the group, 26 the
    // priorities and 1 the synchronisation switch. The rows show that the mode goes before the
    // wait, that the master goes right after it, that the group always follows, that priorities go
    // only in switching, and that the switch goes last and only when the box was clicked.
    void apply_data()
    {
        QTest::addColumn<char>("deviceMode");
        QTest::addColumn<int>("deviceSync");
        QTest::addColumn<QVector<int>>("devicePriorities");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QVector<int>>("expected");
        const QVector<int> same = {2, 2, 2, 2};
        const QVector<int> plain = {1, 2, 3, 4};
        QTest::newRow("averaging, equal priorities") << '1' << 1 << same << "" << QVector<int>{kWait, 15};
        // Averaging disables the priority combos, so the repeated value is set directly and the
        // uniqueness check must not refuse it.
        QTest::newRow("averaging, operator repeats priorities")
            << '1' << 1 << plain << "prio:2=1" << QVector<int>{kWait, 15};
        QTest::newRow("to averaging, equal priorities") << '2' << 1 << same << "averaging"
                                                        << QVector<int>{14, kWait, 15};
        QTest::newRow("averaging, synchronisation on") << '1' << 0 << same << "sync"
                                                       << QVector<int>{kWait, 15, 1};
        QTest::newRow("averaging, synchronisation off") << '1' << 1 << same << "sync"
                                                        << QVector<int>{kWait, 15, 1};
        QTest::newRow("averaging to switching, same reference")
            << '1' << 1 << plain << "switching" << QVector<int>{14, kWait, 15, 26};
        QTest::newRow("averaging to switching, new master")
            << '1' << 1 << plain << "switching master:2" << QVector<int>{14, kWait, 16, 15, 26};
        QTest::newRow("switching, nothing changed") << '2' << 1 << plain << "" << QVector<int>{kWait, 15, 26};
        QTest::newRow("switching, new master") << '2' << 1 << plain << "master:3" << QVector<int>{kWait, 16, 15, 26};
        // Swapping the priorities of channels 1 and 2 keeps them unique, so all commands go out,
        // and unticking the box adds the switch command.
        QTest::newRow("switching, new priorities, sync off")
            << '2' << 1 << plain << "prio:1=2 prio:2=1 sync" << QVector<int>{kWait, 15, 26, 1};
    }
    void apply()
    {
        QFETCH(char, deviceMode);
        QFETCH(int, deviceSync);
        QFETCH(QVector<int>, devicePriorities);
        QFETCH(QString, actions);
        QFETCH(QVector<int>, expected);

        DeviceView state;
        state.mode = deviceMode;
        state.sync = qint16(deviceSync);
        // Channel 1 carries the reference value, so the master stays channel 1 unless a "master:"
        // action changes wantedMaster.
        state.stat = {3, 11, 12, 13};
        state.priority = devicePriorities;
        openWith(state);

        int wantedMaster = 0;
        QVector<int> wantedPriorities = devicePriorities;
        // The actions are space-separated words. "master:N" uses a 1-based channel. In "prio:C=V"
        // the channel is the single character at index 5 and the value starts at index 7, so
        // "prio:2=1" sets channel index 1 to priority 1.
        for (const QString &action : actions.split(' ', Qt::SkipEmptyParts)) {
            if (action == QLatin1String("averaging")) {
                averaging()->click();
            } else if (action == QLatin1String("switching")) {
                switching()->click();
            } else if (action == QLatin1String("sync")) {
                syncBox()->click();
            } else if (action.startsWith(QLatin1String("master:"))) {
                wantedMaster = action.mid(7).toInt() - 1;
                master(wantedMaster)->click();
            } else if (action.startsWith(QLatin1String("prio:"))) {
                const int channel = action.mid(5, 1).toInt() - 1;
                const int value = action.mid(7).toInt();
                // A disabled combo, as in averaging, cannot be chosen by the operator, so its
                // index is set without the activated signal.
                if (priority(channel)->isEnabled())
                    choosePriority(priority(channel), value);
                else
                    priority(channel)->setCurrentIndex(value - 1);
                wantedPriorities[channel] = value;
            }
        }
        // The box state is read before OK, because OK may refresh the controls afterwards.
        const bool wantSync = syncBox()->isChecked();

        // Catching message boxes keeps them from blocking. An empty catch proves OK accepted the
        // input.
        MessageBoxCatcher boxes;
        okButton()->click();
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(commands(), expected);
        QCOMPARE(m_pauses, QVector<int>{1000});
        QVERIFY(m_page->refreshAllowed());

        // The mode expected in the mode request is read from the radio buttons after OK: '2' means
        // switching.
        const char newMode = switching()->isChecked() ? '2' : '1';
        if (expected.contains(14))
            QCOMPARE(sentCommand(14).request.get<request::Mode>().mode, newMode);
        if (expected.contains(16))
            QCOMPARE(sentCommand(16).request.get<request::Channel>().channel, wantedMaster + 1);
        // Every channel is detected and has a non-zero stat here, so the group request must
        // include all four.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sentCommand(15).request.get<request::Group>().inGroup[std::size_t(i)], true);
        if (expected.contains(26)) {
            for (int i = 0; i < 4; ++i)
                QCOMPARE(int(sentCommand(26).request.get<request::Priorities>().priority[std::size_t(i)]),
                         wantedPriorities[i]);
        }
        if (expected.contains(1))
            QCOMPARE(sentCommand(1).request.get<request::Switch>().on, wantSync);
    }

    // Channels 1 and 2 both get priority 1 in switching mode. OK must show one single-button box
    // and send nothing, including the mode request and the wait.
    void switchingWithRepeatedPrioritiesSendsNothing()
    {
        DeviceView state;
        openWith(state);
        choosePriority(priority(1), 1);
        MessageBoxCatcher boxes;
        okButton()->click();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("RurodovTarvo"));
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("Priority values must be unique!"));
        QCOMPARE(boxes.boxes[0].buttonCount, 1);
        QVERIFY(m_sent.isEmpty());
        // The operator's values stay for correction.
        QCOMPARE(priority(0)->currentText(), QStringLiteral("1"));
        QCOMPARE(priority(1)->currentText(), QStringLiteral("1"));
        QVERIFY(m_page->refreshAllowed());
    }

    void channelWithoutSignalCannotBeMaster()
    {
        DeviceView state;
        state.mode = '1';
        // Channel 4 has neither detection nor stat, so it must stay out of the group and be barred
        // as master even after switching mode.
        state.detect = {1, 1, 1, 0};
        state.stat = {3, 11, 12, 0};
        openWith(state);
        QVERIFY(!inGroup(3)->isChecked());
        QVERIFY(!inGroup(3)->isEnabled());
        switching()->click();
        QVERIFY(master(0)->isEnabled() && master(2)->isEnabled());
        QVERIFY(!master(3)->isEnabled());

        // Even a stale choice of that channel is not sent.
        master(3)->setChecked(true);
        okButton()->click();
        QVERIFY(!commands().contains(16));
        QCOMPARE(sentCommand(15).request.get<request::Group>().inGroup[3], false);
    }

    void initialEstimationLocksTheGrid()
    {
        DeviceView state;
        openWith(state);
        // While the initial estimation runs, the mode and channel grid is locked, but
        // synchronisation, OK and Cancel stay usable.
        m_page->initSignalEstIsON_slot(true);
        QList<QWidget *> grid = {switching(), averaging()};
        for (int i = 0; i < 4; ++i)
            grid << master(i) << priority(i) << inGroup(i);
        for (QWidget *widget : grid)
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        QVERIFY(syncBox()->isEnabled());
        QVERIFY(okButton()->isEnabled());
        QVERIFY(cancelButton()->isEnabled());

        m_page->initSignalEstIsON_slot(false);
        QVERIFY(switching()->isEnabled() && averaging()->isEnabled() && master(0)->isEnabled());
    }

    // The device starts in averaging with synchronisation on. Unticking it sends the wait, the
    // group request and then the switch request with on set to false.
    void uncheckingSynchronisationSendsMembershipThenSync()
    {
        DeviceView state;
        state.mode = '1';
        state.sync = 1;
        openWith(state);
        QVERIFY(syncBox()->isChecked());
        syncBox()->click();
        okButton()->click();
        QCOMPARE(commands(), (QVector<int>{kWait, COMMAND_SET_CHAN_STAT, COMMAND_SET_SYNC_STATUS}));
        QCOMPARE(sentCommand(COMMAND_SET_SYNC_STATUS).request.get<request::Switch>().on, false);
    }

    // Before the first command-state record the controls show defaults, not
    // the device; with the link down nothing can be sent: OK says so.
    void okRefused_data()
    {
        // In one row, no record has arrived while the link is up; in the other, a record has
        // arrived but the link is down. Each row expects its own message and no requests.
        QTest::addColumn<bool>("recordArrived");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("message");
        QTest::newRow("no record yet") << false << true
                                       << "The device's values have not been read yet: nothing was sent.";
        QTest::newRow("link down") << true << false << "No connection to the device: nothing was sent.";
    }
    void okRefused()
    {
        QFETCH(bool, recordArrived);
        QFETCH(bool, linkUp);
        QFETCH(QString, message);
        m_bench->linkUp = linkUp;
        // Without a record the page is only shown, so its controls hold defaults rather than
        // device values.
        if (recordArrived)
            openWith(DeviceView());
        else
            m_page->myShow();
        switching()->click();
        MessageBoxCatcher boxes;
        okButton()->click();
        QVERIFY(m_sent.isEmpty());
        QCOMPARE(boxes.texts(), QStringList{message});
    }

    // OK leaves the window free: the mode command goes at once, the rest a
    // second later from the event loop, in order.
    void okDoesNotHoldTheWindow()
    {
        PageBench bench;
        QList<int> sent;
        QElapsedTimer clock;
        qint64 modeSentAt = -1, restSentAt = -1;
        PageContext context = bench.context();
        // Both the group and the priority requests write restSentAt, so it ends up holding the
        // time of the last request sent after the pause.
        context.commands.submit = [&](const DeviceRequest &r) {
            sent << r.command;
            (r.command == COMMAND_SET_MODE ? modeSentAt : restSentAt) = clock.elapsed();
        };
        ModePage page(context);
        reportDevice(bench.state, '1', 1, {1, 1, 1, 1}, {3, 12, 13, 14}, {1, 2, 3, 4});
        page.show();
        page.findChild<QRadioButton *>("mode_RESERVE_rBtn")->click();
        clock.start();
        page.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // Right after OK returns, only the mode request has gone out. QTRY_COMPARE then keeps the
        // event loop running until the others arrive.
        QCOMPARE(sent, QList<int>{COMMAND_SET_MODE});
        QTRY_COMPARE(sent, (QList<int>{COMMAND_SET_MODE, COMMAND_SET_CHAN_STAT, COMMAND_SET_PRIORITIES}));
        QVERIFY2(restSentAt - modeSentAt >= 1000, qPrintable(QString::number(restSentAt - modeSentAt)));
    }

    void cancelRestoresTheDeviceState()
    {
        DeviceView state;
        state.mode = '2';
        state.sync = 0;
        openWith(state);
        // Four controls are changed and a record arrives while they are held. Cancel must then
        // show the reported switching state, which has channel 1 as master, channel 2 in the
        // group, synchronisation off and the priority combos enabled, without sending anything.
        averaging()->click();
        master(2)->click();
        inGroup(1)->click();
        syncBox()->click();
        deviceReports(state);  // held: the operator is busy
        cancelButton()->click();
        QVERIFY(switching()->isChecked());
        QVERIFY(master(0)->isChecked() && !master(2)->isChecked());
        QVERIFY(inGroup(1)->isChecked());
        QVERIFY(!syncBox()->isChecked());
        QVERIFY(priority(0)->isEnabled());
        QVERIFY(m_sent.isEmpty());
    }
};

QTEST_MAIN(TestSynchrCommand)
#include "tst_modepage.moc"
