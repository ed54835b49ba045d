// The history window on data files written by the graph window's writer:
// the last 24 hours at first showing, a gap drawn as a break, the status
// line, the stability of the shown channels with its error bars, the CSV
// exports and their failures said out loud, a range that ends before it
// begins, files that cannot be read, Cancel, translation and the shared
// save folder.

#include "backgroundjob.h"
#include "clock.h"
#include "graphdatafile.h"
#include "historydialog.h"
#include "russiancatalogue.h"
#include "samplefiles.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <qcustomplot.h>
#include <cmath>
#include <random>

namespace {

class SteppingClock : public Clock
{
public:
    QDateTime utc = QDateTime(QDate(2024, 3, 9), QTime(18, 30, 0), Qt::UTC);
    QDateTime currentLocal() const override { return utc.toLocalTime(); }
    QDateTime currentUtc() const override { return utc; }
};

class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "HistoryDialog" ? QStringLiteral("X-") + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

// Answers the next modal message box and keeps its text.
class MessageBoxCatcher : public QObject
{
public:
    QString text;
    void arm()
    {
        QTimer::singleShot(50, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            } else {
                arm();
            }
        });
    }
};

struct Fixture {
    QTemporaryDir dir;
    SteppingClock clock;
    GraphDataFile file{dir.filePath("data")};
    HistoryDialog dialog{clock, dir.filePath("data")};
    std::mt19937 random{17};
    std::normal_distribution<double> noise{0, 1e-12};

    // One sample as the graph window writes it, `secondsAgo` before now.
    void write(qint64 secondsAgo)
    {
        Sample s;
        s.time = double(clock.utc.addSecs(-secondsAgo).toSecsSinceEpoch());
        s.temperature = 41.5 + noise(random) * 1e11;
        for (int i = 0; i < 4; ++i) {
            s.rfd[std::size_t(i)] = 1e-12 * i + noise(random);
            s.rfdeg[std::size_t(i)] = noise(random);
        }
        QVERIFY(file.append(s));
    }
    // Ten samples 5 s apart in the last hour, ten minutes without, ten more.
    void writeHourWithGap()
    {
        for (int i = 0; i < 10; ++i)
            write(3600 - 5 * i);
        for (int i = 0; i < 10; ++i)
            write(1800 - 5 * i);
    }
    void show()
    {
        QSignalSpy read(&dialog, &HistoryDialog::readFinished);
        dialog.myShow();
        QVERIFY(read.wait(10000));
    }
    QCustomPlot *plot(const char *name) const { return dialog.findChild<QCustomPlot *>(name); }
    void showStabilityTab()
    {
        QSignalSpy done(&dialog, &HistoryDialog::stabilityFinished);
        dialog.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        QVERIFY(done.wait(10000));
    }
};

