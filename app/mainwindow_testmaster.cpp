// The main window's part in a test-master run: the line that shows a run and
// stops it, the lock that keeps the operator's own commands out of it, the
// question before developer mode or the console ends it, and the channel
// names every window shows.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "channelnames.h"
#include "controlfamily.h"
#include "controlwindow.h"
#include "loginfamily.h"
#include "station.h"
#include "testmasterbar.h"
#include "testmasterfamily.h"

namespace {
// The line of a run sits under the control-activity line; the message pane
// moves down by its height while it is shown.
constexpr int kTestMasterRowTop = 270;
constexpr int kTestMasterRowHeight = 32;
} // namespace

void MainWindow::createTestMasterBar()
{
    m_testMasterBar = new TestMasterBar(m_testMaster->run(), ui->centralWidget);
    m_testMasterBar->setGeometry(10, kTestMasterRowTop, 590, kTestMasterRowHeight - 4);
    connect(m_testMasterBar, &TestMasterBar::shownChanged, this, &MainWindow::fitHeight);
    connect(this, &MainWindow::translate, m_testMasterBar, &TestMasterBar::retranslate);
    // Leaving developer mode hides the tool's entry: a run must not go on
    // unseen, so the operator chooses first.
    m_login->setLeaveCheck([this] {
        return m_testMaster->mayEndRun(this, tr("Leaving developer mode stops it."));
    });
}

int MainWindow::testMasterRowHeight() const
{
    return m_testMasterBar && !m_testMasterBar->isHidden() ? kTestMasterRowHeight : 0;
}

void MainWindow::testMasterStatChanged(bool on)
{
    for (QAction *entry : {ui->actionMode, ui->actionSynchronization, ui->actionOffset_Correction,
                           ui->actionSmooth_Correction, ui->action1PPS_Synchronization,
                           ui->actionFrequency_Diff_Limit, ui->actionDate_and_Time, ui->actionPID_factors,
                           ui->actionSet_serial_number, ui->actionJournal})
        entry->setEnabled(!on);
    ui->menuSettings->menuAction()->setEnabled(!on);
    ui->pushButtonControl->setEnabled(!on);
    if (on && m_control->window()->isVisible())
        m_control->close();
}

bool MainWindow::droppedWhileTesting(const LinkOutcome &outcome) const
{
    return m_testMaster && m_testMaster->hides(outcome);
}

QStringList MainWindow::channelNames() const
{
    return {ui->lineEdit_chan1->text(), ui->lineEdit_chan2->text(), ui->lineEdit_chan3->text(),
            ui->lineEdit_chan4->text()};
}

void MainWindow::publishChannelNames()
{
    m_station->channelNames().setNames(channelNames());
}

void MainWindow::on_lineEdit_chan1_editingFinished()
{
    publishChannelNames();
}

void MainWindow::on_lineEdit_chan2_editingFinished()
{
    publishChannelNames();
}

void MainWindow::on_lineEdit_chan3_editingFinished()
{
    publishChannelNames();
}

void MainWindow::on_lineEdit_chan4_editingFinished()
{
    publishChannelNames();
}
