#include "historydialog.h"
#include "ui_historydialog.h"

#include "backgroundjob.h"
#include "clock.h"
#include "graphdatareader.h"
#include "historycsv.h"
#include "interfacelocale.h"
#include "mymenu.h"
#include "plotdecimation.h"
#include "plotlayout.h"
#include "plotpanel.h"
#include "rfdgraphs.h"
#include "stabilityview.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtConcurrent>
#include <cmath>

namespace {

// Each time plot draws a series cut into this many buckets (about two per
// pixel of a wide window).
constexpr int kBuckets = 1500;

const History::Data kNoData;

} // namespace

struct HistoryDialog::Loaded {
    std::shared_ptr<const History::Data> data;
    History::ReadReport report;
    std::array<std::unique_ptr<DecimatedSeries>, History::ColumnCount> series;
};

struct HistoryDialog::CutPoints {
    std::shared_ptr<const Loaded> from;
    std::array<QVector<double>, History::ColumnCount> keys;
    std::array<QVector<double>, History::ColumnCount> values;
};

HistoryDialog::HistoryDialog(const Clock &clock, const QString &dataFolder, QWidget *parent)
    : QDialog(parent),
      ui(new Ui::HistoryDialog),
      m_clock(clock),
      m_dataFolder(dataFolder),
      m_readJob(new BackgroundJob(this)),
      m_stabilityJob(new BackgroundJob(this)),
      m_exportJob(new BackgroundJob(this)),
      m_redrawTimer(new QTimer(this)),
      m_redraw(new QFutureWatcher<std::shared_ptr<const CutPoints>>(this)),
      m_saveDirectory(QDir::currentPath()),
      m_chooseFile([](QWidget *parent, const QString &caption, const QString &proposed, const QString &filter) {
          return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
      })
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // The two time plots as the graph window has them.
    m_panels[RfdPlot] = new PlotPanel(ui->widgetPlot, ValueMargin::Tenth, QStringLiteral("RFDEG_"), m_clock, this,
                                      {ui->menu_toolBtn, ui->save_pBtn, ui->copy_pBtn, ui->print_pBtn});
    m_panels[TemperaturePlot] =
        new PlotPanel(ui->widgetPlot_t, ValueMargin::Doubled, QStringLiteral("Temperature_"), m_clock, this,
                      {ui->menu_t_toolBtn, ui->save_pBtn_t, ui->copy_pBtn_t, ui->print_pBtn_t});
    m_panels[StabilityPlot] =
        new PlotPanel(ui->widgetPlot_s, ValueMargin::LogLog, QStringLiteral("Stability_"), m_clock, this,
                      {ui->menu_s_toolBtn, ui->save_pBtn_s, ui->copy_pBtn_s, ui->print_pBtn_s});
    for (PlotPanel *panel : m_panels)
        connect(panel, &PlotPanel::imageSaved, this, &HistoryDialog::setSaveDirectory);

    m_rfd = new RfdGraphs(ui->widgetPlot, ui->graphVisibility_pBtn);
    connect(m_rfd->menu(), &MyMenu::updateVisibility, this,
            [this] { applyVisibility(m_rfd->menu()->checkedFlags()); });
    // A range of days needs the date under the time.
    setUpTimePlots(ui->widgetPlot, ui->widgetPlot_t, QStringLiteral("hh:mm:ss\ndd.MM.yy"));
    m_stabilityView = new StabilityView(
        {ui->widgetPlot_s,
         ui->stability_table,
         ui->stability_lbl,
         ui->tableChannel_cBox,
         ui->errorBars_chBox,
         ui->tauGrid_cBox,
         ui->confidence_cBox,
         ui->removeDrift_chBox,
         {ui->adev_chBox, ui->mdev_chBox, ui->hdev_chBox, ui->tdev_chBox, ui->tieRms_chBox, ui->mtie_chBox}},
        this);
    connect(m_stabilityView, &StabilityView::redrawn, this, [this] {
        m_panels[StabilityPlot]->view().setAutoFollow(true);
        m_panels[StabilityPlot]->refresh();
    });
    // Another grid, confidence or drift choice is another analysis.
    const auto analyseAgain = [this] {
        m_stabilityStale = true;
        refreshStability();
    };
    connect(ui->tauGrid_cBox, qOverload<int>(&QComboBox::activated), this, analyseAgain);
    connect(ui->confidence_cBox, qOverload<int>(&QComboBox::activated), this, analyseAgain);
    connect(ui->removeDrift_chBox, &QCheckBox::toggled, this, analyseAgain);

    // Dragging or zooming a time plot draws the shown range finely again, at
    // most every 40 ms.
    m_redrawTimer->setSingleShot(true);
    m_redrawTimer->setInterval(40);
    connect(m_redrawTimer, &QTimer::timeout, this, &HistoryDialog::redrawTimePlots);
    connect(m_redraw, &QFutureWatcherBase::finished, this, &HistoryDialog::showCutPoints);
    for (QCustomPlot *plot : {ui->widgetPlot, ui->widgetPlot_t}) {
        connect(plot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this] {
            if (!m_redrawTimer->isActive())
                m_redrawTimer->start();
        });
    }

    for (BackgroundJob *job : {m_readJob, m_stabilityJob, m_exportJob}) {
        connect(job, &BackgroundJob::progress, this, [this](int done, int total) {
            ui->progressBar->setRange(0, total);
            ui->progressBar->setValue(done);
        });
        connect(job, &BackgroundJob::runningChanged, this, &HistoryDialog::jobRunningChanged);
    }
    ui->progressBar->hide();
    ui->cancel_pBtn->hide();
    ui->exportSamples_pBtn->setEnabled(false);
    ui->exportStability_pBtn->setEnabled(false);
    ui->exportFrequency_pBtn->setEnabled(false);

    const QDateTime now = m_clock.currentLocal();
    setRange(now.addSecs(-24 * 3600), now);
    applyTexts();
}