int gapsIn(const QCPGraph *graph)
{
    int gaps = 0;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        gaps += std::isnan(it->value);
    return gaps;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHistoryDialog : public QObject
{
    Q_OBJECT

private slots:
    void windowAtStart()
    {
        Fixture f;
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("RurodovTarvo. History"));
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.dialog.rangeFrom(), f.clock.utc.addSecs(-24 * 3600).toLocalTime());
        QCOMPARE(f.dialog.findChild<QDateTimeEdit *>("to_dtEdit")->dateTime(), f.clock.utc.toLocalTime());
        QVERIFY(f.dialog.findChild<QDateTimeEdit *>("from_dtEdit")->calendarPopup());
        auto *tabs = f.dialog.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("History"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Stability"));
        QVERIFY(f.dialog.findChild<QProgressBar *>("progressBar")->isHidden());
        QVERIFY(f.dialog.findChild<QPushButton *>("cancel_pBtn")->isHidden());
        QVERIFY(!f.dialog.findChild<QPushButton *>("exportSamples_pBtn")->isEnabled());
        QCOMPARE(f.plot("widgetPlot")->graphCount(), 8);
        QCOMPARE(f.plot("widgetPlot")->graph(4)->name(), QStringLiteral("RFDEG Channel 1"));
        QCOMPARE(f.plot("widgetPlot")->graph(3)->pen().color(), QColor(255, 0, 0));
        for (const char *name : {"save_pBtn", "copy_pBtn", "print_pBtn", "save_pBtn_t", "save_pBtn_s"})
            QVERIFY2(!f.dialog.findChild<QPushButton *>(name)->icon().isNull(), name);
        QCOMPARE(f.plot("widgetPlot_s")->xAxis->scaleType(), QCPAxis::stLogarithmic);
        QCOMPARE(f.plot("widgetPlot_s")->yAxis->scaleType(), QCPAxis::stLogarithmic);
    }

    // The first showing reads the last 24 hours; a sample of the day before
    // stays out; the ten minutes without samples are a break in every line.
    void firstShowingReadsTheLastDay()
    {
        Fixture f;
        f.write(25 * 3600);
        f.writeHourWithGap();
        f.show();
        QCOMPARE(f.dialog.data().size(), std::size_t(20));
        QCOMPARE(f.dialog.data().gapCount(), std::size_t(1));
        QVERIFY2(f.dialog.statusText().startsWith("Samples: 20, gaps: 1, files: 2;"), qPrintable(f.dialog.statusText()));
        for (int i = 0; i < 8; ++i) {
            const QCPGraph *graph = f.plot("widgetPlot")->graph(i);
            QCOMPARE(graph->dataCount(), 21);
            QCOMPARE(gapsIn(graph), 1);
        }
        QCOMPARE(gapsIn(f.plot("widgetPlot_t")->graph(0)), 1);
        // The whole range is in view.
        const QCPRange shown = f.plot("widgetPlot")->xAxis->range();
        QVERIFY(shown.contains(f.dialog.data().time.front()));
        QVERIFY(shown.contains(f.dialog.data().time.back()));
        QVERIFY(f.dialog.findChild<QPushButton *>("exportSamples_pBtn")->isEnabled());

        // Showing again does not read again.
        QSignalSpy read(&f.dialog, &HistoryDialog::readFinished);
        f.dialog.myShow();
        QVERIFY(!read.wait(300));
    }

    // Two days at 5 s are more samples than the plot has room for: it gets
    // a few points per bucket, and all of them once zoomed to a few minutes.
    void zoomedRangeIsDrawnFinely()
    {
        Fixture f;
        SampleFilesPlan plan;
        plan.start = f.clock.utc.addSecs(-20 * 3600);
        plan.seconds = 20 * 3600;
        QString error;
        QCOMPARE(writeSampleFiles(f.dir.filePath("data"), plan, &error), qint64(14400));
        f.show();
        QCustomPlot *plot = f.plot("widgetPlot");
        QVERIFY(plot->graph(0)->dataCount() < 14400 / 2);
        const double from = plan.start.addSecs(3600).toSecsSinceEpoch();
        plot->xAxis->setRange(from, from + 600);
        QTRY_VERIFY(plot->graph(0)->data()->findBegin(from) != plot->graph(0)->data()->constEnd()
                    && plot->graph(0)->data()->findEnd(from + 600) - plot->graph(0)->data()->findBegin(from) >= 121);
        int shown = 0;
        for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd(); ++it)
            shown += it->key >= from && it->key <= from + 600;
        QCOMPARE(shown, 121);  // every sample of the ten minutes
    }

    // The stability of each shown RFD channel, with error bars; hiding a
    // channel computes again without it.
    void stabilityOfTheShownChannels()
    {
        Fixture f;
        for (int i = 0; i < 200; ++i)
            f.write(3600 - 5 * i);
        f.show();
        f.showStabilityTab();
        const Stability::Table &table = f.dialog.stability();
        QCOMPARE(table.plan.tau0, std::int64_t(5));
        QCOMPARE(int(table.channels.size()), 4);
        QCustomPlot *plot = f.plot("widgetPlot_s");
        QCOMPARE(plot->graphCount(), 8);  // ADEV and MDEV of four channels
        QCOMPARE(plot->plottableCount(), 16);  // and their error bars
        QCOMPARE(plot->graph(0)->name(), QStringLiteral("Channel 1 ADEV"));
        QCOMPARE(plot->graph(1)->pen().style(), Qt::DashLine);
        QVERIFY(plot->graph(0)->dataCount() > 3);
        const QString text = f.dialog.findChild<QLabel *>("stability_lbl")->text();
        QVERIFY2(text.contains(QStringLiteral("τ0 = 5 s")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Channel 4: lowest ADEV ")), qPrintable(text));
        QVERIFY(text.contains("68.3 % confidence"));
        QVERIFY(text.contains(QStringLiteral("noise at τ0: white FM")));
        // The bars are the chi-squared interval, wider above than below.
        auto *bars = qobject_cast<QCPErrorBars *>(plot->plottable(1));
        QVERIFY(bars);
        const Stability::Point first = table.channels.front().points.front();
        QVERIFY(std::fabs(bars->data()->at(0).errorMinus - (first.adev.deviation - first.adev.lower)) < 1e-25);
        QVERIFY(std::fabs(bars->data()->at(0).errorPlus - (first.adev.upper - first.adev.deviation)) < 1e-25);
        QVERIFY(bars->data()->at(0).errorPlus > bars->data()->at(0).errorMinus);
        // The table: a row per tau of the first channel, its noise named;
        // the noise labelled on the plot at each tau with ADEV.
        auto *view = f.dialog.findChild<QTableView *>("stability_table");
        QCOMPARE(view->model()->rowCount(), int(table.plan.factors.size()));
        QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("white FM"));
        QCOMPARE(view->model()->index(0, 2).data().toString(), QLocale().toString(first.adev.deviation, 'e', 3));
        QVERIFY(plot->itemCount() > 3);
        QCOMPARE(qobject_cast<QCPItemText *>(plot->item(0))->text(), QStringLiteral("WFM"));

        // More statistics: HDEV and MTIE, MTIE without bars.
        f.dialog.findChild<QCheckBox *>("hdev_chBox")->setChecked(true);
        f.dialog.findChild<QCheckBox *>("mtie_chBox")->setChecked(true);
        QCOMPARE(plot->graphCount(), 16);
        QCOMPARE(plot->plottableCount(), 16 + 12);
        QCOMPARE(plot->yAxis->label(), QStringLiteral("σ(τ); TDEV, TIE rms and MTIE in seconds"));
        f.dialog.findChild<QCheckBox *>("hdev_chBox")->setChecked(false);
        f.dialog.findChild<QCheckBox *>("mtie_chBox")->setChecked(false);

        // 95 %: computed again, wider.
        QSignalSpy wider(&f.dialog, &HistoryDialog::stabilityFinished);
        auto *confidence = f.dialog.findChild<QComboBox *>("confidence_cBox");
        confidence->setCurrentIndex(1);
        emit confidence->activated(1);
        QVERIFY(wider.wait(10000));
        const Stability::Point &again95 = f.dialog.stability().channels.front().points.front();
        QCOMPARE(again95.adev.deviation, first.adev.deviation);
        QVERIFY(again95.adev.upper - again95.adev.lower > first.adev.upper - first.adev.lower);
        QVERIFY(f.dialog.findChild<QLabel *>("stability_lbl")->text().contains("95.0 % confidence"));
        // Drift removal: the fitted drift is named.
        QSignalSpy drift(&f.dialog, &HistoryDialog::stabilityFinished);
        f.dialog.findChild<QCheckBox *>("removeDrift_chBox")->setChecked(true);
        QVERIFY(drift.wait(10000));
        QVERIFY(f.dialog.findChild<QLabel *>("stability_lbl")->text().contains("Drift removed: "));

        QSignalSpy again(&f.dialog, &HistoryDialog::stabilityFinished);
        f.dialog.setGraphVisible(1, false);
        f.dialog.setGraphVisible(6, false);  // an RFDEG graph: no stability of its own
        QVERIFY(again.wait(10000));
        QCOMPARE(again.count(), 1);
        QCOMPARE(int(f.dialog.stability().channels.size()), 3);
        QCOMPARE(plot->graphCount(), 6);

        f.dialog.findChild<QCheckBox *>("mdev_chBox")->setChecked(false);
        QCOMPARE(plot->graphCount(), 3);
        f.dialog.findChild<QCheckBox *>("errorBars_chBox")->setChecked(false);
        QCOMPARE(plot->plottableCount(), 3);
    }

    void samplesCsv()
    {
        Fixture f;
        f.writeHourWithGap();
        f.show();
        const QString path = f.dir.filePath("exports/history.csv");
        QDir().mkpath(f.dir.filePath("exports"));
        QString proposed;
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &name, const QString &) {
            proposed = name;
            return path;
        });
        QSignalSpy finished(&f.dialog, &HistoryDialog::exportFinished);
        f.dialog.findChild<QPushButton *>("exportSamples_pBtn")->click();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.front().front().toBool(), true);
        QVERIFY2(proposed.endsWith("/History_2024_03_08_21_30.csv"), qPrintable(proposed));
        const QList<QByteArray> rows = readAll(path).split('\n');
        QCOMPARE(rows.size(), 1 + 20 + 1 + 1);  // titles, samples, the gap, after the last line end
        QVERIFY(rows.front().contains("Time (UTC),"));
        QVERIFY(rows.at(1).startsWith(f.clock.utc.addSecs(-3600).toString(Qt::ISODate).toLatin1()));
        QCOMPARE(f.dialog.saveDirectory(), f.dir.filePath("exports"));
    }

    // A file that cannot be written is named, with the system's reason.
    void exportFailureIsSaidOutLoud()
    {
        Fixture f;
        for (int i = 0; i < 40; ++i)
            f.write(600 - 5 * i);
        f.show();
        f.showStabilityTab();
        QFile blocker(f.dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = f.dir.filePath("blocker/out.csv");
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return path; });

        MessageBoxCatcher catcher;
        catcher.arm();
        QSignalSpy finished(&f.dialog, &HistoryDialog::exportFinished);
        f.dialog.exportSamples();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.front().front().toBool(), false);
        QVERIFY2(catcher.text.startsWith("The file " + QDir::toNativeSeparators(path) + " could not be written: "),
                 qPrintable(catcher.text));
        QVERIFY(catcher.text.size() > QString("The file " + path + " could not be written: ").size());

        catcher.text.clear();
        catcher.arm();
        f.dialog.exportStability();
        QTRY_VERIFY(!catcher.text.isEmpty());
        QVERIFY(catcher.text.contains(QDir::toNativeSeparators(path)));
    }

    void stabilityCsv()
    {
        Fixture f;
        for (int i = 0; i < 40; ++i)
            f.write(600 - 5 * i);
        f.show();
        f.showStabilityTab();
        // The window names the channels as the operator did; the file keeps
        // its columns.
        f.dialog.setChannelNames({"GPS", "Cs", "H", "Rb"});
        QCOMPARE(f.dialog.findChild<QComboBox *>("tableChannel_cBox")->currentText(), QStringLiteral("GPS"));
        QCOMPARE(f.plot("widgetPlot_s")->graph(0)->name(), QStringLiteral("GPS ADEV"));
        QCOMPARE(f.plot("widgetPlot")->graph(5)->name(), QStringLiteral("RFDEG Cs"));
        QCOMPARE(f.dialog.graphLabels().at(0), QStringLiteral("RFD GPS"));
        const QString path = f.dir.filePath("stability.csv");
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return path; });
        QSignalSpy finished(&f.dialog, &HistoryDialog::exportFinished);
        f.dialog.findChild<QPushButton *>("exportStability_pBtn")->click();
        QCOMPARE(finished.count(), 1);
        const QList<QByteArray> rows = readAll(path).split('\n');
        QVERIFY(rows.front().startsWith("\xEF\xBB\xBF" "Tau (s),RFD1 alpha,RFD1 noise,RFD1 ADEV,RFD1 ADEV low,"));
        QCOMPARE(rows.size(), 1 + int(f.dialog.stability().plan.factors.size()) + 1);
        QVERIFY(rows.at(1).startsWith("5,"));
    }

    // One plain file of frequency values per shown channel, named after the
    // chosen one; the status line names them.
    void frequencyData()
    {
        Fixture f;
        for (int i = 0; i < 40; ++i)
            f.write(600 - 5 * i);
        f.show();
        f.dialog.setGraphVisible(0, false);  // RFD1 hidden: no file of its own
        f.showStabilityTab();
        const QString chosen = f.dir.filePath("lab.txt");
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return chosen; });
        QSignalSpy finished(&f.dialog, &HistoryDialog::exportFinished);
        f.dialog.findChild<QPushButton *>("exportFrequency_pBtn")->click();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.front().front().toBool(), true);
        QVERIFY(!QFile::exists(f.dir.filePath("lab_RFD1.txt")));
        const QList<QByteArray> lines = readAll(f.dir.filePath("lab_RFD2.txt")).split('\n');
        QCOMPARE(lines.size(), 40 + 1);
        QVERIFY(f.dialog.statusText().contains(QDir::toNativeSeparators(f.dir.filePath("lab_RFD4.txt"))));
    }

    // The window, with the stability tab's two rows of choices, fits the
    // smallest screen (1024 x 768, less a title bar) in either language, and
    // so does the size it opens at.
    void fitsTheSmallestScreen_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }

    void fitsTheSmallestScreen()
    {
        QFETCH(bool, russian);
        std::unique_ptr<RussianCatalogue> catalogue;
        if (russian) {
            catalogue = std::make_unique<RussianCatalogue>();
            QVERIFY(catalogue->loaded());
        }
        Fixture f;
        f.dialog.translate();
        QCOMPARE(f.dialog.findChild<QCheckBox *>("removeDrift_chBox")->text(),
                 russian ? QStringLiteral("Убрать дрейф") : QStringLiteral("Remove drift"));
        const QSize smallest = f.dialog.minimumSizeHint().expandedTo(f.dialog.minimumSize());
        QVERIFY2(smallest.width() <= 1024 && smallest.height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
        QVERIFY2(f.dialog.width() <= 1024 && f.dialog.height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1 x %2").arg(f.dialog.width()).arg(f.dialog.height())));
    }

    // The days without a file are dated in the interface language, also
    // after a switch of language, whatever the system's locale.
    void missingDaysInTheInterfaceLanguage()
    {
        // A default locale of neither interface language: dates do not follow it.
        struct DefaultLocale {
            const QLocale before;
            DefaultLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
            ~DefaultLocale() { QLocale::setDefault(before); }
        } german;
        Fixture f;
        f.write(3 * 24 * 3600);  // 6 March, 21:30 local
        f.write(60);             // 9 March
        f.dialog.setRange(f.clock.utc.addSecs(-3 * 24 * 3600 - 3600), f.clock.utc);
        QSignalSpy read(&f.dialog, &HistoryDialog::readFinished);
        f.dialog.findChild<QPushButton *>("read_pBtn")->click();
        QVERIFY(read.wait(10000));
        QVERIFY2(f.dialog.statusText().endsWith("days without a file: 7 Mar 2024, 8 Mar 2024"),
                 qPrintable(f.dialog.statusText()));
        {
            RussianCatalogue catalogue;
            QVERIFY(catalogue.loaded());
            f.dialog.translate();
            QVERIFY2(f.dialog.statusText().endsWith(QStringLiteral(": 7 мар. 2024, 8 мар. 2024")),
                     qPrintable(f.dialog.statusText()));
        }
        f.dialog.translate();
        QVERIFY2(f.dialog.statusText().endsWith(": 7 Mar 2024, 8 Mar 2024"), qPrintable(f.dialog.statusText()));
    }

    void rangeThatEndsBeforeItBegins()
    {
        Fixture f;
        f.dialog.setRange(f.clock.utc, f.clock.utc.addSecs(-3600));
        f.dialog.findChild<QPushButton *>("read_pBtn")->click();
        QCOMPARE(f.dialog.statusText(), QStringLiteral("The range ends before it begins."));
        QVERIFY(!f.dialog.busy());
    }

    void unreadableFileIsNamed()
    {
        Fixture f;
        f.writeHourWithGap();
        const QString day = f.dir.filePath("data/2024_03_08.txt");
        QVERIFY(QDir().mkpath(day));  // a folder where the file should be
        MessageBoxCatcher catcher;
        catcher.arm();
        f.show();
        QVERIFY2(catcher.text.contains(QDir::toNativeSeparators(day) + ": "), qPrintable(catcher.text));
        QVERIFY(f.dialog.statusText().contains("1 files could not be read."));
        QCOMPARE(f.dialog.data().size(), std::size_t(20));
    }

    // Cancel: the job hears it, the window never gets its end.
    void cancelledJobIsNotHeard()
    {
        BackgroundJob job;
        std::atomic<bool> started{false};
        bool done = false;
        QSignalSpy running(&job, &BackgroundJob::runningChanged);
        job.start(
            [&started](JobControl &control) {
                started = true;
                while (!control.cancelled())
                    QThread::msleep(5);
            },
            [&done] { done = true; });
        QTRY_VERIFY(started.load());
        QVERIFY(job.isRunning());
        job.cancel();
        QVERIFY(!job.isRunning());
        QTest::qWait(200);
        QVERIFY(!done);
        QCOMPARE(running.count(), 2);
        QCOMPARE(running.at(1).front().toBool(), false);
        QThreadPool::globalInstance()->waitForDone(5000);
    }

    void translation()
    {
        Fixture f;
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        f.dialog.translate();
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("X-RurodovTarvo. History"));
        QCOMPARE(f.dialog.findChild<QTabWidget *>("tabWidget")->tabText(1), QStringLiteral("X-Stability"));
        QCOMPARE(f.plot("widgetPlot_s")->xAxis->label(), QStringLiteral("X-Averaging time τ, s"));
    }

    // The images of the three plots and the CSV files share one folder.
    void oneSaveFolder()
    {
        Fixture f;
        const QString folder = f.dir.filePath("images");
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
            return folder + "/stability.png";
        });
        QDir().mkpath(folder);
        f.dialog.findChild<QPushButton *>("save_pBtn_s")->click();
        QVERIFY(QFile::exists(folder + "/stability.png"));
        QCOMPARE(f.dialog.saveDirectory(), folder);
        QString proposed;
        f.dialog.setFileChooser([&](QWidget *, const QString &, const QString &name, const QString &) {
            proposed = name;
            return QString();
        });
        f.dialog.findChild<QPushButton *>("save_pBtn")->click();
        QVERIFY2(proposed.startsWith(folder + "/RFDEG_"), qPrintable(proposed));
    }
};

int main(int argc, char **argv)
{
    // A zone of fixed offset (UTC+3, no summer time), whatever the machine's.
    qputenv("TZ", "QLM-3");
    QApplication app(argc, argv);
    TestHistoryDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_historydialog.moc"
