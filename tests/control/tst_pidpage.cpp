// The PID factors page.

#include "commands.h"
#include "controltesthelpers.h"
#include "pidpage.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestPidCoefCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    PidPage *m_page = nullptr;

    // Each command sent with the factors it carries (none for a read).
    QList<QPair<int, QVector<float>>> sent() const
    {
        QList<QPair<int, QVector<float>>> all;
        for (const DeviceRequest &r : m_bench->sent) {
            const request::Pid pid = r.get<request::Pid>();
            all.append({int(r.command), r.command == COMMAND_SET_PID ? QVector<float>{pid.p, pid.i, pid.d}
                                                                      : QVector<float>{}});
        }
        return all;
    }
    // Command 22 answered with these factors.
    void deviceFactors(float p, float i, float d)
    {
        RegulatorReading regulator;
        regulator.p = p;
        regulator.i = i;
        regulator.d = d;
        m_bench->state.takeRegulator(regulator);
    }

    QDoubleSpinBox *box(const char *name) const { return m_page->findChild<QDoubleSpinBox *>(name); }
    QList<QDoubleSpinBox *> boxes() const
    {
        return {box("proportion_new_dSpinBox"), box("integral_new_dSpinBox"), box("diff_new_dSpinBox")};
    }
    void enter(double p, double i, double d)
    {
        const double values[3] = {p, i, d};
        for (int k = 0; k < 3; ++k) {
            boxes()[k]->findChild<QLineEdit *>()->setText(QString::number(values[k]));
            boxes()[k]->interpretText();
        }
    }
    void click(const char *name) { m_page->findChild<QPushButton *>(name)->click(); }

private slots:
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        m_page = new PidPage(m_bench->context());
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
        for (QDoubleSpinBox *b : boxes()) {
            QCOMPARE(b->minimum(), 0.0);
            QCOMPARE(b->maximum(), 2.0);
            QCOMPARE(b->singleStep(), 0.1);
        }
        for (const char *name : {"proportion_current_line", "integral_current_line", "diff_current_line"})
            QVERIFY(m_page->findChild<QLineEdit *>(name)->isReadOnly());
    }

    void showingReadsTheFactors()
    {
        m_page->myShow();
        QCOMPARE(m_bench->commands(), QList<int>{COMMAND_GET_REGULATOR});
        QVERIFY(m_page->isVisible());
    }

    void send_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("i");
        QTest::addColumn<double>("d");
        QTest::newRow("0.5, 0.1, 0") << 0.5 << 0.1 << 0.0;
        QTest::newRow("2, 0, 1.3") << 2.0 << 0.0 << 1.3;
    }
    void send()
    {
        QFETCH(double, p);
        QFETCH(double, i);
        QFETCH(double, d);
        deviceFactors(0.2f, 0.2f, 0.0f); // command 22 answered
        enter(p, i, d);
        click("ok_pBtn");
        const QVector<float> factors{float(p), float(i), float(d)};
        const auto requests = sent();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].first, int(COMMAND_SET_PID));
        QCOMPARE(requests[0].second, factors);
        QCOMPARE(requests[1].first, int(COMMAND_GET_REGULATOR));
        for (QDoubleSpinBox *b : boxes())
            QVERIFY(b->cleanText().isEmpty());
    }

    // After OK or Cancel the boxes are empty; OK then has no factors to send
    // and says so.
    void emptyBoxesSendNothing_data()
    {
        QTest::addColumn<QString>("clearedBy");
        QTest::newRow("ok") << "ok_pBtn";
        QTest::newRow("cancel") << "cancel_pBtn";
    }
    void emptyBoxesSendNothing()
    {
        QFETCH(QString, clearedBy);
        deviceFactors(0.2f, 0.2f, 0.0f);
        enter(0.5, 0.1, 0.2);
        click(qPrintable(clearedBy));
        m_bench->sent.clear();
        MessageBoxCatcher boxes;
        click("ok_pBtn");
        QVERIFY(m_bench->sent.isEmpty());
        // One factor given again is not enough.
        this->boxes()[0]->findChild<QLineEdit *>()->setText("0.3");
        this->boxes()[0]->interpretText();
        click("ok_pBtn");
        QVERIFY(m_bench->sent.isEmpty());
        QCOMPARE(boxes.texts(), QStringList({"Every PID factor needs a value: nothing was sent.", "Every PID factor needs a value: nothing was sent."}));
    }

    // The boxes start without the device's factors: OK sends nothing and
    // says why until command 22 has filled them.
    void firstOkWaitsForTheDevice()
    {
        for (QDoubleSpinBox *b : boxes())
            QVERIFY(b->cleanText().isEmpty());
        MessageBoxCatcher messages;
        click("ok_pBtn");
        QVERIFY(m_bench->sent.isEmpty());
        QCOMPARE(messages.texts(), QStringList{"The device's values have not been read yet: nothing was sent."});
    }

    // Command 22 fills the empty boxes with the device's factors; a box the
    // operator has filled keeps its value.
    void deviceFactorsFillTheEmptyBoxes()
    {
        boxes()[1]->findChild<QLineEdit *>()->setText("1.5");
        boxes()[1]->interpretText();
        deviceFactors(0.3f, 0.7f, 0.1f);
        QCOMPARE(boxes()[0]->value(), 0.3);
        QCOMPARE(boxes()[1]->value(), 1.5);
        QCOMPARE(boxes()[2]->value(), 0.1);
        click("ok_pBtn");
        QCOMPARE(sent().size(), 2);
        QCOMPARE(sent()[0].second, (QVector<float>{0.3f, 1.5f, 0.1f}));
    }

    void currentFactorsShown()
    {
        deviceFactors(0.123456789f, 1.5f, 0.0f);
        QCOMPARE(m_page->findChild<QLineEdit *>("proportion_current_line")->text(), QStringLiteral("0.123457"));
        QCOMPARE(m_page->findChild<QLineEdit *>("integral_current_line")->text(), QStringLiteral("1.5"));
        QCOMPARE(m_page->findChild<QLineEdit *>("diff_current_line")->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestPidCoefCommand)
#include "tst_pidpage.moc"
