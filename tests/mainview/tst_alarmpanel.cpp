// The alarm panel and the count of unacknowledged alarms over a real
// AlarmMonitor: raised alarms listed newest first with their time, severity,
// channel and value; a row's button acknowledges that alarm alone, which
// stays listed, marked, until it clears; "Acknowledge all" and the count in
// the menu bar follow.

#include "alarmindicator.h"
#include "alarmmonitor.h"
#include "alarmpanel.h"
#include "clock.h"
#include "devicestate.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

class FixedClock : public Clock
{
public:
    QDateTime utc = QDateTime(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC);
    QDateTime currentUtc() const override { return utc; }
    QDateTime currentLocal() const override { return utc.toLocalTime(); }
};

} // namespace

class TestAlarmPanel : public QObject
{
    Q_OBJECT

    static AlarmSettings settings()
    {
        AlarmSettings s;
        for (AlarmRuleSettings &rule : s.rules) {
            rule.holdOff = 0;
            rule.clearDelay = 0;
        }
        return s;
    }

    static QString cell(QTableWidget *table, int row, int column)
    {
        QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    }

    static QPushButton *rowButton(QTableWidget *table, int row)
    {
        return qobject_cast<QPushButton *>(table->cellWidget(row, AlarmPanel::AcknowledgeColumn));
    }

private slots:
    void acknowledgedAlarmsStayListedUntilTheyClear()
    {
        DeviceState state;
        FixedClock clock;
        AlarmMonitor monitor(settings(), state, clock);
        monitor.start();
        AlarmPanel panel(monitor, nullptr);
        AlarmIndicator indicator(monitor);
        QTableWidget *table = panel.table();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(indicator.text(), QStringLiteral("Alarms: 0"));
        QVERIFY(!panel.acknowledgeAllButton()->isEnabled());

        monitor.takeFileFailing(AlarmRule::MessageLogWrite, true);
        clock.utc = clock.utc.addSecs(5);
        monitor.takeJournalFinished(false, 12);  // records missing
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(indicator.text(), QStringLiteral("Alarms: 2"));
        // Newest first: the journal's warning, with the records missing.
        QCOMPARE(cell(table, 0, AlarmPanel::SeverityColumn), QStringLiteral("Warning"));
        QCOMPARE(cell(table, 0, AlarmPanel::AlarmColumn), QStringLiteral("Journal download failed"));
        QCOMPARE(cell(table, 0, AlarmPanel::ValueColumn), QStringLiteral("12 missing"));
        QCOMPARE(cell(table, 0, AlarmPanel::RaisedColumn),
                 clock.utc.toLocalTime().toString(QStringLiteral("dd.MM.yy hh:mm:ss")));
        QCOMPARE(cell(table, 1, AlarmPanel::SeverityColumn), QStringLiteral("Alarm"));
        QCOMPARE(cell(table, 1, AlarmPanel::AlarmColumn), QStringLiteral("Message log not written"));
        QCOMPARE(cell(table, 1, AlarmPanel::StateColumn), QStringLiteral("Not acknowledged"));

        // The row's button acknowledges that alarm alone; it stays listed.
        QVERIFY(rowButton(table, 1));
        rowButton(table, 1)->click();
        QTRY_COMPARE(monitor.unacknowledgedCount(), 1);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(cell(table, 1, AlarmPanel::StateColumn), QStringLiteral("Acknowledged"));
        QVERIFY(!rowButton(table, 1)->isEnabled());
        QVERIFY(rowButton(table, 0)->isEnabled());
        QCOMPARE(indicator.text(), QStringLiteral("Alarms: 1"));

        panel.acknowledgeAllButton()->click();
        QCOMPARE(monitor.unacknowledgedCount(), 0);
        QCOMPARE(indicator.text(), QStringLiteral("Alarms: 0"));
        QVERIFY(!panel.acknowledgeAllButton()->isEnabled());
        // The journal's alarm clears when acknowledged (it is an event); the
        // log's stays until the log is written again.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(cell(table, 0, AlarmPanel::AlarmColumn), QStringLiteral("Message log not written"));

        monitor.takeFileFailing(AlarmRule::MessageLogWrite, false);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(indicator.text(), QStringLiteral("Alarms: 0"));
    }
};

int main(int argc, char *argv[])
{
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    TestAlarmPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_alarmpanel.moc"
