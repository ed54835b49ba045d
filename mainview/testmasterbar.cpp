/*
 * Shows a test-master run in one line. The run's runningChanged and progressChanged signals
 * refresh the label through follow() and showProgress(), and the Stop button calls the run's
 * stop() directly. The bar starts visible only if a run is already going, and emits shownChanged
 * only when its visibility actually flips.
 */
#include "testmasterbar.h"

#include "testmasterrun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TestMasterBar::TestMasterBar(TestMasterRun &run, QWidget *parent)
    : QWidget(parent), m_run(run), m_label(new QLabel(this)), m_stop(new QPushButton(this))
{
    setObjectName(QStringLiteral("testMasterBar"));
    m_label->setObjectName(QStringLiteral("testMaster_lbl"));
    m_stop->setObjectName(QStringLiteral("testMasterStop_pBtn"));
    m_label->setStyleSheet(QStringLiteral("QLabel{color:#b04000;}"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label, 1);
    row->addWidget(m_stop);

    connect(m_stop, &QPushButton::clicked, &m_run, &TestMasterRun::stop);
    connect(&m_run, &TestMasterRun::runningChanged, this, &TestMasterBar::follow);
    connect(&m_run, &TestMasterRun::progressChanged, this, &TestMasterBar::showProgress);
    retranslate();
    setVisible(m_run.isRunning());
}

QString TestMasterBar::text() const
{
    return m_label->text();
}

void TestMasterBar::retranslate()
{
    m_stop->setText(tr("Stop the test"));
    // Room for the text in either language, and never narrower than the
    // Control button above it.
    m_stop->setMinimumWidth(qMax(110, m_stop->sizeHint().width() + 16));
    showProgress();
}

void TestMasterBar::follow(bool running)
{
    showProgress();
    // A running signal that does not change the visibility returns here, after the text has still
    // been refreshed.
    if (running == !isHidden())
        return;
    setVisible(running);
    // Laid out at once, so the line's size is right before the next paint.
    if (running)
        layout()->activate();
    emit shownChanged(running);
}

void TestMasterBar::showProgress()
{
    // With no run the label is emptied, not hidden; follow() hides the whole bar.
    if (!m_run.isRunning()) {
        m_label->clear();
        return;
    }
    // A negative count means a switch is under way, which selects the second text.
    const int left = m_run.secondsToSwitch();
    m_label->setText(left >= 0 ? tr("Test-master running: iteration %1, next switch in %2 s")
                                     .arg(m_run.iteration())
                                     .arg(left)
                               : tr("Test-master running: iteration %1, switch under way").arg(m_run.iteration()));
}
