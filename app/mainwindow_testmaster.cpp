// The main window's part in a test-master run: the lock that keeps the
// operator's own commands out of a running test, and the channel names the
// tool writes.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "controlfamily.h"
#include "controlwindow.h"
#include "testmasterfamily.h"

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

void MainWindow::relayChannelNames()
{
    if (m_testMaster)
        m_testMaster->setChannelNames(channelNames());
}

void MainWindow::on_lineEdit_chan1_editingFinished()
{
    relayChannelNames();
}

void MainWindow::on_lineEdit_chan2_editingFinished()
{
    relayChannelNames();
}

void MainWindow::on_lineEdit_chan3_editingFinished()
{
    relayChannelNames();
}

void MainWindow::on_lineEdit_chan4_editingFinished()
{
    relayChannelNames();
}
