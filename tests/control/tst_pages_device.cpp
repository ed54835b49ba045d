// The qualification, AVE and PID pages used as an operator would, with the
// console connected to the simulator: the device's state changes.

#include "avepage.h"
#include "commands.h"
#include "devicelink.h"
#include "consoleonsimulator.h"
#include "pidpage.h"
#include "qualificationpage.h"
#include "smoothpage.h"
#include "controlwindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TestPagesDevice : public QObject
{
    Q_OBJECT

    ConsoleOnSimulator m_console;
    SimProcess &m_sim = m_console.sim;
    std::unique_ptr<MainWindow> &m_window = m_console.window;
    int m_qualSent = 0;  // qualification requests before the queued one

    ControlWindow *control() const { return m_window->findChild<ControlWindow *>(); }
    QJsonObject state() { return m_sim.dumpState(); }

    static void ok(QWidget *page)
    {
        page->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }

private slots:
    void initTestCase()
    {
        const QString failed =
            m_console.start({{"Settings/Qualification", 1}, {"Settings/AVE", 1}, {"Settings/PID", 1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(control());
    }

    void cleanupTestCase() { m_console.close(); }

    void qualificationIntervals()
    {
        auto *page = control()->findChild<QualificationPage *>();
        QVERIFY(page);
        page->findChild<QSpinBox *>("qualInt_chan1_sBox")->setValue(1200);
        page->findChild<QSpinBox *>("qualInt_chan4_sBox")->setValue(32767);
        ok(page);
        QTRY_COMPARE_WITH_TIMEOUT(state().value("qualIntervals").toArray().at(0).toInt(), 1200, 5000);
        QCOMPARE(state().value("qualIntervals").toArray().at(3).toInt(), 32767);
        m_qualSent = m_sim.loggedCommands().count("c10");
    }

    // A value changed on a page right after OK, while its command waits
    // behind a journal download, changes nothing of what reaches the device:
    // the request carries the value of the moment of OK.
    void valueAfterOkStaysOutOfTheQueuedCommand()
    {
        QTemporaryDir folder;
        QVERIFY(m_sim.control("fault G-0 late:80"));  // 25 records: two seconds
        DeviceLink *link = m_window->deviceLink();
        link->submit(DeviceRequest::with(COMMAND_GET_HISTORY, request::Folder{folder.path()}));
        QTRY_VERIFY_WITH_TIMEOUT(m_sim.loggedCommands().contains("G-0"), 5000);

        auto *page = control()->findChild<QualificationPage *>();
        auto *box = page->findChild<QSpinBox *>("qualInt_chan2_sBox");
        box->setValue(1500);
        ok(page);
        QVERIFY(link->queuedCommands().contains(COMMAND_SET_QUAL_INTERVALS));
        box->setValue(900);

        QTRY_COMPARE_WITH_TIMEOUT(state().value("qualIntervals").toArray().at(1).toInt(), 1500, 15000);
        QVERIFY(m_sim.control("clear"));
        const QStringList keys = m_sim.loggedCommands();
        QVERIFY(keys.lastIndexOf("c10") > keys.lastIndexOf("G-0"));
        QCOMPARE(keys.count("c10"), 1 + m_qualSent);
        // Nothing more went out for the page since.
        QTest::qWait(1500);
        QCOMPARE(state().value("qualIntervals").toArray().at(1).toInt(), 1500);
        QCOMPARE(m_sim.loggedCommands().count("c10"), 1 + m_qualSent);
    }

    void pidFactors()
    {
        auto *page = control()->findChild<PidPage *>();
        QVERIFY(page);
        // Opened from the menu, the page has the device's factors read first.
        control()->myShow_PID();
        QTRY_VERIFY_WITH_TIMEOUT(!page->findChild<QLineEdit *>("proportion_current_line")->text().isEmpty(), 5000);
        page->findChild<QDoubleSpinBox *>("proportion_new_dSpinBox")->setValue(0.5);
        page->findChild<QDoubleSpinBox *>("integral_new_dSpinBox")->setValue(0.1);
        page->findChild<QDoubleSpinBox *>("diff_new_dSpinBox")->setValue(0.0);
        page->findChild<QPushButton *>("ok_pBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(float(state().value("pid").toObject().value("p").toDouble()), 0.5f, 5000);
        QCOMPARE(float(state().value("pid").toObject().value("i").toDouble()), 0.1f);
        // Command 22 follows and the page shows what the device now holds.
        QTRY_COMPARE_WITH_TIMEOUT(page->findChild<QLineEdit *>("proportion_current_line")->text(), QStringLiteral("0.5"), 5000);
    }

    void smoothCorrectionRunsToTheEnd()
    {
        auto *page = control()->findChild<SmoothPage *>();
        QVERIFY(page);
        // The plan starts from the device's offset, known from its first
        // adjustment record.
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QLineEdit *>("sm_freqCurOffset_line")->text() != "0", 10000);
        page->findChild<QLineEdit *>("sm_freqNewOffset_line")->setText("3e-13");
        page->findChild<QSpinBox *>("sm_phaseNewOffset_sBox")->setValue(0);
        auto *interval = page->findChild<QSpinBox *>("sm_timeInterval_sBox");
        interval->setValue(interval->minimum());
        page->findChild<QSpinBox *>("sm_numOfControls_sBox")->setValue(2);
        page->findChild<QPushButton *>("sm_apply_pBtn")->click();
        auto *okButton = page->findChild<QPushButton *>("ok_pBtn");
        QVERIFY(okButton->isEnabled());
        okButton->click();
        auto *pane = m_window->findChild<QPlainTextEdit *>("plainTextEdit");
        QTRY_VERIFY_WITH_TIMEOUT(pane->toPlainText().contains("Smooth steering is finished"),
                                 10000 + 2000 * interval->value());
        QVERIFY(pane->toPlainText().contains("Smooth steering is started"));
        QVERIFY(qAbs(state().value("offset").toDouble() - 3e-13) < 1e-19);
    }

    void aveValues()
    {
        auto *page = control()->findChild<AvePage *>();
        QVERIFY(page);
        control()->myShow();
        control()->on_menu_tabWidget_cellClicked(ControlWindow::AveRow);
        QTRY_VERIFY_WITH_TIMEOUT(page->deviceValuesRead(), 5000);
        auto *enable = page->findChild<QCheckBox *>("enabledAVE_chBox");
        if (!enable->isChecked())
            enable->click();
        const QStringList values = {"2e-10", "0", "-3e-12", "0"};
        for (int i = 0; i < 4; ++i)
            page->findChild<QLineEdit *>(QStringLiteral("newAVE_chan%1_line").arg(i + 1))->setText(values[i]);
        ok(page);
        QTRY_VERIFY_WITH_TIMEOUT(state().value("aveEnabled").toBool(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(float(state().value("ave").toArray().at(0).toDouble()), 2e-10f, 5000);
        QCOMPARE(float(state().value("ave").toArray().at(2).toDouble()), -3e-12f);
    }
};

QTEST_MAIN(TestPagesDevice)
#include "tst_pages_device.moc"