HistoryDialog::~HistoryDialog()
{
    delete ui;
}

void HistoryDialog::applyTexts()
{
    m_panels[RfdPlot]->setTitle(tr("RFD and RFDEG"));
    m_panels[TemperaturePlot]->setTitle(tr("Internal temperature, °C"));
    m_panels[StabilityPlot]->setTitle(tr("Frequency stability of RFD"));
    ui->widgetPlot_s->xAxis->setLabel(tr("Averaging time τ, s"));
    for (PlotPanel *panel : m_panels)
        panel->retranslate();
}

// --- range and reading ---

void HistoryDialog::setRange(const QDateTime &from, const QDateTime &to)
{
    ui->from_dtEdit->setDateTime(from.toLocalTime());
    ui->to_dtEdit->setDateTime(to.toLocalTime());
}

QDateTime HistoryDialog::rangeFrom() const
{
    return ui->from_dtEdit->dateTime();
}

QDateTime HistoryDialog::rangeTo() const
{
    // The fields show minutes: the end takes in its whole minute.
    return ui->to_dtEdit->dateTime().addSecs(59);
}

void HistoryDialog::readRange()
{
    startRead(rangeFrom(), rangeTo());
}

void HistoryDialog::readLast24Hours()
{
    const QDateTime now = m_clock.currentLocal();
    setRange(now.addSecs(-24 * 3600), now);
    startRead(now.addSecs(-24 * 3600), now);
}

void HistoryDialog::startRead(const QDateTime &from, const QDateTime &to)
{
    if (from >= to) {
        m_busyText.clear();
        ui->status_lbl->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
        ui->status_lbl->setText(tr("The range ends before it begins."));
        return;
    }
    if (from.toLocalTime().date().daysTo(to.toLocalTime().date()) >= GraphDataReader::MaxDays) {
        ui->status_lbl->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
        ui->status_lbl->setText(tr("The range is longer than %1 days; choose a shorter one.").arg(GraphDataReader::MaxDays));
        return;
    }
    m_stabilityJob->cancel();
    m_exportJob->cancel();
    auto loaded = std::make_shared<Loaded>();
    const QString folder = m_dataFolder;
    setBusy(tr("Reading the data files..."));
    m_readJob->start(
        [loaded, folder, from, to](JobControl &control) {
            auto data = std::make_shared<History::Data>(
                GraphDataReader(folder).read(from, to, &loaded->report, &control));
            for (int c = 0; c < History::ColumnCount && !control.cancelled(); ++c)
                loaded->series[std::size_t(c)] = std::make_unique<DecimatedSeries>(*data, c, kBuckets);
            loaded->data = data;
        },
        [this, loaded] { showLoaded(loaded); });
}

