// The graph window: construction, samples into the plots and the data file,
// following, mouse rules, axis lock, selection, visibility, export, timer,
// translation and showing.

#include "clock.h"
#include "commands.h"
#include "graphdialog.h"
#include "samplerecorder.h"
#include "mymenu.h"
#include "windowplacement.h"

#include <QClipboard>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QToolTip>
#include <QtTest>

namespace {

// Test clock whose time moves only when a test assigns `utc`; the local time is always derived
// from that one UTC moment, so the plot keys, file names and stamps all agree.
class SteppingClock : public Clock
{
public:
    // Starting moment shared by every fixture; `Fixture::feed` adds 5 s before each sample.
    QDateTime utc = QDateTime(QDate(2024, 3, 9), QTime(18, 30, 5), Qt::UTC);
    QDateTime currentLocal() const override { return utc.toLocalTime(); }
    QDateTime currentUtc() const override { return utc; }
};

// Prefixes every text of the graph window's classes with "X-".
class MarkingTranslator : public QTranslator
{
public:
    // Only the three contexts of the graph window get the marker; returning an empty string for
    // any other context leaves that text in its source language.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (c == "graphDialog" || c == "MyMenu" || c == "MyMenu_Graph")
            return QStringLiteral("X-") + QString::fromUtf8(source);
        return QString();
    }
    // A QTranslator with no file loaded would otherwise report itself empty; this one answers from
    // code alone.
    bool isEmpty() const override { return false; }
};

// The graphs' labels while no channel has a name.
const QStringList kNames = {"RFD Channel 1",   "RFD Channel 2",   "RFD Channel 3",   "RFD Channel 4",
                            "RFDEG Channel 1", "RFDEG Channel 2", "RFDEG Channel 3", "RFDEG Channel 4"};

// The window over a sample recorder with its clock, a data folder of its
// own and a link that keeps the commands asked for.
struct Fixture {
    // Declaration order matters: members are built in this order, so the folder, the clock and the
    // `asked` list exist before the recorder that uses them, and the recorder exists before the
    // dialog that reads it.
    QTemporaryDir dir;
    SteppingClock clock;
    // Command codes in the order the recorder submitted them; `timerAsksForSamples` counts them.
    QList<int> asked;
    // The recorder writes its data files under `data` inside the temporary folder, which is
    // removed with the fixture.
    SampleRecorder samples{clock, dir.filePath("data"), commands()};
    graphDialog dialog{clock, samples};

    // The capacity is set before `start()`, so the recorder starts with the number of samples a
    // test wants kept, e.g. 3 in `graphsShowTheLatestSamples`.
    explicit Fixture(int capacity = 1000)
    {
        samples.setCapacity(capacity);
        samples.start();
    }

    // The link always reports itself up and accepts each request, so every request the recorder
    // makes ends in `asked` and no device is needed.
    DeviceCommands commands()
    {
        DeviceCommands c;
        c.linkUp = [] { return true; };
        c.submitOnce = [this](const DeviceRequest &request) {
            asked.append(request.command);
            return true;
        };
        return c;
    }

    // Looks each plot up by its widget's object name, so tests reach the plots without accessors
    // on the dialog.
    QCustomPlot *plot(graphDialog::Plot which) const
    {
        return dialog.findChild<QCustomPlot *>(which == graphDialog::RfdPlot ? "widgetPlot" : "widgetPlot_t");
    }
    // One sample 5 s after the previous one; value v in every RFD/RFDEG
    // channel i is base + i.
    double feed(double temperature, double base)
    {
        // Advancing the clock first gives each sample a new, whole-second time.
        clock.utc = clock.utc.addSecs(5);
        samples.take(temperature, {base, base + 1, base + 2, base + 3}, {base + 4, base + 5, base + 6, base + 7});
        // Returns the key the graphs should carry for this sample: its UTC time in seconds since
        // 1970, e.g. the third call yields the start time plus 15 s.
        return double(clock.utc.toSecsSinceEpoch());
    }
    // Shown (off screen), so that the plots have their real size for the mouse.
    void layOut()
    {
        // Shown off screen, the plots get their laid-out size, so widget-relative mouse positions
        // fall inside the axis rect.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    MyMenu *visibilityMenu() const { return dialog.findChild<MyMenu *>("visibilityMenu"); }
    // Exact text match, including any translation prefix; null when no action has that text. With
    // duplicate texts it returns the first one.
    QAction *menuEntry(const QString &text) const
    {
        for (QAction *action : visibilityMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

// The data container is kept sorted by key, so the result runs oldest sample first.
QVector<double> keys(const QCPGraph *graph)
{
    QVector<double> out;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        out << it->key;
    return out;
}

// Values in the same key order as `keys`, so index i of both belongs to one sample.
QVector<double> values(const QCPGraph *graph)
{
    QVector<double> out;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        out << it->value;
    return out;
}

// The centre of the axis rect in the plot widget's coordinates: a point where clicks, drags and
// wheel turns reach the graphs and axes, not the legend or title.
QPoint insideAxisRect(QCustomPlot *plot)
{
    return plot->axisRect()->rect().center();
}

// Sent synchronously, so the plot has handled the event, and the dialog has reacted to it, before
// this returns.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press, two moves with the left button held (halfway, then the full offset) and a release; with a
// range drag the axes follow the moves, e.g. an offset of (-80, 40) moves both axes unless one is
// locked.
void drag(QCustomPlot *plot, QPoint by)
{
    const QPoint from = insideAxisRect(plot);
    sendMouse(plot, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    sendMouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from + by / 2);
    sendMouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from + by);
    sendMouse(plot, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, from + by);
}

// One wheel notch (angle delta 120) at the axis rect's centre; with range zoom enabled it zooms
// the view.
void wheel(QCustomPlot *plot)
{
    const QPoint at = insideAxisRect(plot);
    QWheelEvent event(at, plot->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &event);
}

// Eight equal flags, one per RFD and RFDEG graph, in graph order.
QList<bool> flagsOf(bool value)
{
    return QVector<bool>(8, value).toList();
}

// Exact comparison: a view that should stay put must keep exactly the same bounds, and any pan or
// zoom changes at least one.
bool sameRange(const QCPRange &a, const QCPRange &b)
{
    return a.lower == b.lower && a.upper == b.upper;
}

// Maps a test row's axis name to the plot's axis; any name other than the first three gives
// `yAxis2`.
QCPAxis *axisNamed(QCustomPlot *plot, const QString &name)
{
    if (name == "xAxis")
        return plot->xAxis;
    if (name == "xAxis2")
        return plot->xAxis2;
    if (name == "yAxis")
        return plot->yAxis;
    return plot->yAxis2;
}

} // namespace

// Registers the plot selector with the meta-type system so it can be used as a QTest data column
// and read with QFETCH.
Q_DECLARE_METATYPE(graphDialog::Plot)

class TestGraphDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A desktop's screen: the offscreen platform's 800 x 600 would move
        // the window away from the position this test stores.
        WindowPlacement::setScreensForTesting({QRect(0, 0, 1920, 1080)});
    }

