#include "sessionsteps.h"

#include "apppaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <memory>

namespace {

// Names of the control window, its pages and the other windows.
const QString kControl = QStringLiteral("Settings");
const QString kSync = QStringLiteral("SYNCHR_command");
const QString kOffset = QStringLiteral("OFFSET_command");
const QString kLimit = QStringLiteral("FREQDIFFlim_command");
const QString kPps = QStringLiteral("PPS_SYNC_command");
const QString kDateTime = QStringLiteral("DATETIME_command");
const QString kQualification = QStringLiteral("QUAL_INTERVAL_command");
const QString kAve = QStringLiteral("AVECONTROL_command");
const QString kPid = QStringLiteral("PID_coef_command");
const QString kJournal = QStringLiteral("JOURNAL_command");
const QString kSmooth = QStringLiteral("SCONTROL_command");
const QString kMain = QStringLiteral("MainWindow");

// The control window's menu rows of the pages no menu entry opens.
constexpr int kQualificationRow = 6;
constexpr int kAveRow = 8;

// Every control-window opening reads the 1PPS offset, the regulator and the
// device clock.
const QStringList kControlOpening = {QStringLiteral("P30"), QStringLiteral("PR0"), QStringLiteral("T00")};

// Rows of the files of `folder` matching `filter`, each file's header left out.
int rowsIn(const QString &folder, const QString &filter)
{
    int rows = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({filter}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const int lines = file.readAll().count('\n');
        rows += qMax(0, lines - 1);
    }
    return rows;
}

int parameterRows()
{
    return rowsIn(AppPaths::logDir() + QStringLiteral("/Parameters"), QStringLiteral("*.log"));
}

int graphRows()
{
    return rowsIn(AppPaths::dataDir(), QStringLiteral("*.txt"));
}

// A command-state read and the read after it: once the second is in the
// simulator's log the console has handled the first, so the pages show the
// state the previous step's commands left (the mode page plans its commands
// from it).
const QStringList kFreshRecords = {QStringLiteral("PC0"), QStringLiteral("PA0")};

SessionStep frameStep(const QString &name, std::function<void(SessionOperator &)> act, QStringList frames)
{
    SessionStep step;
    step.name = name;
    step.act = std::move(act);
    step.frames = std::move(frames);
    return step;
}

SessionStep conditionStep(const QString &name, std::function<void(SessionOperator &)> act,
                          std::function<bool(SessionOperator &)> done, int limitMs = 15000)
{
    SessionStep step;
    step.name = name;
    step.act = std::move(act);
    step.done = std::move(done);
    step.limitMs = limitMs;
    return step;
}

QStringList operator+(const QStringList &a, const char *key)
{
    return QStringList(a) << QString::fromLatin1(key);
}

} // namespace

