// The qualification interval page.

#include "commands.h"
#include "controltesthelpers.h"
#include "qualificationpage.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestQualIntervalCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    QualificationPage *m_page = nullptr;

    // The intervals of each command 11, in order.
    QList<QVector<int>> sent() const
    {
        QList<QVector<int>> all;
        for (const DeviceRequest &r : m_bench->sent) {
            if (r.command != COMMAND_SET_QUAL_INTERVALS)
                qFatal("command %d sent", int(r.command));
            const auto seconds = r.get<request::Intervals>().seconds;
            all << QVector<int>{seconds[0], seconds[1], seconds[2], seconds[3]};
        }
        return all;
    }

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
        m_bench = std::make_unique<PageBench>();
        m_page = new QualificationPage(m_bench->context());
    }
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
        m_bench.reset();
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
        const QList<QVector<int>> requests = this->sent();
        QCOMPARE(requests, QList<QVector<int>>{sent});
        for (int value : requests.first())
            QVERIFY(value >= 600 && value <= 32767);
    }

    void cancelRestoresTheLastSent()
    {
        enter({1000, 2000, 3000, 4000});
        pressCancel();
        QCOMPARE(shown(), (QVector<int>{600, 600, 600, 600}));
        QVERIFY(sent().isEmpty());

        enter({1000, 2000, 3000, 4000});
        pressOk();
        enter({5000, 6000, 7000, 8000});
        pressCancel();
        QCOMPARE(shown(), (QVector<int>{1000, 2000, 3000, 4000}));
    }
};

QTEST_MAIN(TestQualIntervalCommand)
#include "tst_qualificationpage.moc"