    // Checks the state right after construction, before any show or sample.
    void windowAndWidgets()
    {
        Fixture f;
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("RurodovTarvo. Graphs"));
        // Its designed size, which the screen may cut down.
        QCOMPARE(f.dialog.size(), QSize(780, 847));
        QVERIFY(f.dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Update period (s)"));
        QCOMPARE(f.dialog.findChild<QPushButton *>("graphVisibility_pBtn")->text(), QStringLiteral("Graph visibility"));
        auto *spin = f.dialog.findChild<QSpinBox *>("spinBox");
        // The same bounds that `updatePeriod` clamps requested periods to.
        QCOMPARE(spin->minimum(), 5);
        QCOMPARE(spin->maximum(), 1000);
        QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
        for (const char *name : {"save_pBtn", "copy_pBtn", "print_pBtn", "save_pBtn_t", "copy_pBtn_t", "print_pBtn_t"}) {
            auto *button = f.dialog.findChild<QPushButton *>(name);
            QVERIFY2(!button->icon().isNull(), name);
            QVERIFY2(button->text().isEmpty(), name);
            QCOMPARE(button->iconSize(), QSize(20, 20));
        }
        for (const char *name : {"menu_toolBtn", "menu_t_toolBtn"}) {
            auto *button = f.dialog.findChild<QToolButton *>(name);
            // The plots' tool buttons stay hidden; each still carries a three-entry instant-popup
            // menu.
            QVERIFY2(button->isHidden(), name);
            QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
            QCOMPARE(button->menu()->actions().size(), 3);
        }
        // The data folder exists already, created while the fixture's recorder was built and
        // started, before any sample.
        QVERIFY(QDir(f.dir.filePath("data")).exists());
    }

    // The plots take the room the window has, the temperature plot under the
    // RFD plot, each with its three buttons on its right; the period field
    // and the visibility button above them. The window can be made as small
    // as a 1024 x 768 screen needs (with a title bar), and then smaller still.
    void plotsTakeTheWindowsRoom_data()
    {
        // Each row asks for a window size; rows below the minimum size show how the window is held
        // at that minimum.
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed") << QSize(780, 847);
        QTest::newRow("1024 x 768 screen") << QSize(780, 734);
        QTest::newRow("wide and low") << QSize(1200, 600);
        QTest::newRow("smallest") << QSize(0, 0);
    }

    void plotsTakeTheWindowsRoom()
    {
        QFETCH(QSize, size);
        Fixture f;
        // Differing minimum and maximum sizes mean the window can be resized at all.
        QVERIFY(f.dialog.minimumSize() != f.dialog.maximumSize());
        QVERIFY(f.dialog.minimumSize().width() <= 1016 && f.dialog.minimumSize().height() <= 734);
        f.dialog.resize(size);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        // The size the window should really get: the request, grown to the minimum where it is
        // smaller, e.g. the 0 x 0 row becomes exactly the minimum size.
        const QSize shown = size.expandedTo(f.dialog.minimumSize());
        QCOMPARE(f.dialog.size(), shown);

        const auto rect = [&f](const char *name) { return f.dialog.findChild<QWidget *>(name)->geometry(); };
        const QRect window = f.dialog.rect();
        const QRect rfd = rect("widgetPlot");
        const QRect temperature = rect("widgetPlot_t");
        QVERIFY(window.contains(rfd) && window.contains(temperature));
        // Same left edge and width: the two plots form one column, so their time axes line up.
        QCOMPARE(temperature.left(), rfd.left());
        QCOMPARE(temperature.width(), rfd.width());
        QVERIFY(temperature.top() > rfd.bottom());
        // The RFD plot gets at least as much height as the temperature plot.
        QVERIFY(rfd.height() >= temperature.height());
        // Nothing but margins around the plots.
        QVERIFY(rfd.left() <= 10 && window.height() - temperature.bottom() <= 10);
        for (const char *above : {"horizontalLayoutWidget", "graphVisibility_pBtn"}) {
            QVERIFY2(window.contains(rect(above)) && rect(above).bottom() < rfd.top(), above);
        }
        QVERIFY(rect("graphVisibility_pBtn").left() > rect("horizontalLayoutWidget").right());
        const QList<std::pair<QRect, const char *>> columns = {{rfd, "save_pBtn"}, {rfd, "copy_pBtn"},
            {rfd, "print_pBtn"}, {temperature, "save_pBtn_t"}, {temperature, "copy_pBtn_t"}, {temperature, "print_pBtn_t"}};
        for (const auto &[plot, name] : columns) {
            const QRect button = rect(name);
            // Each side button keeps a fixed 31 x 31 size, whatever the window's size.
            QCOMPARE(button.size(), QSize(31, 31));
            // Buttons sit to the right of their own plot and within its vertical span, so the
            // three buttons of each plot form a column beside it.
            QVERIFY2(window.contains(button) && button.left() > plot.right(), name);
            QVERIFY2(button.top() > plot.top() && button.bottom() < plot.bottom(), name);
            QVERIFY2(window.width() - button.right() <= 12, name);
        }
        // Hidden, the tool buttons keep the small default geometry at the parent's origin and take
        // no room in the layout.
        QCOMPARE(rect("menu_toolBtn"), QRect(0, 0, 25, 19));
        QCOMPARE(rect("menu_t_toolBtn"), QRect(0, 0, 25, 19));
    }