QVector<SessionStep> sessionSteps()
{
    // Shared by the acts and conditions of the steps that compare with an
    // earlier moment.
    auto titleBefore = std::make_shared<QString>();
    auto graphRowsBefore = std::make_shared<int>(0);

    const auto closeControl = [](SessionOperator &op) { op.closeWindow(kControl); };
    const auto openPage = [](const char *action) {
        return [action](SessionOperator &op) { op.trigger(QString::fromLatin1(action)); };
    };
    const auto switchLanguage = [titleBefore](const char *action) {
        return [titleBefore, action](SessionOperator &op) {
            *titleBefore = op.windowTitle();
            op.trigger(QString::fromLatin1(action));
        };
    };
    const auto titleChanged = [titleBefore](SessionOperator &op) { return op.windowTitle() != *titleBefore; };

    QVector<SessionStep> steps;
    SessionStep connect = frameStep(
        QStringLiteral("connect"), [](SessionOperator &) {},
        {QStringLiteral("P10"), QStringLiteral("PC0"), QStringLiteral("PA0"), QStringLiteral("PV0")});
    connect.done = [](SessionOperator &op) { return op.windowTitle().contains(QLatin1String("Connected to")); };
    steps << connect;

    // Mode and synchronisation: in switching mode, channel 2 becomes the
    // master, priorities 1 and 2 change places and channel 3 (qualifying)
    // leaves the group;
    // then averaging mode with synchronisation off.
    steps << frameStep(QStringLiteral("mode page: master 2, priorities 2 1 3 4, channel 3 out of the group"),
                       [](SessionOperator &op) {
                           op.trigger(QStringLiteral("actionMode"));
                           op.click(kSync, QStringLiteral("chan2_master_rBtn"));
                           op.choose(kSync, QStringLiteral("chan1_prior_cBox"), 1);
                           op.choose(kSync, QStringLiteral("chan2_prior_cBox"), 0);
                           op.click(kSync, QStringLiteral("chan3_inGroup_chBox"));
                           op.accept(kSync, QStringLiteral("buttonBox"));
                       },
                       kControlOpening + "S20" + "a10");
    steps << frameStep(QStringLiteral("fresh status records"), {}, kFreshRecords);
    steps << frameStep(QStringLiteral("mode page: averaging, synchronisation off"),
                       [](SessionOperator &op) {
                           op.trigger(QStringLiteral("actionMode"));
                           op.click(kSync, QStringLiteral("mode_SUMM_rBtn"));
                           op.click(kSync, QStringLiteral("synchr_IsOn_chBox"));
                           op.accept(kSync, QStringLiteral("buttonBox"));
                       },
                       kControlOpening + "M10" + "W20");
    steps << frameStep(QStringLiteral("fresh status records"), closeControl, kFreshRecords);

    // Offsets: frequency, drift, and a phase step of 2500 ps (three seconds).
    steps << frameStep(QStringLiteral("frequency offset 2e-13"),
                       [](SessionOperator &op) {
                           op.trigger(QStringLiteral("actionOffset_Correction"));
                           op.type(kOffset, QStringLiteral("freq_newOffset_line"), QStringLiteral("2e-13"));
                           op.accept(kOffset, QStringLiteral("freq_btnBox"));
                       },
                       kControlOpening + "m10");
    steps << frameStep(QStringLiteral("drift -5e-17"),
                       [](SessionOperator &op) {
                           op.showTab(kOffset, QStringLiteral("tabWidget"), 2);
                           op.type(kOffset, QStringLiteral("drift_newOffset_line"), QStringLiteral("-5e-17"));
                           op.accept(kOffset, QStringLiteral("drift_btnBox"));
                       },
                       {QStringLiteral("m20")});
    SessionStep phase = frameStep(QStringLiteral("phase step 2500 ps"),
                                  [](SessionOperator &op) {
                                      op.showTab(kOffset, QStringLiteral("tabWidget"), 0);
                                      op.click(kOffset, QStringLiteral("phase_pBtn"));
                                      op.choose(kOffset, QStringLiteral("phase_cBox"), 1);
                                      op.setNumber(kOffset, QStringLiteral("phase_newOffset_sBox"), 2500);
                                      op.click(kOffset, QStringLiteral("phase_pBtn"));
                                      op.accept(kOffset, QStringLiteral("phase_btnBox"));
                                  },
                                  {QStringLiteral("500")});
    phase.paneText = QStringLiteral("Phase correction is finished");
    steps << phase;

    steps << frameStep(QStringLiteral("RFDEG limit 5e-12"),
                       [](SessionOperator &op) {
                           op.closeWindow(kControl);
                           op.trigger(QStringLiteral("actionFrequency_Diff_Limit"));
                           op.type(kLimit, QStringLiteral("fDiffLim_newValue_line"), QStringLiteral("5e-12"));
                           op.accept(kLimit, QStringLiteral("fDiffLim_btnBox"));
                       },
                       kControlOpening + "m30" + "PR0");

    // 1PPS: the page reads the offset when it opens; then synchronisation.
    steps << frameStep(QStringLiteral("1PPS page"), openPage("action1PPS_Synchronization"),
                       kControlOpening + "P30");
    steps << frameStep(QStringLiteral("1PPS synchronisation"),
                       [](SessionOperator &op) { op.click(kPps, QStringLiteral("pps_sync_pBtn")); },
                       {QStringLiteral("310")});

    // Date and time: read, then the device clock two days on.
    steps << frameStep(QStringLiteral("date and time read"),
                       [](SessionOperator &op) {
                           op.closeWindow(kControl);
                           op.trigger(QStringLiteral("actionDate_and_Time"));
                           op.click(kDateTime, QStringLiteral("updateCurDateTime_pBtn"));
                       },
                       kControlOpening + "T00");
    steps << frameStep(QStringLiteral("date and time two days on"),
                       [](SessionOperator &op) {
                           op.click(kDateTime, QStringLiteral("changeDateTime_pBtn"));
                           op.setNumber(kDateTime, QStringLiteral("shift_days_sBox"), 2);
                           op.accept(kDateTime, QStringLiteral("dateTime_btnBox"));
                       },
                       {QStringLiteral("T10")});

    // Qualification intervals and AVE, from the control window's menu.
    steps << frameStep(QStringLiteral("qualification intervals 300 450 900 1200"),
                       [](SessionOperator &op) {
                           op.closeWindow(kControl);
                           op.click(kMain, QStringLiteral("pushButtonControl"));
                           op.clickRow(kControl, QStringLiteral("menu_tabWidget"), kQualificationRow);
                           const int intervals[4] = {300, 450, 900, 1200};
                           for (int i = 0; i < 4; ++i)
                               op.setNumber(kQualification, QStringLiteral("qualInt_chan%1_sBox").arg(i + 1),
                                            intervals[i]);
                           op.accept(kQualification, QStringLiteral("buttonBox"));
                       },
                       kControlOpening + "c10");
    steps << frameStep(QStringLiteral("AVE page"),
                       [](SessionOperator &op) {
                           op.clickRow(kControl, QStringLiteral("menu_tabWidget"), kAveRow);
                       },
                       {QStringLiteral("X00"), QStringLiteral("Q00")});
    steps << frameStep(QStringLiteral("AVE on, values 1e-15 -2e-15 0 3e-16"),
                       [](SessionOperator &op) {
                           op.click(kAve, QStringLiteral("enabledAVE_chBox"));
                           const char *values[4] = {"1e-15", "-2e-15", "0", "3e-16"};
                           for (int i = 0; i < 4; ++i)
                               op.type(kAve, QStringLiteral("newAVE_chan%1_line").arg(i + 1),
                                       QString::fromLatin1(values[i]));
                           op.accept(kAve, QStringLiteral("buttonBox"));
                       },
                       {QStringLiteral("X10"), QStringLiteral("Q10")});

    // PID factors: developer mode with the level-2 account first.
    steps << conditionStep(
        QStringLiteral("developer mode"),
        [](SessionOperator &op) {
            op.closeWindow(kControl);
            op.trigger(QStringLiteral("actionDeveloper_mode"));
        },
        [](SessionOperator &op) { return op.actionVisible(QStringLiteral("actionPID_factors")); });
    steps << frameStep(QStringLiteral("PID factors page"), openPage("actionPID_factors"), kControlOpening + "PR0");
    steps << frameStep(QStringLiteral("PID factors 0.3 0.25 0.01"),
                       [](SessionOperator &op) {
                           op.setNumber(kPid, QStringLiteral("proportion_new_dSpinBox"), 0.3);
                           op.setNumber(kPid, QStringLiteral("integral_new_dSpinBox"), 0.25);
                           op.setNumber(kPid, QStringLiteral("diff_new_dSpinBox"), 0.01);
                           op.click(kPid, QStringLiteral("ok_pBtn"));
                       },
                       {QStringLiteral("f10"), QStringLiteral("PR0")});
    steps << conditionStep(
        QStringLiteral("leave developer mode"),
        [](SessionOperator &op) {
            op.closeWindow(kControl);
            op.trigger(QStringLiteral("actionDeveloper_mode"));
        },
        [](SessionOperator &op) { return !op.actionVisible(QStringLiteral("actionPID_factors")); });

    // The journal into the log folder: done when the page says so.
    SessionStep journal = frameStep(QStringLiteral("journal download"),
                                    [](SessionOperator &op) {
                                        op.trigger(QStringLiteral("actionJournal"));
                                        op.click(kJournal, QStringLiteral("jour_upload_pBtn"));
                                    },
                                    kControlOpening + "G00" + "G-0");
    journal.done = [](SessionOperator &op) {
        const QWidget *result = op.in(kJournal, QStringLiteral("jour_label"));
        return result && result->isVisible();
    };
    steps << journal;

    steps << frameStep(QStringLiteral("FLL state window"),
                       [](SessionOperator &op) {
                           op.closeWindow(kControl);
                           op.trigger(QStringLiteral("actionParam"));
                       },
                       {QStringLiteral("PR0"), QStringLiteral("610")});

    // The parameter log's periodic row comes a minute after the start; the
    // steps above take well under that, so the row shows the state they left.
    steps << conditionStep(
        QStringLiteral("parameter log row"),
        [](SessionOperator &op) {
            op.closeWindow(QStringLiteral("paramDialog"));
            if (parameterRows() > 0)
                op.problem(QStringLiteral("the row was written before the steps above were done"));
        },
        [](SessionOperator &) { return parameterRows() > 0; }, 75000);

    // Smooth correction in two steps ten seconds apart.
    SessionStep smooth = frameStep(QStringLiteral("smooth correction to 1e-13 in 2 steps"),
                                   [](SessionOperator &op) {
                                       op.trigger(QStringLiteral("actionSmooth_Correction"));
                                       op.type(kSmooth, QStringLiteral("sm_freqNewOffset_line"),
                                               QStringLiteral("1e-13"));
                                       op.setNumber(kSmooth, QStringLiteral("sm_numOfControls_sBox"), 2);
                                       op.setNumber(kSmooth, QStringLiteral("sm_timeInterval_sBox"), 10);
                                       op.click(kSmooth, QStringLiteral("sm_apply_pBtn"));
                                       op.click(kSmooth, QStringLiteral("ok_pBtn"));
                                   },
                                   kControlOpening + "m10" + "m10");
    smooth.paneText = QStringLiteral("Smooth steering is finished");
    smooth.limitMs = 30000;
    steps << smooth;

    // The graph window samples all along; shown, it takes one more.
    steps << conditionStep(
        QStringLiteral("graph window"),
        [graphRowsBefore](SessionOperator &op) {
            op.closeWindow(kControl);
            *graphRowsBefore = graphRows();
            op.trigger(QStringLiteral("actionGraph"));
        },
        [graphRowsBefore](SessionOperator &) { return graphRows() > *graphRowsBefore && graphRows() >= 2; });

    // Russian, a command, a status read in Russian, and back.
    steps << conditionStep(QStringLiteral("Russian"), switchLanguage("actionRussian"), titleChanged);
    steps << frameStep(QStringLiteral("frequency offset 3e-13 in Russian"),
                       [](SessionOperator &op) {
                           op.closeWindow(QStringLiteral("graphDialog"));
                           op.trigger(QStringLiteral("actionOffset_Correction"));
                           op.type(kOffset, QStringLiteral("freq_newOffset_line"), QStringLiteral("3e-13"));
                           op.accept(kOffset, QStringLiteral("freq_btnBox"));
                       },
                       kControlOpening + "m10");
    steps << frameStep(QStringLiteral("status rotation in Russian"), closeControl,
                       {QStringLiteral("P10"), QStringLiteral("PC0")});
    steps << conditionStep(QStringLiteral("English"), switchLanguage("actionEnglish"), titleChanged);
    return steps;
}