void HistoryDialog::showLoaded(const std::shared_ptr<Loaded> &loaded)
{
    m_loaded = loaded;
    m_report = loaded->report;
    m_stability = Stability::Table();
    m_stabilityStale = true;
    for (int c = 0; c < History::ColumnCount; ++c) {
        QVector<double> keys, values;
        loaded->series[std::size_t(c)]->coarsePoints(&keys, &values);
        QCPGraph *graph = c == History::Temperature ? ui->widgetPlot_t->graph(0) : m_rfd->graph(c - History::Rfd1);
        graph->setData(keys, values, true);
    }
    // A new range is shown whole.
    for (Plot plot : {RfdPlot, TemperaturePlot}) {
        m_panels[plot]->view().setAutoFollow(true);
        m_panels[plot]->refresh();
    }
    ui->exportSamples_pBtn->setEnabled(!loaded->data->empty());
    showStatus();
    if (!m_report.failures.isEmpty()) {
        QMessageBox::warning(this, tr("RurodovTarvo"),
                             tr("These data files could not be read:\n%1").arg(m_report.failures.join(QLatin1Char('\n'))));
    }
    emit readFinished();
    refreshStability();
}

void HistoryDialog::redrawTimePlots()
{
    if (!m_loaded)
        return;
    // One cut at a time, off the user-interface thread (a fortnight of
    // one-second samples takes a tenth of a second); a range that changed
    // meanwhile is cut when it is done.
    if (m_redraw->isRunning()) {
        m_redrawPending = true;
        return;
    }
    const QCPRange rfd = ui->widgetPlot->xAxis->range();
    const QCPRange temperature = ui->widgetPlot_t->xAxis->range();
    const std::shared_ptr<const Loaded> loaded = m_loaded;
    m_redraw->setFuture(QtConcurrent::run([loaded, rfd, temperature]() -> std::shared_ptr<const CutPoints> {
        auto points = std::make_shared<CutPoints>();
        points->from = loaded;
        for (int c = 0; c < History::ColumnCount; ++c) {
            const QCPRange &shown = c == History::Temperature ? temperature : rfd;
            loaded->series[std::size_t(c)]->pointsFor(shown.lower, shown.upper, &points->keys[std::size_t(c)],
                                                      &points->values[std::size_t(c)]);
        }
        return points;
    }));
}

void HistoryDialog::showCutPoints()
{
    const std::shared_ptr<const CutPoints> points = m_redraw->result();
    if (points->from == m_loaded) {
        for (int c = 0; c < History::ColumnCount; ++c) {
            QCPGraph *graph = c == History::Temperature ? ui->widgetPlot_t->graph(0) : m_rfd->graph(c - History::Rfd1);
            graph->setData(points->keys[std::size_t(c)], points->values[std::size_t(c)], true);
        }
        ui->widgetPlot->replot();
        ui->widgetPlot_t->replot();
    }
    if (m_redrawPending) {
        m_redrawPending = false;
        redrawTimePlots();
    }
}

const History::Data &HistoryDialog::data() const
{
    return m_loaded ? *m_loaded->data : kNoData;
}

// --- status and progress ---

void HistoryDialog::setBusy(const QString &what)
{
    m_busyText = what;
    ui->status_lbl->setStyleSheet(QString());
    ui->status_lbl->setText(what);
}

bool HistoryDialog::busy() const
{
    return m_readJob->isRunning() || m_stabilityJob->isRunning() || m_exportJob->isRunning();
}

void HistoryDialog::jobRunningChanged()
{
    const bool running = busy();
    ui->progressBar->setVisible(running);
    ui->cancel_pBtn->setVisible(running);
    if (!running) {
        m_busyText.clear();
        showStatus();
    }
}

QString HistoryDialog::statusText() const
{
    return ui->status_lbl->text();
}

void HistoryDialog::showStatus()
{
    if (!m_busyText.isEmpty())
        return;
    QStringList missing;
    for (const QDate &day : m_report.missingDays)
        missing << InterfaceLocale::date(day);
    QString text;
    if (m_loaded) {
        text = tr("Samples: %1, gaps: %2, files: %3; lines skipped: %4, cut short: %5; days without a file: %6")
                   .arg(data().size())
                   .arg(data().gapCount())
                   .arg(m_report.filesRead)
                   .arg(m_report.skippedLines)
                   .arg(m_report.truncatedLines)
                   .arg(missing.isEmpty() ? tr("none") : missing.join(QStringLiteral(", ")));
        if (m_report.limitReached)
            text += QLatin1Char('\n') + tr("The range holds more than %1 samples; only the first %1 were read.")
                                            .arg(GraphDataReader::MaxSamples);
        if (!m_report.failures.isEmpty())
            text += QLatin1Char('\n') + tr("%1 files could not be read.").arg(m_report.failures.size());
    }
    const bool problem = m_report.limitReached || !m_report.failures.isEmpty();
    ui->status_lbl->setStyleSheet(problem ? QStringLiteral("QLabel{color:red;}") : QString());
    ui->status_lbl->setText(text);
}

