#include "ppssyncpage.h"
#include "ui_pps_sync_command.h"

#include "commands.h"
#include "devicestate.h"
#include "ppsstatus.h"

#include <QCloseEvent>
#include <QTimer>

PpsSyncPage::PpsSyncPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::PPS_SYNC_command), m_timer(new QTimer(this))
{
    ui->setupUi(this);
    connect(m_timer, &QTimer::timeout, this, &PpsSyncPage::pps_updateOffset);
    connect(&state(), &DeviceState::ppsChanged, this, &PpsSyncPage::currentOffset_1PPS_isReady);
}

PpsSyncPage::~PpsSyncPage()
{
    delete ui;
}

bool PpsSyncPage::isUpdating() const
{
    return m_timer->isActive();
}

void PpsSyncPage::myShow()
{
    pps_updateOffset();
    m_timer->start(kUpdatePeriodMs);
    show();
}

void PpsSyncPage::pps_updateOffset()
{
    if (!commands().isLinkUp())
        return;
    send(COMMAND_GET_1PPS_OFFSET);
}

void PpsSyncPage::on_pps_sync_pBtn_clicked()
{
    if (!mayApply())
        return;
    send(COMMAND_1PPS_SYNC);
}

void PpsSyncPage::currentOffset_1PPS_isReady()
{
    m_haveReading = true;
    showStatus();
}

void PpsSyncPage::showStatus()
{
    const PpsReading &pps = state().pps();
    const PpsStatus status = describePps(quint32(pps.delay), pps.status[1]);
    ui->pps_currentAvailability_lbl->setText(status.availability);
    ui->pps_currentOffset_lbl->setText(status.offset);
}

void PpsSyncPage::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    QWidget::closeEvent(event);
}

void PpsSyncPage::translate()
{
    ui->retranslateUi(this);
    // The status words are texts of this page; before the first reading
    // there is nothing to show.
    if (m_haveReading)
        showStatus();
}
