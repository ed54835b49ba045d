// The offset correction page: the phase step with its explanation, the
// frequency offset and the drift with their ranges.

#include "commands.h"
#include "controltesthelpers.h"
#include "offsetpage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

// These texts must match the page's range messages exactly. The entries rows expect them for every
// out-of-range value.
const QString kFrequencyRange =
    QStringLiteral("The frequency offset value range is:\nfrom -1.0e-8 to 1.0e-8 with step 1.0e-18.");
const QString kDriftRange =
    QStringLiteral("The drift offset value range is:\nfrom -8.64e-12 to 8.64e-12 with step 1.0e-18.");

} // namespace

class TestOffsetCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    OffsetPage *m_page = nullptr;

    // Sent requests are read from the bench's own list, in order, since this page's submit
    // function is not replaced.
    const QList<DeviceRequest> &requests() const { return m_bench->sent; }
    request::PhaseStep phaseSent(int i) const { return requests().at(i).get<request::PhaseStep>(); }

    template <typename T>
    T *child(const QString &name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Each tab has its own button box, named by the tab's prefix, as in "freq_btnBox".
    QPushButton *ok(const QString &box) const { return child<QDialogButtonBox>(box)->button(QDialogButtonBox::Ok); }
    QSpinBox *phaseBox() const { return child<QSpinBox>("phase_newOffset_sBox"); }
    QPushButton *phaseButton() const { return child<QPushButton>("phase_pBtn"); }
    QLabel *phaseLabel() const { return child<QLabel>("phase_lbl"); }
    QComboBox *unitBox() const { return child<QComboBox>("phase_cBox"); }

    // The operator's way through the phase tab up to the explanation.
    void explainPhase(int value, int unit)
    {
        // The first click switches the phase box to editing. The unit is chosen before the value,
        // and the second click asks for the explanation that enables OK.
        child<QTabWidget>("tabWidget")->setCurrentIndex(0);
        phaseButton()->click();
        unitBox()->setCurrentIndex(unit);
        phaseBox()->setValue(value);
        phaseButton()->click();
    }

    // Types into a field and leaves it, as the operator does.
    static void type(QLineEdit *line, const QString &text)
    {
        // setText does not emit editingFinished, so it is emitted by hand to run the page's check
        // on leaving the field.
        line->setText(text);
        emit line->editingFinished();
    }

private slots:
    void initTestCase()
    {
        useTestTimeZone();
    }
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        // The device's offsets are known when the page is made.
        ADJ_STATE record;
        record.Offset = 2.5e-13f;
        record.Trend = -1.25e-17f;
        m_bench->state.takeAdjState(record);
        m_page = new OffsetPage(m_bench->context());
        // The page is shown so visibility checks and widget positions behave as they do on screen.
        m_page->show();
    }
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
        // The page is deleted before the bench whose context it was built from.
        m_bench.reset();
    }

    void formAtCreation()
    {
        QCOMPARE(m_page->size(), QSize(585, 415));
        auto *tabs = child<QTabWidget>("tabWidget");
        QCOMPARE(tabs->count(), 3);
        // Index 1, the frequency tab, is open at creation; myShow returns to it as well.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Phase offset correction"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Frequency offset correction"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Frequency trend correction"));
        QVERIFY(phaseBox()->isReadOnly());
        QCOMPARE(phaseBox()->minimum(), -1000000000);
        QCOMPARE(phaseBox()->maximum(), 1000000000);
        QCOMPARE(phaseBox()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!unitBox()->isEnabled());
        QCOMPARE(unitBox()->itemText(0), QStringLiteral("ns"));
        QCOMPARE(unitBox()->itemText(1), QStringLiteral("ps"));
        QVERIFY(!ok("phase_btnBox")->isEnabled());
        QVERIFY(phaseLabel()->isHidden());
        QCOMPARE(phaseButton()->text(), QStringLiteral("Change"));
        QVERIFY(child<QLabel>("freq_warning_lbl")->text().isEmpty());
        QVERIFY(child<QLabel>("drift_warning_lbl")->text().isEmpty());
        QCOMPARE(child<QLineEdit>("freq_curOffset_line")->text(), QStringLiteral("2.5e-13"));
        QCOMPARE(child<QLineEdit>("drift_curOffset_line")->text(), QStringLiteral("-1.25e-17"));
        QVERIFY(child<QLineEdit>("freq_curOffset_line")->isReadOnly());
        QVERIFY(child<QLineEdit>("drift_curOffset_line")->isReadOnly());
    }

    // Each row gives the explanation lines, the picoseconds sent and the seconds sent. The
    // explanation spreads the step at no more than 1e-9 per second: 2500 ps becomes 1e-9 for 2 s
    // plus 5e-10 for 1 s, so 3 seconds are sent. When the explanation takes 1 s, the rows expect 2
    // seconds to be sent.
    void phaseStep_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("unit");  // 0 ns, 1 ps
        QTest::addColumn<QString>("shiftLines");
        QTest::addColumn<int>("picoseconds");
        QTest::addColumn<int>("seconds");
        QTest::newRow("-3 ns") << -3 << 0 << "-1e-9 during 3 s!" << -3000 << 3;
        QTest::newRow("5 ns") << 5 << 0 << "1e-9 during 5 s!" << 5000 << 5;
        QTest::newRow("1 ns") << 1 << 0 << "1e-9 during 1 s!" << 1000 << 2;
        QTest::newRow("999 ps") << 999 << 1 << "9.99e-10 during 1 s!" << 999 << 2;
        QTest::newRow("1000 ps") << 1000 << 1 << "1e-9 during 1 s!" << 1000 << 2;
        QTest::newRow("2500 ps") << 2500 << 1 << "1e-9 during 2 s and  \n5e-10 during 1 s!" << 2500 << 3;
        QTest::newRow("-2500 ps") << -2500 << 1 << "-1e-9 during 2 s and  \n-5e-10 during 1 s!" << -2500 << 3;
        // 2147483 ns is 2147483000 ps, the largest whole-nanosecond step that still fits a signed
        // 32-bit field.
        QTest::newRow("2147483 ns") << 2147483 << 0 << "1e-9 during 2147483 s!" << 2147483000 << 2147483;
    }
    void phaseStep()
    {
        QFETCH(int, value);
        QFETCH(int, unit);
        QFETCH(QString, shiftLines);
        QFETCH(int, picoseconds);
        QFETCH(int, seconds);

        child<QTabWidget>("tabWidget")->setCurrentIndex(0);
        phaseButton()->click();
        QCOMPARE(phaseButton()->text(), QStringLiteral("Apply"));
        QVERIFY(!phaseBox()->isReadOnly());
        // The stylesheet colour marks the box as editable; after the explanation it changes to
        // white.
        QVERIFY(phaseBox()->styleSheet().contains(QLatin1String("#fad4ec")));
        QVERIFY(unitBox()->isEnabled());
        QVERIFY(!ok("phase_btnBox")->isEnabled());

        unitBox()->setCurrentIndex(unit);
        phaseBox()->setValue(value);
        phaseButton()->click();
        QCOMPARE(phaseButton()->text(), QStringLiteral("Change"));
        QVERIFY(phaseBox()->isReadOnly());
        QVERIFY(phaseBox()->styleSheet().contains(QLatin1String("#ffffff")));
        // The unit cannot change between the explanation and OK.
        QVERIFY(!unitBox()->isEnabled());
        QVERIFY(phaseLabel()->isVisible());
        QCOMPARE(phaseLabel()->text(), QStringLiteral("Frequency will be shifted on: \n") + shiftLines);
        QVERIFY(ok("phase_btnBox")->isEnabled());
        // The button makes room for the explanation.
        const int labelColumn = child<QLabel>("phase_newOffset_label")->x();
        // QTRY_COMPARE polls, so the button may reach the label column some time after the click.
        QTRY_COMPARE(phaseButton()->x(), labelColumn);
        QVERIFY(requests().isEmpty());

        // OK sends exactly one phase request and then resets the tab: the value goes to 0, the
        // explanation is hidden, OK is disabled and the button returns to its column.
        ok("phase_btnBox")->click();
        QCOMPARE(requests().size(), 1);
        QCOMPARE(int(requests().at(0).command), int(COMMAND_PHASE_OFFSET));
        QCOMPARE(phaseSent(0).picoseconds, picoseconds);
        QCOMPARE(phaseSent(0).seconds, seconds);
        QCOMPARE(phaseBox()->value(), 0);
        QVERIFY(phaseLabel()->isHidden());
        QVERIFY(!ok("phase_btnBox")->isEnabled());
        QTRY_COMPARE(phaseButton()->x(), phaseBox()->x());
    }

    // Explaining a zero step undoes the earlier explained step instead of producing one: OK is
    // disabled and nothing is sent.
    void phaseOfZeroIsACancel()
    {
        explainPhase(7, 0);
        QVERIFY(ok("phase_btnBox")->isEnabled());
        explainPhase(0, 1);
        QVERIFY(!ok("phase_btnBox")->isEnabled());
        QVERIFY(phaseLabel()->isHidden());
        QCOMPARE(phaseButton()->text(), QStringLiteral("Change"));
        QVERIFY(phaseBox()->isReadOnly());
        QVERIFY(requests().isEmpty());
    }

    void phaseCancel()
    {
        explainPhase(-40, 0);
        child<QPushButton>("phase_cancel_pBtn")->click();
        QCOMPARE(phaseBox()->value(), 0);
        QVERIFY(phaseLabel()->isHidden());
        QVERIFY(!ok("phase_btnBox")->isEnabled());
        QVERIFY(!unitBox()->isEnabled());
        QCOMPARE(phaseButton()->text(), QStringLiteral("Change"));
        QVERIFY(requests().isEmpty());
    }

    // Nanosecond steps whose picoseconds do not fit the 32-bit field are
    // refused before anything is explained.
    void phaseBeyondThirtyTwoBits()
    {
        MessageBoxCatcher boxes;
        // -3000000 ns is -3e12 ps, which is beyond 32 bits. The page refuses it with the range
        // message and stays in editing with OK disabled.
        explainPhase(-3000000, 0);
        QCOMPARE(boxes.texts(), QStringList{"The phase offset value range is:\nfrom -2147483 ns to 2147483 ns."});
        QCOMPARE(phaseButton()->text(), QStringLiteral("Apply"));
        QVERIFY(!phaseBox()->isReadOnly());
        QVERIFY(!ok("phase_btnBox")->isEnabled());
        // The same number of picoseconds is fine.
        unitBox()->setCurrentIndex(1);
        phaseButton()->click();
        QVERIFY(ok("phase_btnBox")->isEnabled());
        ok("phase_btnBox")->click();
        QCOMPARE(requests().size(), 1);
        QCOMPARE(phaseSent(0).picoseconds, -3000000);
        QCOMPARE(phaseSent(0).seconds, 3000);
    }

    // The rows cover a comma as the decimal sign, the inclusive bounds of ±1e-8 and ±8.64e-12, the
    // 1e-18 step (5e-19 is refused, while 0 is accepted), and malformed text, which is refused
    // without a message box.
    void entries_data()
    {
        QTest::addColumn<QString>("tab");  // freq or drift
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("freq 5,0e-10") << "freq" << "5,0e-10" << true << 5.0e-10 << "";
        QTest::newRow("freq 1.5e-8") << "freq" << "1.5e-8" << false << 0.0 << kFrequencyRange;
        QTest::newRow("freq -1.5e-8") << "freq" << "-1.5e-8" << false << 0.0 << kFrequencyRange;
        QTest::newRow("freq 1e-8") << "freq" << "1e-8" << true << 1.0e-8 << "";
        QTest::newRow("freq -1e-8") << "freq" << "-1e-8" << true << -1.0e-8 << "";
        QTest::newRow("freq 0") << "freq" << "0" << true << 0.0 << "";
        QTest::newRow("freq 1e-18") << "freq" << "1e-18" << true << 1.0e-18 << "";
        QTest::newRow("freq -1e-18") << "freq" << "-1e-18" << true << -1.0e-18 << "";
        QTest::newRow("freq 5e-19") << "freq" << "5e-19" << false << 0.0 << kFrequencyRange;
        QTest::newRow("freq -5e-19") << "freq" << "-5e-19" << false << 0.0 << kFrequencyRange;
        QTest::newRow("freq letters") << "freq" << "1e-1x" << false << 0.0 << "";
        QTest::newRow("drift 1e-11") << "drift" << "1e-11" << false << 0.0 << kDriftRange;
        QTest::newRow("drift 8,64e-12") << "drift" << "8,64e-12" << true << 8.64e-12 << "";
        QTest::newRow("drift -8.64e-12") << "drift" << "-8.64e-12" << true << -8.64e-12 << "";
        QTest::newRow("drift 1e-18") << "drift" << "1e-18" << true << 1.0e-18 << "";
        QTest::newRow("drift -1e-18") << "drift" << "-1e-18" << true << -1.0e-18 << "";
        QTest::newRow("drift 5e-19") << "drift" << "5e-19" << false << 0.0 << kDriftRange;
        QTest::newRow("drift -5e-19") << "drift" << "-5e-19" << false << 0.0 << kDriftRange;
    }
    void entries()
    {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        QFETCH(bool, sent);
        QFETCH(double, value);
        QFETCH(QString, message);
        const bool freq = tab == QLatin1String("freq");
        auto *entry = child<QLineEdit>(tab + "_newOffset_line");
        auto *current = child<QLineEdit>(tab + "_curOffset_line");
        const QString shownBefore = current->text();

        MessageBoxCatcher boxes;
        type(entry, text);
        ok(tab + "_btnBox")->click();

        if (sent) {
            QCOMPARE(requests().size(), 1);
            QCOMPARE(int(requests().at(0).command), int(freq ? COMMAND_FREQ_OFFSET : COMMAND_DRIFT_OFFSET));
            QCOMPARE(requests().at(0).get<request::Value>().value, value);
            // The current field shows the sent value with six significant digits, and the entry is
            // cleared.
            QCOMPARE(current->text(), QString::number(value, 'g', 6));
            QVERIFY(entry->text().isEmpty());
            QVERIFY(boxes.boxes.isEmpty());
        } else {
            QVERIFY(requests().isEmpty());
            // A refused value stays in the entry for correction, and the current field keeps its
            // earlier text.
            QCOMPARE(entry->text(), text);
            QCOMPARE(current->text(), shownBefore);
            QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
            if (!message.isEmpty())
                QCOMPARE(boxes.boxes[0].title, QStringLiteral("RurodovTarvo"));
        }
    }

    // With the link down OK sends nothing, says so, and leaves the tab as it
    // was: the current value is not replaced by the refused one.
    void refusedWhileTheLinkIsDown_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("phase") << "phase";
        QTest::newRow("frequency") << "freq";
        QTest::newRow("drift") << "drift";
    }
    void refusedWhileTheLinkIsDown()
    {
        QFETCH(QString, tab);
        const QString currentBefore = child<QLineEdit>("freq_curOffset_line")->text();
        const QString driftBefore = child<QLineEdit>("drift_curOffset_line")->text();
        // "3e-12" is valid in both ranges. The link goes down only after the input is prepared, so
        // the phase explanation still works.
        if (tab == QLatin1String("phase"))
            explainPhase(5, 0);
        else
            type(child<QLineEdit>(tab + "_newOffset_line"), "3e-12");
        m_bench->linkUp = false;
        MessageBoxCatcher boxes;
        ok(tab + "_btnBox")->click();
        QVERIFY(requests().isEmpty());
        QCOMPARE(boxes.texts(), QStringList{"No connection to the device: nothing was sent."});
        QCOMPARE(child<QLineEdit>("freq_curOffset_line")->text(), currentBefore);
        QCOMPARE(child<QLineEdit>("drift_curOffset_line")->text(), driftBefore);
        if (tab == QLatin1String("phase")) {
            // The explained step stays ready for a later OK.
            QVERIFY(ok("phase_btnBox")->isEnabled());
            QCOMPARE(phaseBox()->value(), 5);
        }
    }

    void entryCheck_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");
        QTest::newRow("freq comma") << "freq" << "5,0e-10" << "";
        QTest::newRow("freq letters") << "freq" << "abc" << "Incorrect value!";
        QTest::newRow("drift letters") << "drift" << "1e-12z" << "Incorrect value!";
        QTest::newRow("drift point") << "drift" << "-2.5e-13" << "";
    }
    void entryCheck()
    {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        QFETCH(QString, warning);
        auto *entry = child<QLineEdit>(tab + "_newOffset_line");
        auto *label = child<QLabel>(tab + "_warning_lbl");
        // Invalid text is typed first so the label holds the warning. The row's text must then
        // clear it, or keep it for bad input.
        type(entry, "what?");
        QCOMPARE(label->text(), QStringLiteral("Incorrect value!"));
        type(entry, text);
        QCOMPARE(label->text(), warning);
        // An emptied field leaves the label as it is.
        type(entry, "");
        QCOMPARE(label->text(), warning);
        QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{color:red;}"));
    }

    void entryCancel()
    {
        auto *entry = child<QLineEdit>("drift_newOffset_line");
        type(entry, "oops");
        // The tab's cancel clears both the typed text and its warning.
        child<QPushButton>("drift_cancel_pBtn")->click();
        QVERIFY(entry->text().isEmpty());
        QVERIFY(child<QLabel>("drift_warning_lbl")->text().isEmpty());
    }

    void currentValuesFollowTheDevice()
    {
        // These current values arrive as floats, so the expected text is built from the same float
        // with six significant digits.
        m_page->set_offsetControl_curValues(1.5e-12f, -3e-17f);
        QCOMPARE(child<QLineEdit>("freq_curOffset_line")->text(), QString::number(1.5e-12f, 'g', 6));
        QCOMPARE(child<QLineEdit>("drift_curOffset_line")->text(), QString::number(-3e-17f, 'g', 6));
        m_page->set_newFreqOffsetCurValue(-7.25e-11);
        QCOMPARE(child<QLineEdit>("freq_curOffset_line")->text(), QStringLiteral("-7.25e-11"));
    }

    void showOpensTheFrequencyTab()
    {
        auto *tabs = child<QTabWidget>("tabWidget");
        // myShow always brings the page back to the frequency tab, whatever tab was open before.
        tabs->setCurrentIndex(0);
        m_page->myShow();
        QCOMPARE(tabs->currentIndex(), 1);
    }

    // A language switch keeps what the operator has in front of him.
    void translateKeepsTheState()
    {
        type(child<QLineEdit>("freq_newOffset_line"), "x");
        explainPhase(12, 0);
        // The third click reopens editing, so translate() must keep the editing state as well as
        // the explanation and the warning.
        phaseButton()->click();  // editing again
        const QString explanation = phaseLabel()->text();
        m_page->translate();
        QCOMPARE(phaseLabel()->text(), explanation);
        QCOMPARE(child<QLabel>("freq_warning_lbl")->text(), QStringLiteral("Incorrect value!"));
        QCOMPARE(phaseButton()->text(), QStringLiteral("Apply"));
        // After translation, the button still applies the step and enables OK.
        phaseButton()->click();
        QVERIFY(ok("phase_btnBox")->isEnabled());
    }
};

QTEST_MAIN(TestOffsetCommand)
#include "tst_offsetpage.moc"
