// The smooth correction page: the check of the new offset, the preview, the
// start of a run and its cancelling.

#include "commands.h"
#include "controltesthelpers.h"
#include "smoothpage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <cmath>
#include <qcustomplot.h>

class TestScontrolCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageBench> m_bench;
    request::Steering steeringSent() const
    {
        return m_bench->last(COMMAND_SMART_CONTROL).get<request::Steering>();
    }
    // The device's output offset, as a record gives it.
    void deviceOffset(float offset)
    {
        ADJ_STATE record;
        record.Offset = offset;
        m_bench->state.takeAdjState(record);
    }
    SmoothPage *m_page = nullptr;
    QList<int> sent() const { return m_bench->commands(); }

    template <typename T>
    T *child(const QString &name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QLineEdit *newOffset() const { return child<QLineEdit>("sm_freqNewOffset_line"); }
    void setSpin(const char *name, int value) { child<QSpinBox>(name)->setValue(value); }
    // The operator's entries, then Calculate.
    void plan(const QString &offset, int count, int interval = 10, int phase = 0, int unit = 0)
    {
        newOffset()->setText(offset);
        setSpin("sm_numOfControls_sBox", count);
        setSpin("sm_timeInterval_sBox", interval);
        setSpin("sm_phaseNewOffset_sBox", phase);
        child<QComboBox>("sm_phase_cBox")->setCurrentIndex(unit);
        button("sm_apply_pBtn")->click();
    }
    static bool near(double a, double b) { return std::fabs(a - b) <= 1e-24 + 1e-9 * std::fabs(b); }

private slots:
    void init()
    {
        m_bench = std::make_unique<PageBench>();
        m_page = new SmoothPage(m_bench->context());
        // The device's offset, as the first adjustment record reports it.
        deviceOffset(0.0f);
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
        QCOMPARE(newOffset()->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>("sm_freqCurOffset_line")->text(), QStringLiteral("0"));
        QVERIFY(!button("ok_pBtn")->isEnabled());
        QCOMPARE(child<QSpinBox>("sm_timeInterval_sBox")->value(), 10);
        QCOMPARE(child<QSpinBox>("sm_numOfControls_sBox")->value(), 2);
        QCOMPARE(child<QComboBox>("sm_phase_cBox")->itemText(1), QStringLiteral("ps"));
        auto *plot = child<QCustomPlot>("sm_widgetPlot");
        QCOMPARE(plot->size(), QSize(561, 181));
        QCOMPARE(plot->xAxis->label(), QStringLiteral("time, s"));
        QCOMPARE(plot->yAxis->label(), QStringLiteral("freq offset"));
        QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::blue));
        QVERIFY(plot->interactions().testFlag(QCP::iRangeDrag));
        QVERIFY(plot->interactions().testFlag(QCP::iRangeZoom));
    }

    void preview_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::newRow("3e-12 in 3") << 0.0 << "3e-12" << 3 << 0 << 0
                                    << QVector<QPointF>{{0, 2.5e-12}, {10, 2.5e-12}, {10, 3.5e-12},
                                                        {20, 3.5e-12}, {20, 3e-12}, {30, 3e-12}};
        QTest::newRow("phase 1 ns") << 0.0 << "0" << 3 << 1 << 0
                                    << QVector<QPointF>{{0, 5e-11}, {10, 5e-11}, {10, 5e-11},
                                                        {20, 5e-11}, {20, 0}, {30, 0}};
        QTest::newRow("phase 1000 ps") << 0.0 << "0" << 3 << 1000 << 1
                                       << QVector<QPointF>{{0, 5e-11}, {10, 5e-11}, {10, 5e-11},
                                                           {20, 5e-11}, {20, 0}, {30, 0}};
        QTest::newRow("1e-11 in 2") << 0.0 << "1e-11" << 2 << 0 << 0
                                    << QVector<QPointF>{{0, 1e-11}, {10, 1e-11}, {10, 1e-11}, {20, 1e-11}};
        QTest::newRow("single step") << 2e-12 << "-1e-12" << 1 << 5 << 0
                                     << QVector<QPointF>{{0, -1e-12}, {10, -1e-12}};
    }
    void preview()
    {
        QFETCH(double, current);
        QFETCH(QString, offset);
        QFETCH(int, count);
        QFETCH(int, phase);
        QFETCH(int, unit);
        QFETCH(QVector<QPointF>, points);
        deviceOffset(float(current));
        plan(offset, count, 10, phase, unit);
        QVERIFY(button("ok_pBtn")->isEnabled());
        const QVector<QPointF> got = m_page->previewPoints();
        QCOMPARE(got.size(), points.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].x(), points[i].x());
            QVERIFY2(near(got[i].y(), points[i].y()), qPrintable(QString::number(got[i].y())));
        }
        auto *plot = child<QCustomPlot>("sm_widgetPlot");
        QCOMPARE(plot->xAxis->range().lower, -1.0);
        QCOMPARE(plot->xAxis->range().upper, 10.0 * count);
        // A tenth of the span above and below the curve.
        const QCPRange values = plot->yAxis->range();
        double low = points[0].y(), high = low;
        for (const QPointF &p : points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
        if (high > low) {
            QVERIFY(near(values.lower, low - (high - low) / 10));
            QVERIFY(near(values.upper, high + (high - low) / 10));
        }
        QVERIFY(sent().isEmpty());
    }

    void range_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1e-18") << "1e-18" << true;
        QTest::newRow("-1e-8") << "-1e-8" << true;
        QTest::newRow("5e-19") << "5e-19" << false;
        QTest::newRow("-5e-19") << "-5e-19" << false;
        QTest::newRow("1.5e-8") << "1.5e-8" << false;
    }
    void range()
    {
        QFETCH(QString, offset);
        QFETCH(bool, accepted);
        MessageBoxCatcher boxes;
        plan(offset, 3);
        QCOMPARE(button("ok_pBtn")->isEnabled(), accepted);
        if (accepted) {
            QVERIFY(boxes.boxes.isEmpty());
        } else {
            QCOMPARE(boxes.texts(), QStringList{"The Frequency offset value range is:\nfrom -1.0e-8 to -1.0e-18, "
                                                "0, from 1.0e-18 to 1.0e-8."});
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("RurodovTarvo"));
            QVERIFY(m_page->previewPoints().isEmpty());
        }
    }

    void unreadableOffset()
    {
        MessageBoxCatcher boxes;
        newOffset()->setText("3e-1q");
        emit newOffset()->editingFinished();
        QCOMPARE(child<QLabel>("sm_freq_warning_lbl")->text(), QStringLiteral("Incorrect value!"));
        button("sm_apply_pBtn")->click();
        QVERIFY(!button("ok_pBtn")->isEnabled());
        QVERIFY(boxes.boxes.isEmpty());
        newOffset()->setText("3e-12");
        emit newOffset()->editingFinished();
        QVERIFY(child<QLabel>("sm_freq_warning_lbl")->text().isEmpty());
    }

    void changedParameterDisablesOk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("number of corrections") << "count";
        QTest::newRow("interval") << "interval";
        QTest::newRow("phase") << "phase";
        QTest::newRow("unit") << "unit";
        QTest::newRow("offset typed") << "offset";
    }
    void changedParameterDisablesOk()
    {
        QFETCH(QString, change);
        plan("3e-12", 3);
        QVERIFY(button("ok_pBtn")->isEnabled());
        if (change == "count")
            setSpin("sm_numOfControls_sBox", 4);
        else if (change == "interval")
            setSpin("sm_timeInterval_sBox", 20);
        else if (change == "phase")
            setSpin("sm_phaseNewOffset_sBox", 7);
        else if (change == "unit")
            child<QComboBox>("sm_phase_cBox")->setCurrentIndex(1);
        else
            emit newOffset()->textEdited(QStringLiteral("3e-11"));
        QVERIFY(!button("ok_pBtn")->isEnabled());
        button("sm_apply_pBtn")->click();
        QVERIFY(button("ok_pBtn")->isEnabled());
    }

    void startARun()
    {
        QSignalSpy current(m_page, &SmoothPage::set_newFreqOffsetCurValue);
        plan("3e-12", 5, 30, -250, 1);
        button("ok_pBtn")->click();
        QCOMPARE(sent(), QList<int>{COMMAND_SMART_CONTROL});
        QCOMPARE(steeringSent().targetOffset, 3e-12);
        QVERIFY(near(steeringSent().phase, -250e-12));
        QCOMPARE(steeringSent().interval, 30);
        QCOMPARE(steeringSent().steps, 5);
        QCOMPARE(current.size(), 1);
        QCOMPARE(current[0][0].toDouble(), 3e-12);
        QCOMPARE(child<QLineEdit>("sm_freqCurOffset_line")->text(), QStringLiteral("3e-12"));
        QVERIFY(m_page->isRunning());
        QVERIFY(!button("ok_pBtn")->isEnabled());
        QVERIFY(!button("sm_apply_pBtn")->isEnabled());
        QVERIFY(button("cancel_pBtn")->isEnabled());

        m_page->updateSmartControlIteration(2);
        QCOMPARE(child<QLabel>("currentIter_lbl")->text(), QStringLiteral("Iteration: 2"));
        m_page->smartControlIsFinished();
        QVERIFY(!m_page->isRunning());
        QVERIFY(child<QLabel>("currentIter_lbl")->text().isEmpty());
        QVERIFY(!button("ok_pBtn")->isEnabled());
        QVERIFY(!button("cancel_pBtn")->isEnabled());
        QVERIFY(button("sm_apply_pBtn")->isEnabled());
    }

    // The plan starts from the device's offset: before it has been reported,
    // OK sends nothing; nor while the link is down.
    void okWaitsForTheDeviceAndTheLink_data()
    {
        QTest::addColumn<bool>("offsetKnown");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("message");
        QTest::newRow("offset not read") << false << true
                                         << "The device's values have not been read yet: nothing was sent.";
        QTest::newRow("link down") << true << false << "No connection to the device: nothing was sent.";
    }
    void okWaitsForTheDeviceAndTheLink()
    {
        QFETCH(bool, offsetKnown);
        QFETCH(bool, linkUp);
        QFETCH(QString, message);
        delete m_page;
        m_bench = std::make_unique<PageBench>();
        m_bench->linkUp = linkUp;
        m_page = new SmoothPage(m_bench->context());
        if (offsetKnown)
            deviceOffset(1e-13f);
        plan("3e-12", 3);
        const QString current = child<QLineEdit>("sm_freqCurOffset_line")->text();
        MessageBoxCatcher boxes;
        button("ok_pBtn")->click();
        QVERIFY(sent().isEmpty());
        QCOMPARE(boxes.texts(), QStringList{message});
        QVERIFY(!m_page->isRunning());
        QCOMPARE(child<QLineEdit>("sm_freqCurOffset_line")->text(), current);
    }

    void cancelBeforeAnyRunEmitsNothing()
    {
        plan("3e-12", 3);
        button("cancel_pBtn")->click();
        QCOMPARE(m_bench->steeringStops, 0);
        QVERIFY(!button("ok_pBtn")->isEnabled());
        QVERIFY(button("sm_apply_pBtn")->isEnabled());
        QVERIFY(sent().isEmpty());
    }

    void cancelDuringARunAsksUntilARunFinishes()
    {
        plan("3e-12", 3);
        button("ok_pBtn")->click();
        m_page->updateSmartControlIteration(1);
        button("cancel_pBtn")->click();
        QCOMPARE(m_bench->steeringStops, 1);
        QVERIFY(child<QLabel>("currentIter_lbl")->text().isEmpty());
        QVERIFY(button("sm_apply_pBtn")->isEnabled());
        QVERIFY(button("cancel_pBtn")->isEnabled());
        // An aborted run is not reported as finished: Cancel asks again.
        button("cancel_pBtn")->click();
        QCOMPARE(m_bench->steeringStops, 2);
        m_page->smartControlIsFinished();
        QVERIFY(!button("cancel_pBtn")->isEnabled());
        button("cancel_pBtn")->click();  // disabled: nothing happens
        QCOMPARE(m_bench->steeringStops, 2);
        // The next run enables Cancel again.
        plan("1e-12", 2);
        button("ok_pBtn")->click();
        QVERIFY(button("cancel_pBtn")->isEnabled());
    }

    void currentOffsetFollowsTheDevice()
    {
        PageBench bench;
        ADJ_STATE record;
        record.Offset = 4e-12f;
        bench.state.takeAdjState(record);
        SmoothPage page(bench.context());
        QCOMPARE(page.findChild<QLineEdit *>("sm_freqCurOffset_line")->text(), QString::number(4e-12f, 'g', 6));
        record.Offset = 1.25e-11f;
        record.Trend = 3e-16f;
        bench.state.takeAdjState(record);
        QCOMPARE(page.findChild<QLineEdit *>("sm_freqCurOffset_line")->text(), QString::number(1.25e-11f, 'g', 6));
    }

    void translateKeepsTheIteration()
    {
        m_page->updateSmartControlIteration(4);
        m_page->translate();
        QCOMPARE(child<QLabel>("currentIter_lbl")->text(), QStringLiteral("Iteration: 4"));
        QCOMPARE(child<QCustomPlot>("sm_widgetPlot")->xAxis->label(), QStringLiteral("time, s"));
    }
};

QTEST_MAIN(TestScontrolCommand)
#include "tst_smoothpage.moc"