void HistoryDialog::cancel()
{
    m_readJob->cancel();
    m_stabilityJob->cancel();
    m_exportJob->cancel();
}

// --- visibility ---

void HistoryDialog::applyVisibility(const QList<bool> &flags)
{
    const QList<bool> before = m_rfd->visibleFlags();
    for (int i = 0; i < RfdGraphs::Count; ++i)
        m_rfd->show(i, flags.value(i));
    m_panels[RfdPlot]->refresh();
    // Only the RFD channels have a stability.
    if (m_rfd->visibleFlags().mid(0, 4) != before.mid(0, 4)) {
        m_stabilityStale = true;
        refreshStability();
    }
}

void HistoryDialog::setGraphVisible(int index, bool visible)
{
    QList<bool> flags = m_rfd->visibleFlags();
    if (index >= 0 && index < flags.size())
        flags[index] = visible;
    applyVisibility(flags);
    m_rfd->checkVisibleNamesInMenu();
}

void HistoryDialog::setChannelNames(const QStringList &names)
{
    m_rfd->setChannelNames(names);
    m_stabilityView->retranslate(names);
    ui->widgetPlot->replot();
}

QStringList HistoryDialog::graphLabels() const
{
    return m_rfd->labels();
}

QList<bool> HistoryDialog::graphVisibleFlags() const
{
    return m_rfd->visibleFlags();
}

void HistoryDialog::on_graphVisibility_pBtn_clicked()
{
    m_rfd->popUpMenu();
}

// --- stability ---

void HistoryDialog::refreshStability()
{
    if (m_stabilityStale && m_loaded && ui->tabWidget->currentWidget() == ui->stability_tab)
        startStability();
}

void HistoryDialog::startStability()
{
    m_stabilityStale = false;
    std::vector<int> channels;
    const QList<bool> visible = m_rfd->visibleFlags();
    for (int channel = 0; channel < 4; ++channel) {
        if (visible.at(channel))
            channels.push_back(channel);
    }
    auto table = std::make_shared<Stability::Table>();
    const std::shared_ptr<const History::Data> data = m_loaded->data;
    const Stability::Options options = m_stabilityView->options();
    setBusy(tr("Computing the stability..."));
    m_stabilityJob->start(
        [table, data, channels, options](JobControl &control) {
            *table = Stability::analyse(*data, channels, options, &control);
        },
        [this, table] {
            m_stability = *table;
            showStability();
            emit stabilityFinished();
        });
}

void HistoryDialog::showStability()
{
    m_stabilityView->setTable(m_stability, m_rfd->channelNames(), bool(m_loaded));
    const bool any = !m_stability.channels.empty() && !m_stability.plan.factors.empty();
    ui->exportStability_pBtn->setEnabled(any);
    ui->exportFrequency_pBtn->setEnabled(any);
}

void HistoryDialog::on_tabWidget_currentChanged(int)
{
    refreshStability();
}

// --- export ---

QString HistoryDialog::saveDirectory() const
{
    return m_saveDirectory;
}

void HistoryDialog::setSaveDirectory(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    m_saveDirectory = folder;
    for (PlotPanel *panel : m_panels)
        panel->exporter().setSaveDirectory(folder);
}

void HistoryDialog::setFileChooser(const PlotExport::FileChooser &chooser)
{
    m_chooseFile = chooser;
    for (PlotPanel *panel : m_panels)
        panel->exporter().setFileChooser(chooser);
}

QString HistoryDialog::chooseFile(const QString &prefix, const QString &suffix, const QString &filter)
{
    const QString proposed = m_saveDirectory + QLatin1Char('/') + prefix
        + rangeFrom().toString(QStringLiteral("yyyy_MM_dd_hh_mm")) + suffix;
    const QString path = m_chooseFile(this, tr("Export"), proposed, filter);
    if (!path.isEmpty())
        setSaveDirectory(QFileInfo(path).absolutePath());
    return path;
}