namespace {

// True when `keys` come in this order among `frames` from `mark` on, and
// another frame has come after the last of them.
bool framesArrived(const QVector<SimProcess::LoggedFrame> &frames, int mark, const QStringList &keys)
{
    int next = 0;
    int i = mark;
    for (; i < frames.size() && next < keys.size(); ++i) {
        if (frames[i].key == keys[next])
            ++next;
    }
    return next == keys.size() && i < frames.size();
}

bool paneShows(const QVector<SessionOperator::PaneLine> &lines, int mark, const QString &text)
{
    for (int i = mark; i < lines.size(); ++i) {
        if (lines[i].text.endsWith(text))
            return true;
    }
    return false;
}

} // namespace

QStringList runSteps(SessionOperator &op, const QVector<SessionStep> &steps,
                     const std::function<void(const QString &)> &progress)
{
    QElapsedTimer clock;
    clock.start();
    QStringList outcomes;
    for (const SessionStep &step : steps) {
        const int frameMark = op.frames().size();
        const int paneMark = op.paneLines().size();
        if (step.act)
            step.act(op);
        const bool done = SessionOperator::waitUntil(
            [&] {
                return (step.frames.isEmpty() || framesArrived(op.frames(), frameMark, step.frames))
                    && (step.paneText.isEmpty() || paneShows(op.paneLines(), paneMark, step.paneText))
                    && (!step.done || step.done(op));
            },
            step.limitMs);
        QStringList notes = op.takeProblems();
        if (!done)
            notes.prepend(QStringLiteral("not done within %1 s").arg(step.limitMs / 1000));
        outcomes << step.name + QStringLiteral(": ") + (notes.isEmpty() ? QStringLiteral("done") : notes.join("; "));
        progress(QStringLiteral("%1 s  %2").arg(clock.elapsed() / 1000.0, 5, 'f', 1).arg(outcomes.last()));
        for (const QString &dialog : op.takeDialogs())
            outcomes << QStringLiteral("  dialog ") + dialog;
    }
    return outcomes;
}
