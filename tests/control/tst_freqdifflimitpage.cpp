// The RFDEG limit page.

#include "commands.h"
#include "controltesthelpers.h"
#include "freqdifflimitpage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each test gets a new bench whose state already holds a regulator reading with a 2e-12 limit, and
// a page built from it; requests are recorded in the bench.
class TestFreqDiffLimCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    FreqDiffLimitPage *m_page = nullptr;

    template <typename T>
    T *child(const QString &name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLineEdit *entry() const { return child<QLineEdit>("fDiffLim_newValue_line"); }
    QLabel *warning() const { return child<QLabel>("fDiffLim_warning_lbl"); }
    // setText alone does not emit editingFinished, so it is emitted here to run the page's check
    // of the text as if the user had left the field.
    void type(const QString &text)
    {
        entry()->setText(text);
        emit entry()->editingFinished();
    }
    void pressOk() { child<QDialogButtonBox>("fDiffLim_btnBox")->button(QDialogButtonBox::Ok)->click(); }

private slots:
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        // The device's limit has been read before the page is made.
        RegulatorReading regulator;
        // Stored before the page is built, so the current-value field is filled at construction.
        regulator.limit = 2e-12f;
        m_bench->state.takeRegulator(regulator);
        m_page = new FreqDiffLimitPage(m_bench->context());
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
        // The expected text formats the same float with six significant digits, so it matches
        // whatever rounding the float carries.
        QCOMPARE(child<QLineEdit>("fDiffLim_curValue_line")->text(), QString::number(2e-12f, 'g', 6));
        QVERIFY(child<QLineEdit>("fDiffLim_curValue_line")->isReadOnly());
        QVERIFY(warning()->text().isEmpty());
        QCOMPARE(warning()->styleSheet(), QStringLiteral("QLabel{color:red;}"));
        QCOMPARE(child<QPushButton>("cancel_pBtn")->text(), QStringLiteral("Cancel"));
    }

    void send_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        // Both ends, 1e-13 and 1e-8, are accepted; 9.9e-14 and 1.1e-8 just outside are refused, as
        // are zero and negatives. The value column matters only for accepted rows.
        QTest::newRow("1e-13") << "1e-13" << true << 1e-13;
        QTest::newRow("1e-8") << "1e-8" << true << 1e-8;
        // A comma is read as the decimal point.
        QTest::newRow("decimal comma") << "2,5e-11" << true << 2.5e-11;
        QTest::newRow("9.9e-14") << "9.9e-14" << false << 0.0;
        QTest::newRow("1.1e-8") << "1.1e-8" << false << 0.0;
        QTest::newRow("zero") << "0" << false << 0.0;
        QTest::newRow("negative") << "-1e-11" << false << 0.0;
    }
    void send()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        MessageBoxCatcher boxes;
        type(text);
        pressOk();
        if (accepted) {
            // The new limit goes out, then the device's parameters are read back.
            QCOMPARE(m_bench->commands(), (QList<int>{COMMAND_FREQ_DIFF_LIMIT, COMMAND_GET_REGULATOR}));
            // QCOMPARE on floating values is fuzzy, so small rounding in the sent value still
            // passes.
            QCOMPARE(m_bench->sent.at(0).get<request::Value>().value, value);
            QVERIFY(entry()->text().isEmpty());
            QVERIFY(boxes.boxes.isEmpty());
        } else {
            QVERIFY(m_bench->sent.isEmpty());
            // A refused value stays in the entry for correcting, while an accepted one is cleared.
            QCOMPARE(entry()->text(), text);
            QCOMPARE(boxes.texts(),
                     QStringList{"Frequency difference limit value should be between 1e-13 and 1e-8."});
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("RurodovTarvo"));
        }
    }

    void unreadableTextSendsNothing()
    {
        MessageBoxCatcher boxes;
        // 'l' is not a digit, so the text is unreadable: the warning shows at once, and OK then
        // sends nothing and opens no box, unlike an out-of-range number.
        type("1e-1l");
        QCOMPARE(warning()->text(), QStringLiteral("Incorrect value!"));
        pressOk();
        QVERIFY(m_bench->sent.isEmpty());
        QVERIFY(boxes.boxes.isEmpty());
        // A readable value, with a decimal comma, clears the warning.
        type("1,0e-12");
        QVERIFY(warning()->text().isEmpty());
    }

    void cancelClearsTheEntry()
    {
        type("zz");
        // Cancel clears both the unreadable text and its warning.
        child<QPushButton>("cancel_pBtn")->click();
        QVERIFY(entry()->text().isEmpty());
        QVERIFY(warning()->text().isEmpty());
    }

    void currentLimitFromTheDevice()
    {
        RegulatorReading regulator;
        regulator.limit = 1.5e-11f;
        // A reading taken after the page exists updates the current-value field.
        m_bench->state.takeRegulator(regulator);
        QCOMPARE(child<QLineEdit>("fDiffLim_curValue_line")->text(), QString::number(1.5e-11f, 'g', 6));
    }
};

QTEST_MAIN(TestFreqDiffLimCommand)
#include "tst_freqdifflimitpage.moc"