void HistoryDialog::warnWriteFailed(const QString &path, const QString &reason)
{
    QMessageBox::warning(this, tr("RurodovTarvo"),
                         tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

void HistoryDialog::exportSamples()
{
    if (!m_loaded || m_loaded->data->empty())
        return;
    const QString path = chooseFile(QStringLiteral("History_"), QStringLiteral(".csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    const std::shared_ptr<const History::Data> data = m_loaded->data;
    const QStringList titles = QStringList{tr("Temperature, °C")} + m_rfd->names();
    auto error = std::make_shared<QString>();
    auto written = std::make_shared<bool>(false);
    setBusy(tr("Writing %1...").arg(QDir::toNativeSeparators(path)));
    m_exportJob->start(
        [data, titles, path, error, written](JobControl &control) {
            *written = HistoryCsv::writeSamples(path, *data, titles, error.get(), &control);
        },
        [this, path, error, written] {
            if (!*written)
                warnWriteFailed(path, *error);
            emit exportFinished(*written);
        });
}

void HistoryDialog::exportStability()
{
    if (m_stability.channels.empty())
        return;
    const QString path = chooseFile(QStringLiteral("Stability_"), QStringLiteral(".csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    const bool written = HistoryCsv::writeStability(path, m_stability, m_rfd->names(), &error);
    if (!written)
        warnWriteFailed(path, error);
    emit exportFinished(written);
}

void HistoryDialog::exportFrequencyData()
{
    if (!m_loaded || m_stability.channels.empty() || m_stability.plan.tau0 <= 0)
        return;
    const QString chosen =
        chooseFile(QStringLiteral("Frequency_"), QStringLiteral(".txt"), tr("Frequency data (*.txt *.dat)"));
    if (chosen.isEmpty())
        return;
    std::vector<std::pair<int, QString>> files;
    for (const Stability::ChannelTable &channel : m_stability.channels)
        files.emplace_back(channel.channel, HistoryCsv::channelFile(chosen, m_rfd->names().value(channel.channel)));
    const std::shared_ptr<const History::Data> data = m_loaded->data;
    const std::int64_t tau0 = m_stability.plan.tau0;
    auto failure = std::make_shared<std::pair<QString, QString>>();
    setBusy(tr("Writing %1...").arg(QDir::toNativeSeparators(files.front().second)));
    m_exportJob->start(
        [data, tau0, files, failure](JobControl &control) {
            for (const auto &[channel, path] : files) {
                QString error;
                if (!HistoryCsv::writeFrequencyData(path, *data, tau0, channel, &error, &control)) {
                    *failure = {path, error};
                    return;
                }
            }
        },
        [this, files, failure] {
            const bool written = failure->first.isEmpty();
            if (!written) {
                warnWriteFailed(failure->first, failure->second);
            } else {
                QStringList names;
                for (const auto &file : files)
                    names << QDir::toNativeSeparators(file.second);
                ui->status_lbl->setStyleSheet(QString());
                ui->status_lbl->setText(tr("Written: %1").arg(names.join(QStringLiteral(", "))));
            }
            emit exportFinished(written);
        });
}

// --- buttons ---

void HistoryDialog::on_read_pBtn_clicked()
{
    readRange();
}

void HistoryDialog::on_last24h_pBtn_clicked()
{
    readLast24Hours();
}

void HistoryDialog::on_exportSamples_pBtn_clicked()
{
    exportSamples();
}

void HistoryDialog::on_exportStability_pBtn_clicked()
{
    exportStability();
}

void HistoryDialog::on_exportFrequency_pBtn_clicked()
{
    exportFrequencyData();
}

void HistoryDialog::on_cancel_pBtn_clicked()
{
    cancel();
}

// --- showing and translation ---

void HistoryDialog::myShow()
{
    m_placement.show(this);
    if (!m_shownOnce) {
        m_shownOnce = true;
        readLast24Hours();
    }
}

void HistoryDialog::translate()
{
    ui->retranslateUi(this);
    applyTexts();
    m_rfd->retranslate();
    showStatus();
    m_stabilityView->retranslate(m_rfd->channelNames());
    ui->widgetPlot->replot();
    ui->widgetPlot_t->replot();
}