    // The RFD plot's layout: row 0 holds the title, row 1 a sub-grid holding the legend, row 2 the
    // axis rect.
    void rfdPlotLayout()
    {
        Fixture f;
        QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        auto *title = qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("RFD and RFDEG"));
        QCOMPARE(title->font().family(), QStringLiteral("Helvetica"));
        QCOMPARE(title->font().pointSize(), 11);
        auto *legendRow = qobject_cast<QCPLayoutGrid *>(plot->plotLayout()->element(1, 0));
        QVERIFY(legendRow);
        QCOMPARE(legendRow->element(0, 0), static_cast<QCPLayoutElement *>(plot->legend));
        QCOMPARE(legendRow->margins(), QMargins(10, 0, 10, 0));
        QCOMPARE(plot->legend->fillOrder(), QCPLayoutGrid::foColumnsFirst);
        QVERIFY(plot->legend->visible());
        // A tiny stretch factor makes the legend row take only the height it needs, leaving the
        // rest to the axis rect.
        QCOMPARE(plot->plotLayout()->rowStretchFactors().at(1), 0.001);
        QCOMPARE(plot->plotLayout()->element(2, 0), static_cast<QCPLayoutElement *>(plot->axisRect()));
        // Only the legend's items can be selected, not the legend as a whole; this lets
        // `selectionSync` tie legend items to graphs.
        QCOMPARE(plot->legend->selectableParts(), QCPLegend::SelectableParts(QCPLegend::spItems));
        QCOMPARE(plot->interactions(), QCP::Interactions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                                                         | QCP::iSelectAxes | QCP::iSelectLegend));
        // One pen colour per graph, in graph order; the index matches `kNames`.
        const QList<QColor> pens = {{0, 0, 0},     {0, 128, 0},   {128, 0, 128}, {255, 0, 0},
                                    {255, 0, 128}, {0, 128, 128}, {255, 128, 0}, {128, 128, 128}};
        QCOMPARE(plot->graphCount(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(plot->graph(i)->name(), kNames.at(i));
            QCOMPARE(plot->graph(i)->pen().color(), pens.at(i));
            QCOMPARE(plot->graph(i)->keyAxis(), plot->xAxis);
            QVERIFY(!plot->graph(i)->antialiasedFill());
        }
        // All eight graphs start visible, and the menu lists each by its label in graph order.
        QCOMPARE(f.visibilityMenu()->checkedNames(), kNames);
    }

    void temperaturePlotLayout()
    {
        Fixture f;
        QCustomPlot *plot = f.plot(graphDialog::TemperaturePlot);
        auto *title = qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0));
        QVERIFY(title);
        // The temperature plot has one graph and no legend, and has no legend-selection
        // interaction.
        QCOMPARE(title->text(), QStringLiteral("Internal temperature, °C"));
        QCOMPARE(plot->graphCount(), 1);
        QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::blue));
        QVERIFY(!plot->legend->visible());
        QCOMPARE(plot->interactions(), QCP::Interactions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                                                         | QCP::iSelectAxes));
    }

    // Run for both plots, since each builds its own axes.
    void axesAndSharedTicker_data()
    {
        QTest::addColumn<graphDialog::Plot>("which");
        QTest::newRow("RFD") << graphDialog::RfdPlot;
        QTest::newRow("temperature") << graphDialog::TemperaturePlot;
    }

    void axesAndSharedTicker()
    {
        QFETCH(graphDialog::Plot, which);
        Fixture f;
        QCustomPlot *plot = f.plot(which);
        // The top and right axes are drawn without tick labels.
        QVERIFY(plot->xAxis2->visible() && !plot->xAxis2->tickLabels());
        QVERIFY(plot->yAxis2->visible() && !plot->yAxis2->tickLabels());
        auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        QVERIFY(ticker);
        QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("hh:mm:ss"));
        // Keys are UTC seconds since 1970; the local-time spec shows them as the local clock reads
        // them, in the zone `main` sets.
        QCOMPARE(ticker->dateTimeSpec(), Qt::LocalTime);
        // Both plots hold one and the same ticker object, so a change to the time format reaches
        // both.
        QCOMPARE(ticker.data(), f.plot(graphDialog::RfdPlot)->xAxis->ticker().data());
        QCOMPARE(ticker.data(), f.plot(graphDialog::TemperaturePlot)->xAxis->ticker().data());
    }

    // Before any sample the nine graphs are set empty, whatever they held.
    void noSampleGivesEmptyGraphs()
    {
        Fixture f;
        // Data placed here first, so an empty result proves the update cleared the graphs rather
        // than left them untouched.
        f.plot(graphDialog::TemperaturePlot)->graph(0)->setData({1, 2}, {3, 4});
        for (int i = 0; i < 8; ++i)
            f.plot(graphDialog::RfdPlot)->graph(i)->setData({1}, {double(i)});
        // Called with the recorder still empty; the same update fills or clears both plots.
        f.dialog.updateTPlot();
        QVERIFY(f.plot(graphDialog::TemperaturePlot)->graph(0)->data()->isEmpty());
        for (int i = 0; i < 8; ++i)
            QVERIFY(f.plot(graphDialog::RfdPlot)->graph(i)->data()->isEmpty());
    }

    // The graphs hold the latest N samples, oldest first, keyed by their
    // times (whole UTC seconds).
    void graphsShowTheLatestSamples()
    {
        // Capacity 3: of five samples only the last three stay.
        Fixture f(3);
        QVector<double> times;
        // Sample i has temperature 40 + i and base 10 * i, so samples 2..4 carry temperatures 42,
        // 43, 44 and bases 20, 30, 40.
        for (int i = 0; i < 5; ++i)
            times << f.feed(40 + i, 10 * i);
        // Keys of samples 2, 3 and 4, the three the capacity keeps.
        const QVector<double> latest = times.mid(2);
        const QCPGraph *temperature = f.plot(graphDialog::TemperaturePlot)->graph(0);
        QCOMPARE(keys(temperature), latest);
        QCOMPARE(values(temperature), (QVector<double>{42, 43, 44}));
        for (int channel = 0; channel < 8; ++channel) {
            const QCPGraph *graph = f.plot(graphDialog::RfdPlot)->graph(channel);
            QCOMPARE(keys(graph), latest);
            // Channel c holds base + c, e.g. channel 3 shows 23, 33 and 43.
            QCOMPARE(values(graph), (QVector<double>{20.0 + channel, 30.0 + channel, 40.0 + channel}));
        }
        // The newest key is the clock's current second, proving samples are keyed by their time of
        // capture.
        QCOMPARE(latest.last(), double(f.clock.utc.toSecsSinceEpoch()));
    }

    // Both plots follow the samples: the time axis ends 10 s after the last.
    void plotsFollowTheSamples()
    {
        Fixture f;
        f.feed(40, 1);
        const double last = f.feed(41, 2);
        for (auto which : {graphDialog::RfdPlot, graphDialog::TemperaturePlot}) {
            // Both time axes end 10 s past the last sample, on both plots.
            QCOMPARE(f.plot(which)->xAxis->range().upper, last + 10);
            QCOMPARE(f.plot(which)->xAxis2->range().upper, last + 10);
        }
        // Temperatures 40 and 41: twice the span round 40.5.
        QCOMPARE(f.plot(graphDialog::TemperaturePlot)->yAxis->range().lower, 39.5);
        // Temperatures 40 and 41 span 1; that span doubled round the middle 40.5 gives 39.5 to
        // 41.5, and the right axis mirrors it.
        QCOMPARE(f.plot(graphDialog::TemperaturePlot)->yAxis->range().upper, 41.5);
        QCOMPARE(f.plot(graphDialog::TemperaturePlot)->yAxis2->range().upper, 41.5);
    }

    void everySampleGoesToTheDataFile()
    {
        Fixture f;
        f.feed(40, 1);
        f.feed(40.5, 2);
        f.feed(41, 3);
        // The file is named by the day of the samples, which stays 9 March under the time zone
        // `main` sets.
        QFile file(f.dir.filePath("data/2024_03_09.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The text ends with a line break, so the split yields an empty last piece after the three
        // sample lines.
        QCOMPARE(lines.size(), 5);  // header, three samples, nothing after the last line end
        QVERIFY(lines.at(0).startsWith("Time "));
        QVERIFY(lines.at(3).startsWith(f.clock.utc.toLocalTime().toString("hh:mm:ss").toLatin1()));
        // A fixed-width layout puts the temperature in the 20 bytes starting at byte 20; for the
        // third sample that is 41.
        QCOMPARE(lines.at(3).mid(20, 20).trimmed(), QByteArray("41"));
        QVERIFY(lines.at(4).isEmpty());
    }

    // A sample with fewer values than channels leaves gaps, not a crash.
    void shortSampleLeavesGaps()
    {
        Fixture f;
        // Two RFD values and no RFDEG values for eight graphs.
        f.samples.take(40, {1, 2}, {});
        const QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        // Graph 1 gets the second given value, 2; graphs 2 to 7 get NaN, which QCustomPlot draws
        // as a gap.
        QCOMPARE(values(plot->graph(1)), QVector<double>{2});
        QVERIFY(qIsNaN(values(plot->graph(2)).value(0)));
        QVERIFY(qIsNaN(values(plot->graph(7)).value(0)));
    }

    // While an axis line is selected new samples do not move the view, even
    // with auto-follow on; a selected tick label does not count.
    void selectedAxisLineHoldsTheView_data()
    {
        // Each row picks a plot, one of its four axes, the part to select and whether the view
        // must stay put.
        QTest::addColumn<graphDialog::Plot>("which");
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QCPAxis::SelectablePart>("part");
        QTest::addColumn<bool>("held");
        for (auto which : {graphDialog::RfdPlot, graphDialog::TemperaturePlot}) {
            const QByteArray plot = which == graphDialog::RfdPlot ? "RFD " : "temperature ";
            for (const char *axis : {"xAxis", "xAxis2", "yAxis", "yAxis2"})
                QTest::newRow(plot + axis + " line") << which << axis << QCPAxis::spAxis << true;
            // A selected tick label, even on the time axis, leaves following active.
            QTest::newRow(plot + "xAxis tick labels") << which << "xAxis" << QCPAxis::spTickLabels << false;
        }
    }

    void selectedAxisLineHoldsTheView()
    {
        QFETCH(graphDialog::Plot, which);
        QFETCH(QString, axis);
        QFETCH(QCPAxis::SelectablePart, part);
        QFETCH(bool, held);
        Fixture f;
        f.feed(40, 1);
        f.feed(41, 2);
        QCustomPlot *plot = f.plot(which);
        // Moved to a view the follow would replace: the time range shifted back so its upper end
        // lies 50 s before the following end.
        const QCPRange time(plot->xAxis->range().lower - 100, plot->xAxis->range().upper - 50);
        const QCPRange value(-1000, 1000);
        plot->xAxis->setRange(time);
        plot->yAxis->setRange(value);
        axisNamed(plot, axis)->setSelectedParts(part);
        // Following stays on, so only the selection can keep the view still.
        QVERIFY(f.dialog.autoFollow(which));
        f.feed(42, 3);
        // For held rows both ranges must be unchanged after the new sample; for the tick-label row
        // the follow must have moved them.
        QCOMPARE(sameRange(plot->xAxis->range(), time) && sameRange(plot->yAxis->range(), value), held);
    }

    // Dragging and zooming stop the plot from following; a right click makes
    // it follow again at once. Each plot has its own flag.
    void mouseRules_data()
    {
        QTest::addColumn<graphDialog::Plot>("which");
        QTest::newRow("RFD") << graphDialog::RfdPlot;
        QTest::newRow("temperature") << graphDialog::TemperaturePlot;
    }

    void mouseRules()
    {
        QFETCH(graphDialog::Plot, which);
        // Used to check that the mouse on one plot leaves the other plot's flag alone.
        const auto other = which == graphDialog::RfdPlot ? graphDialog::TemperaturePlot : graphDialog::RfdPlot;
        Fixture f;
        // Needs the real plot size so the synthetic mouse positions hit the axis rect.
        f.layOut();
        f.feed(40, 1);
        f.feed(41, 2);
        QCustomPlot *plot = f.plot(which);

        // A click without movement leaves following on.
        sendMouse(plot, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, insideAxisRect(plot));
        sendMouse(plot, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, insideAxisRect(plot));
        QVERIFY(f.dialog.autoFollow(which));
        // Moving without a held button neither.
        sendMouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, insideAxisRect(plot) + QPoint(30, 0));
        QVERIFY(f.dialog.autoFollow(which));

        // A real drag turns following off for this plot only.
        drag(plot, QPoint(-60, 20));
        QVERIFY(!f.dialog.autoFollow(which));
        QVERIFY(f.dialog.autoFollow(other));
        const QCPRange dragged = plot->xAxis->range();
        // A new sample no longer moves the dragged view.
        f.feed(42, 3);
        QVERIFY(sameRange(plot->xAxis->range(), dragged));

        // A right click turns following back on and re-places the view at once, without waiting
        // for the next sample.
        sendMouse(plot, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, insideAxisRect(plot));
        sendMouse(plot, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, insideAxisRect(plot));
        QVERIFY(f.dialog.autoFollow(which));
        // The time axis again ends 10 s after the clock's latest second, as in
        // `plotsFollowTheSamples`.
        QCOMPARE(plot->xAxis->range().upper, double(f.clock.utc.toSecsSinceEpoch()) + 10);

        wheel(plot);
        QVERIFY(!f.dialog.autoFollow(which));
        const QCPRange zoomed = plot->xAxis->range();
        // The wheel changed the view, so the zoom really happened before the check that samples no
        // longer move it.
        QVERIFY(!sameRange(zoomed, dragged));
        f.feed(43, 4);
        QVERIFY(sameRange(plot->xAxis->range(), zoomed));
        // The other plot kept following throughout.
        QVERIFY(f.dialog.autoFollow(other));
    }

    // A selected axis line pins the other axis for drags and zooms: with the
    // time axis selected only time moves, with the value axis only values.
    void axisLock_data()
    {
        // Each row selects one of the four axes of one plot; horizontal axes lock values, vertical
        // ones lock time.
        QTest::addColumn<graphDialog::Plot>("which");
        QTest::addColumn<QString>("axis");
        for (auto which : {graphDialog::RfdPlot, graphDialog::TemperaturePlot}) {
            const QByteArray plot = which == graphDialog::RfdPlot ? "RFD " : "temperature ";
            for (const char *axis : {"xAxis", "xAxis2", "yAxis", "yAxis2"})
                QTest::newRow(plot + axis) << which << axis;
        }
    }

    void axisLock()
    {
        QFETCH(graphDialog::Plot, which);
        QFETCH(QString, axis);
        Fixture f;
        f.layOut();
        // Four samples give non-zero ranges on both axes, so a move would be seen.
        for (int i = 0; i < 4; ++i)
            f.feed(40 + i, i);
        QCustomPlot *plot = f.plot(which);
        QCPAxis *selected = axisNamed(plot, axis);
        // Horizontal axes carry time, so selecting `xAxis` or `xAxis2` should leave only time
        // movable.
        const bool timeSelected = selected->orientation() == Qt::Horizontal;
        selected->setSelectedParts(QCPAxis::spAxis);
        // The click handler is called directly, as a synthetic click would also have to hit the
        // thin axis line; it applies the lock for the selected axis.
        if (which == graphDialog::RfdPlot)
            f.dialog.graphs_axisClicked(selected, QCPAxis::spAxis);
        else
            f.dialog.graphs_t_axisClicked(selected, QCPAxis::spAxis);
        const QCPRange time = plot->xAxis->range();
        const QCPRange value = plot->yAxis->range();

        drag(plot, QPoint(-80, 40));
        // The selected axis's direction moves, e.g. with `yAxis2` selected the value range changes
        // and the time range stays.
        QCOMPARE(sameRange(plot->xAxis->range(), time), !timeSelected);
        QCOMPARE(sameRange(plot->yAxis->range(), value), timeSelected);
        // The wheel obeys the same lock as the drag.
        wheel(plot);
        QCOMPARE(sameRange(plot->xAxis->range(), time), !timeSelected);
        QCOMPARE(sameRange(plot->yAxis->range(), value), timeSelected);
        // The second axes mirror the first.
        QVERIFY(sameRange(plot->xAxis2->range(), plot->xAxis->range()));
        QVERIFY(sameRange(plot->yAxis2->range(), plot->yAxis->range()));
    }

    // Without a selected axis a drag moves both axes.
    void dragMovesBothAxesWithoutSelection()
    {
        Fixture f;
        f.layOut();
        for (int i = 0; i < 4; ++i)
            f.feed(40 + i, i);
        QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        const QCPRange time = plot->xAxis->range();
        const QCPRange value = plot->yAxis->range();
        // Moves the view left-right and up-down by the same offset as in `axisLock`.
        drag(plot, QPoint(-80, 40));
        QVERIFY(!sameRange(plot->xAxis->range(), time));
        QVERIFY(!sameRange(plot->yAxis->range(), value));
    }

    // Selection is mirrored both ways between graphs and their legend items on the RFD plot.
    void selectionSync()
    {
        Fixture f;
        f.feed(40, 1);
        f.feed(41, 2);
        QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        QCPGraph *graph = plot->graph(2);
        // Selecting a graph's whole data range, as a click on the graph would.
        graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
        // The handler is called by hand because the selection was set in code, not by a click.
        f.dialog.plottableClicked();
        // The graph's selection now shows on its legend item.
        QVERIFY(plot->legend->itemWithPlottable(graph)->selected());

        QCPGraph *other = plot->graph(5);
        // Selecting a legend item instead selects its graph's whole data range.
        plot->legend->itemWithPlottable(other)->setSelected(true);
        f.dialog.plottableClicked();
        QVERIFY(other->selected());
        QCOMPARE(other->selection().dataRange(), other->data()->dataRange());
        // Graph 0, never selected, stays unselected in both places.
        QVERIFY(!plot->graph(0)->selected());
        QVERIFY(!plot->legend->itemWithPlottable(plot->graph(0))->selected());
    }

    void hiddenGraphsTurnGrayAndLeaveTheScale()
    {
        Fixture f;
        f.feed(40, 1);
        f.feed(41, 2);
        // RFD4 far away from the others.
        f.clock.utc = f.clock.utc.addSecs(5);
        // A value of 1000 in RFD channel 4 (graph 3) stretches the value axis far past the others.
        f.samples.take(41, {1, 2, 3, 1000}, {4, 5, 6, 7});
        QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        QVERIFY(plot->yAxis->range().contains(1000));

        // Hiding graph 3 rescales without it, so 1000 leaves the range; its legend text turns gray
        // and its menu entry is unchecked.
        f.dialog.setGraphVisible(3, false);
        QVERIFY(!plot->graph(3)->visible());
        QCOMPARE(plot->legend->itemWithPlottable(plot->graph(3))->textColor(), QColor(Qt::gray));
        QVERIFY(!plot->yAxis->range().contains(1000));
        QList<bool> expected = flagsOf(true);
        expected[3] = false;
        QCOMPARE(f.dialog.graphVisibleFlags(), expected);
        QVERIFY(!f.menuEntry("RFD Channel 4")->isChecked());

        // Showing it again restores black text and the scale that includes 1000.
        f.dialog.setGraphVisible(3, true);
        QCOMPARE(plot->legend->itemWithPlottable(plot->graph(3))->textColor(), QColor(Qt::black));
        QCOMPARE(f.dialog.graphVisibleFlags(), flagsOf(true));
        QVERIFY(plot->yAxis->range().contains(1000));
        // Indexes outside 0..7 change nothing.
        f.dialog.setGraphVisible(8, false);  // no such graph
        f.dialog.setGraphVisible(-1, false);
        QCOMPARE(f.dialog.graphVisibleFlags(), flagsOf(true));
    }

    // The legend and the menu name the graphs by the channels' names, the
    // RFD graphs in the legend's first row and RFDEG in its second; two
    // channels of one name stay two entries of the menu.
    void graphsNamedByTheChannels()
    {
        Fixture f;
        QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        // Two legend rows of four graphs each.
        QCOMPARE(plot->legend->rowCount(), 2);
        QCOMPARE(plot->legend->columnCount(), 4);
        f.dialog.setGraphVisible(5, false);
        // Two equal names and an ellipsis in a name are kept as given, with the prefix of each
        // graph family added.
        f.dialog.setChannelNames({"GPS", "GPS", "Rubidium stan…", "Channel 4"});
        const QStringList labels = {"RFD GPS",   "RFD GPS",   "RFD Rubidium stan…",   "RFD Channel 4",
                                    "RFDEG GPS", "RFDEG GPS", "RFDEG Rubidium stan…", "RFDEG Channel 4"};
        QCOMPARE(f.dialog.graphLabels(), labels);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(plot->graph(i)->name(), labels.at(i));
        // Graph 4, the first RFDEG graph, opens the legend's second row.
        QCOMPARE(qobject_cast<QCPPlottableLegendItem *>(plot->legend->element(1, 0))->plottable(), plot->graph(4));
        // The visibility stays with the graph across the renaming.
        QVERIFY(!plot->graph(5)->visible());
        const QList<QAction *> entries = f.visibilityMenu()->actions();
        // Menu actions follow graph order, so action 1 belongs to graph 1 even though graph 0 has
        // the same label.
        QCOMPARE(entries.at(1)->text(), QStringLiteral("RFD GPS"));
        QVERIFY(!entries.at(5)->isChecked());
        // Triggering action 1 hides graph 1 only; entries are matched by position, not by text.
        entries.at(1)->trigger();
        QVERIFY(plot->graph(0)->visible());
        QVERIFY(!plot->graph(1)->visible());
        // The data file keeps its column names.
        QCOMPARE(f.dialog.graphNames(), (QStringList{"RFD1", "RFD2", "RFD3", "RFD4", "RFDEG1", "RFDEG2", "RFDEG3", "RFDEG4"}));
    }

    void visibilityMenuShowsAndHidesGraphs()
    {
        Fixture f;
        // The sixth graph, index 5, is the only one hidden afterwards.
        f.menuEntry("RFDEG Channel 2")->trigger();
        QCOMPARE(f.dialog.graphVisibleFlags(), (QList<bool>{true, true, true, true, true, false, true, true}));
        // The two bulk entries set all eight graphs at once.
        f.menuEntry("Uncheck all")->trigger();
        QCOMPARE(f.dialog.graphVisibleFlags(), flagsOf(false));
        f.menuEntry("Check all")->trigger();
        QCOMPARE(f.dialog.graphVisibleFlags(), flagsOf(true));
    }

    void storedVisibilityIsApplied_data()
    {
        // Each row is a full set of eight flags to apply.
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("all") << flagsOf(true);
        QTest::newRow("some") << QList<bool>{false, true, true, false, true, true, true, false};
        // All hidden is accepted too.
        QTest::newRow("none") << flagsOf(false);
    }

    void storedVisibilityIsApplied()
    {
        QFETCH(QList<bool>, flags);
        Fixture f;
        // Applying stored flags updates the graphs and the menu's checks together.
        f.dialog.setGraphVisibleFlags(flags);
        QCOMPARE(f.dialog.graphVisibleFlags(), flags);
        QStringList checked;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(f.plot(graphDialog::RfdPlot)->graph(i)->visible(), flags.at(i));
            if (flags.at(i))
                checked << kNames.at(i);
        }
        // The menu checks exactly the visible graphs, in graph order.
        QCOMPARE(f.visibilityMenu()->checkedNames(), checked);
    }

    // translate() re-applies every text in the current language and keeps
    // which graphs are shown.
    void translationKeepsVisibility()
    {
        Fixture f;
        // Graphs 1 and 6 hidden before translating.
        f.dialog.setGraphVisible(1, false);
        f.dialog.setGraphVisible(6, false);
        const QList<bool> flags = f.dialog.graphVisibleFlags();

        MarkingTranslator translator;
        // The translator is installed only for the one `translate()` call and removed right after,
        // so the texts it returns are the ones the dialog stored.
        QCoreApplication::installTranslator(&translator);
        f.dialog.translate();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("X-RurodovTarvo. Graphs"));
        QCOMPARE(f.dialog.findChild<QPushButton *>("graphVisibility_pBtn")->text(), QStringLiteral("X-Graph visibility"));
        QCOMPARE(f.dialog.findChild<QLabel *>("label")->text(), QStringLiteral("X-Update period (s)"));
        QCustomPlot *plot = f.plot(graphDialog::RfdPlot);
        // The plot titles are translated too, not only the widgets' texts.
        QCOMPARE(qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0))->text(),
                 QStringLiteral("X-RFD and RFDEG"));
        QCOMPARE(qobject_cast<QCPTextElement *>(f.plot(graphDialog::TemperaturePlot)->plotLayout()->element(0, 0))->text(),
                 QStringLiteral("X-Internal temperature, °C"));
        QCOMPARE(f.dialog.graphVisibleFlags(), flags);
        QStringList checked;
        for (int i = 0; i < 8; ++i) {
            // Each graph label is translated and keeps its own visibility.
            QCOMPARE(plot->graph(i)->name(), "X-" + kNames.at(i));
            QCOMPARE(plot->graph(i)->visible(), flags.at(i));
            if (flags.at(i))
                checked << "X-" + kNames.at(i);
        }
        // In this case the data-file column names are translated as well.
        QCOMPARE(f.dialog.graphNames().first(), QStringLiteral("X-RFD1"));
        QCOMPARE(f.visibilityMenu()->checkedNames(), checked);
        // The menu rebuilt in the new language still ends with the bulk entries.
        QCOMPARE(f.visibilityMenu()->actions().last()->text(), QStringLiteral("X-Uncheck all"));
        // The translated menu still drives the graphs.
        f.menuEntry("X-RFD Channel 3")->trigger();
        QVERIFY(!plot->graph(2)->visible());
        QVERIFY(plot->graph(0)->visible());
    }

    void updatePeriod_data()
    {
        // Rows give a requested period and the period expected after clamping to 5..1000 s.
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("period");
        QTest::newRow("within range") << 12 << 12;
        QTest::newRow("below the minimum") << 2 << 5;
        QTest::newRow("zero") << 0 << 5;
        QTest::newRow("above the maximum") << 5000 << 1000;
    }

    void updatePeriod()
    {
        QFETCH(int, requested);
        QFETCH(int, period);
        Fixture f;
        // The recorder's one timer, set for the next period's beginning.
        auto *timer = f.samples.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(timer && timer->isActive());
        // Before any change the timer waits at most one 5 s period plus the tick delay.
        QVERIFY(timer->interval() <= 5000 + SampleRecorder::TickDelayMs);
        // Changing the period re-arms the timer at once.
        f.dialog.setUpdatePeriod(requested);
        QCOMPARE(f.dialog.updatePeriod(), period);
        QCOMPARE(f.samples.period(), period);
        QVERIFY(timer->isActive());
        // Periods are counted from 1970-01-01 UTC: the next one begins that
        // far from the clock's moment.
        const qint64 now = f.clock.utc.toSecsSinceEpoch();
        // Start moment 2024-03-09 18:30:05 UTC is 1710009005 s; for period 12 the remainder is 5,
        // so the timer waits 7 s plus the tick delay; for 5 the remainder is 0 and it waits a full
        // 5 s; for 1000 it waits 995 s.
        QCOMPARE(timer->interval(), int(period - now % period) * 1000 + SampleRecorder::TickDelayMs);
    }

    // Every tick of the update timer asks for a sample (the temperature
    // reading, whose reply carries it).
    void timerAsksForSamples()
    {
        Fixture f;
        auto *timer = f.samples.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(timer);
        for (int tick = 1; tick <= 2; ++tick) {
            // Restarting with 10 ms forces an early tick instead of waiting for the period.
            timer->start(10);
            // Waits, processing events, until exactly one more request has been made; each tick
            // asks once.
            QTRY_COMPARE(f.asked.size(), tick);
            // After a tick the timer is armed again for the following period.
            QVERIFY(timer->isActive()); // set for the next period
        }
        // Every request made is the temperature command.
        QCOMPARE(f.asked.count(COMMAND_GET_TEMPERATURE), f.asked.size());
    }

    void saveWritesPngWhateverTheExtension_data()
    {
        QTest::addColumn<graphDialog::Plot>("which");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("name");
        // Rows pair a plot with its file-name prefix and the name the chooser returns; none ends
        // in .png.
        QTest::newRow("RFD as .jpg") << graphDialog::RfdPlot << "RFDEG_" << "plot.jpg";
        QTest::newRow("temperature as .jpg") << graphDialog::TemperaturePlot << "Temperature_" << "t.jpg";
        QTest::newRow("no extension") << graphDialog::RfdPlot << "RFDEG_" << "plain";
    }

    void saveWritesPngWhateverTheExtension()
    {
        QFETCH(graphDialog::Plot, which);
        QFETCH(QString, prefix);
        QFETCH(QString, name);
        Fixture f;
        f.feed(40, 1);
        f.feed(41, 2);
        const QString first = f.dir.filePath("first");
        QDir().mkpath(first);
        // The folder the chooser should open in, before any save.
        f.dialog.setSaveDirectory(which, first);
        const QString target = f.dir.filePath("chosen/" + name);
        QDir().mkpath(f.dir.filePath("chosen"));
        QStringList asked;
        // Replaces the file dialog: records what it was asked and answers with the chosen path.
        f.dialog.setFileChooser([&](QWidget *, const QString &caption, const QString &proposed, const QString &filter) {
            asked << caption << proposed << filter;
            return target;
        });
        if (which == graphDialog::RfdPlot)
            f.dialog.onSaveGraph();
        else
            f.dialog.onSaveGraph_t();

        const QString stamp = f.clock.utc.toLocalTime().toString("yyyy_MM_dd_hh_mm_ss");
        // The chooser opens in the stored folder and proposes the prefix plus the local time of
        // the last sample, down to seconds, as a .png name.
        QCOMPARE(asked, (QStringList{"Save file", first + "/" + prefix + stamp + ".png", "Images (*.png *.jpg)"}));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file starts with the eight-byte PNG signature, whatever extension it has.
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage image(target, "PNG");
        // The image has the plot widget's size.
        QCOMPARE(image.size(), f.plot(which)->size());
        // The chosen file's folder becomes the next starting folder for this plot only.
        QCOMPARE(f.dialog.saveDirectory(which), f.dir.filePath("chosen"));
        const auto other = which == graphDialog::RfdPlot ? graphDialog::TemperaturePlot : graphDialog::RfdPlot;
        // The other plot keeps its default starting folder, the current directory.
        QCOMPARE(f.dialog.saveDirectory(other), QDir::currentPath());
        // The outcome is reported in a tool tip naming the file.
        QCOMPARE(QToolTip::text(), "The image was saved to " + target);
    }

    // A file that cannot be written is said over the plot, with the reason.
    void unwritableSaveIsSaid()
    {
        Fixture f;
        // The window is shown first, as the message appears over the plot.
        f.dialog.show();
        // A folder that does not exist, so writing fails.
        const QString target = f.dir.filePath("missing/folder/plot.png");
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return target; });
        f.dialog.onSaveGraph();
        // Nothing is created along the missing path; the message names the file and ends with the
        // reason.
        QVERIFY(!QFile::exists(target));
        QVERIFY2(QToolTip::text().startsWith("The image could not be saved to " + target + ": "),
                 qPrintable(QToolTip::text()));
    }

    void cancelledSaveWritesNothing()
    {
        Fixture f;
        const QString folder = f.dir.filePath("keep");
        // Setting the folder creates it when it does not exist yet.
        f.dialog.setSaveDirectory(graphDialog::RfdPlot, folder);
        QVERIFY(QDir(folder).exists());
        // An empty answer is taken as a cancelled dialog.
        f.dialog.setFileChooser([](QWidget *, const QString &, const QString &, const QString &) { return QString(); });
        f.dialog.onSaveGraph();
        // Cancelling keeps the stored folder and writes nothing into it.
        QCOMPARE(f.dialog.saveDirectory(graphDialog::RfdPlot), folder);
        QVERIFY(QDir(folder).isEmpty());
    }

    void saveDirectoryMustBeUsable()
    {
        Fixture f;
        // A regular file, so no folder can be created beneath it.
        QFile blocker(f.dir.filePath("afile"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A path that cannot become a folder falls back to the current directory.
        f.dialog.setSaveDirectory(graphDialog::TemperaturePlot, f.dir.filePath("afile/below"));
        QCOMPARE(f.dialog.saveDirectory(graphDialog::TemperaturePlot), QDir::currentPath());
        // An empty path falls back the same way.
        f.dialog.setSaveDirectory(graphDialog::TemperaturePlot, QString());
        QCOMPARE(f.dialog.saveDirectory(graphDialog::TemperaturePlot), QDir::currentPath());
        // A missing nested path is created and kept.
        f.dialog.setSaveDirectory(graphDialog::TemperaturePlot, f.dir.filePath("new/folder"));
        QCOMPARE(f.dialog.saveDirectory(graphDialog::TemperaturePlot), f.dir.filePath("new/folder"));
        QVERIFY(QDir(f.dir.filePath("new/folder")).exists());
    }

    void copyPutsThePlotOnTheClipboard_data()
    {
        QTest::addColumn<graphDialog::Plot>("which");
        QTest::newRow("RFD") << graphDialog::RfdPlot;
        QTest::newRow("temperature") << graphDialog::TemperaturePlot;
    }

    void copyPutsThePlotOnTheClipboard()
    {
        QFETCH(graphDialog::Plot, which);
        Fixture f;
        f.feed(40, 1);
        f.feed(41, 2);
        // Cleared first, so the image checked afterwards must come from the copy.
        QApplication::clipboard()->clear();
        if (which == graphDialog::RfdPlot)
            f.dialog.onCopyGraph();
        else
            f.dialog.onCopyGraph_t();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), f.plot(which)->size());
        // Both images are converted to one format before comparing, as the clipboard may return
        // another; the reference is the plot rendered at its own size and scale 1.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 f.plot(which)->toPixmap(0, 0, 1.0).toImage().convertToFormat(QImage::Format_RGB32));
        // The copy is confirmed over the plot.
        QCOMPARE(QToolTip::text(), QStringLiteral("The plot was copied to the clipboard."));
    }

    // The print rendering draws the plot on an A4 page.
    void printRendersOnA4()
    {
        Fixture f;
        f.feed(40, 1);
        f.feed(41, 2);
        for (auto which : {graphDialog::RfdPlot, graphDialog::TemperaturePlot}) {
            const QString pdf = f.dir.filePath(which == graphDialog::RfdPlot ? "rfd.pdf" : "t.pdf");
            // The printer starts on Letter paper, so finding A4 afterwards proves the rendering
            // sets the page size itself.
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            if (which == graphDialog::RfdPlot)
                f.dialog.renderPlot(&printer);
            else
                f.dialog.renderPlot_t(&printer);
            // The page size seen after rendering is A4.
            QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            // The PDF page is 595 points wide, the width of A4.
            QVERIFY(bytes.contains("/MediaBox [0 0 595"));
        }
    }

    void myShowPlacesTheWindowOnce()
    {
        Fixture f;
        // The stored position is reported before the window is shown.
        f.dialog.setStoredPosition(QPoint(120, 80));
        QCOMPARE(f.dialog.windowPosition(), QPoint(120, 80));
        // The first show places the window at the stored position; the wide test screen from
        // `initTestCase` keeps it from being moved back on screen.
        f.dialog.myShow();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        QCOMPARE(f.dialog.pos(), QPoint(120, 80));
        // The reported position follows the window after a move.
        f.dialog.move(300, 200);
        QCOMPARE(f.dialog.windowPosition(), QPoint(300, 200));
        f.dialog.hide();
        // A later show keeps the moved position instead of re-applying the stored one.
        f.dialog.myShow();
        QCOMPARE(f.dialog.pos(), QPoint(300, 200));
        f.dialog.showMinimized();
        // Showing a minimized window restores it to normal.
        f.dialog.myShow();
        QVERIFY(!f.dialog.isMinimized());
        QVERIFY(f.dialog.isVisible());
    }
};

int main(int argc, char **argv)
{
    // Fixes the local time zone before the application starts, so local-time file names, stamps
    // and axis labels do not depend on the machine's zone.
    qputenv("TZ", "QLM-3");
    QApplication app(argc, argv);
    TestGraphDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_graphdialog.moc"
