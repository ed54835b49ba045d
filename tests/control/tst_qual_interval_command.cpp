// The qualification interval page.

#include "commands.h"
#include "qual_interval_command.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestQualIntervalCommand : public QObject
{
    Q_OBJECT

    qint16 m_intervals[4] = {600, 600, 600, 600};
    QUAL_INTERVAL_command *m_page = nullptr;
    QList<QVector<int>> m_sent;  // the intervals at each command 11

    QSpinBox *box(int channel) const
    {
        return m_page->findChild<QSpinBox *>(QStringLiteral("qualInt_chan%1_sBox").arg(channel));
    }
    QVector<int> shown() const { return {box(1)->value(), box(2)->value(), box(3)->value(), box(4)->value()}; }
    void enter(const QVector<int> &values)
    {
        for (int i = 0; i < 4; ++i) {
            box(i + 1)->findChild<QLineEdit *>()->setText(QString::number(values[i]));
            box(i + 1)->interpretText();
        }
    }
    void pressOk()
    {
        m_page->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    void pressCancel() { m_page->findChild<QPushButton *>("cancel_pBtn")->click(); }

private slots:
    void init()
    {
        std::fill(std::begin(m_intervals), std::end(m_intervals), qint16(600));
        m_sent.clear();
        m_page = new QUAL_INTERVAL_command(m_intervals);
        connect(m_page, &QUAL_INTERVAL_command::sendCommand, this, [this](int number) {
            QCOMPARE(number, int(COMMAND_SET_QUAL_INTERVALS));
            m_sent << QVector<int>{m_intervals[0], m_intervals[1], m_intervals[2], m_intervals[3]};
        });
    }
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
    }

    void formAtCreation()
    {
        QCOMPARE(m_page->size(), QSize(585, 415));
        for (int channel = 1; channel <= 4; ++channel) {
            QCOMPARE(box(channel)->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QCOMPARE(box(channel)->minimum(), 600);
            QCOMPARE(box(channel)->maximum(), 32767);
        }
        QCOMPARE(shown(), (QVector<int>{600, 600, 600, 600}));
    }

    void storedIntervalsShownAtCreation()
    {
        qint16 stored[4] = {700, 800, 900, 32767};
        QUAL_INTERVAL_command page(stored);
        for (int channel = 1; channel <= 4; ++channel)
            QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("qualInt_chan%1_sBox").arg(channel))->value(),
                     int(stored[channel - 1]));
    }

    void send_data()
    {
        QTest::addColumn<QVector<int>>("typed");
        QTest::addColumn<QVector<int>>("sent");
        QTest::newRow("in range") << QVector<int>{601, 1200, 3600, 7200} << QVector<int>{601, 1200, 3600, 7200};
        QTest::newRow("largest") << QVector<int>{32767, 600, 600, 600} << QVector<int>{32767, 600, 600, 600};
        // Beyond the 16-bit field: the box keeps its last good value.
        QTest::newRow("beyond 32767") << QVector<int>{32768, 86400, 40000, 700}
                                      << QVector<int>{600, 600, 600, 700};
        QTest::newRow("below 600") << QVector<int>{599, 600, 600, 600} << QVector<int>{600, 600, 600, 600};
    }
    void send()
    {
        QFETCH(QVector<int>, typed);
        QFETCH(QVector<int>, sent);
        enter(typed);
        pressOk();
        QCOMPARE(m_sent, QList<QVector<int>>{sent});
        for (int value : m_sent.first())
            QVERIFY(value >= 600 && value <= 32767);
    }

    void cancelRestoresTheLastSent()
    {
        enter({1000, 2000, 3000, 4000});
        pressCancel();
        QCOMPARE(shown(), (QVector<int>{600, 600, 600, 600}));
        QVERIFY(m_sent.isEmpty());

        enter({1000, 2000, 3000, 4000});
        pressOk();
        enter({5000, 6000, 7000, 8000});
        pressCancel();
        QCOMPARE(shown(), (QVector<int>{1000, 2000, 3000, 4000}));
    }
};

QTEST_MAIN(TestQualIntervalCommand)
#include "tst_qual_interval_command.moc"
