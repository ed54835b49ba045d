#include "modepage.h"
#include "ui_synchr_command.h"

#include "commands.h"
#include "controlmessage.h"

#include <QComboBox>
#include <QTimer>

ModePage::ModePage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::SYNCHR_command),
      m_delay([this](int ms, std::function<void()> then) { QTimer::singleShot(ms, this, std::move(then)); })
{
    ui->setupUi(this);
    m_label = {ui->chan1_label, ui->chan2_label, ui->chan3_label, ui->chan4_label};
    m_master = {ui->chan1_master_rBtn, ui->chan2_master_rBtn, ui->chan3_master_rBtn, ui->chan4_master_rBtn};
    m_priority = {ui->chan1_prior_cBox, ui->chan2_prior_cBox, ui->chan3_prior_cBox, ui->chan4_prior_cBox};
    m_inGroup = {ui->chan1_inGroup_chBox, ui->chan2_inGroup_chBox, ui->chan3_inGroup_chBox,
                 ui->chan4_inGroup_chBox};
    for (int i = 0; i < kSyncChannels; ++i) {
        connect(m_master[i], &QRadioButton::clicked, this, &ModePage::stopRefreshIfVisible);
        connect(m_inGroup[i], &QCheckBox::clicked, this, &ModePage::stopRefreshIfVisible);
        connect(m_priority[i], QOverload<int>::of(&QComboBox::activated), this,
                &ModePage::stopRefreshIfVisible);
        m_priority[i]->setCurrentIndex(i);
    }
    ui->mode_SUMM_rBtn->setChecked(true);
    applySwitchingRule(false);
    connect(&state(), &DeviceState::cmdStateTaken, this, &ModePage::set_syncAndChanStatus);
    connect(&state(), &DeviceState::initialEstimationChanged, this, &ModePage::initSignalEstIsON_slot);
}

ModePage::~ModePage()
{
    delete ui;
}

void ModePage::setDelay(Delay delay)
{
    m_delay = std::move(delay);
}

void ModePage::setChannelNames(const QStringList &names)
{
    for (int i = 0; i < kSyncChannels; ++i)
        m_label[i]->setToolTip(names.value(i));
}

void ModePage::stopRefreshIfVisible()
{
    if (isVisible())
        m_refreshAllowed = false;
}

void ModePage::applySwitchingRule(bool switching)
{
    const SyncState device = deviceState();
    for (int i = 0; i < kSyncChannels; ++i) {
        m_master[i]->setEnabled(switching && device.detect[i] != 0);
        m_priority[i]->setEnabled(switching);
    }
}

void ModePage::on_mode_RESERVE_rBtn_clicked(bool checked)
{
    stopRefreshIfVisible();
    applySwitchingRule(checked);
}

void ModePage::on_mode_SUMM_rBtn_clicked(bool checked)
{
    stopRefreshIfVisible();
    applySwitchingRule(!checked);
}

void ModePage::showMode(char mode)
{
    const bool switching = mode == '2';
    (switching ? ui->mode_RESERVE_rBtn : ui->mode_SUMM_rBtn)->setChecked(true);
    applySwitchingRule(switching);
}

void ModePage::showMaster(int channel)
{
    // An auto-exclusive radio button cannot be unchecked while it is the
    // checked one of its group.
    for (QRadioButton *button : m_master) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    if (channel >= 0 && channel < kSyncChannels)
        m_master[channel]->setChecked(true);
}

void ModePage::showMembership(const SyncState &device)
{
    for (int i = 0; i < kSyncChannels; ++i) {
        const bool present = device.detect[i] != 0;
        m_inGroup[i]->setEnabled(present);
        m_inGroup[i]->setChecked(present && device.stat[i] >= 2);
        if (!present)
            m_master[i]->setEnabled(false);
    }
}

void ModePage::showPriorities(const SyncState &device)
{
    for (int i = 0; i < kSyncChannels; ++i) {
        const int priority = device.priority[i];
        if (priority >= 1 && priority <= kSyncChannels)
            m_priority[i]->setCurrentIndex(priority - 1);
    }
}

void ModePage::set_syncAndChanStatus()
{
    m_deviceStateKnown = true;
    refreshFromDevice();
}

void ModePage::refreshFromDevice()
{
    if (isVisible() && !m_refreshAllowed)
        return;
    const SyncState device = deviceState();
    if (device.sync == 0 || device.sync == 1)
        ui->synchr_IsOn_chBox->setChecked(device.sync == 1);
    if (device.mode == '1' || device.mode == '2') {
        m_currentMode = device.mode;
        showMode(device.mode);
    }
    m_currentMaster = referenceChannel(device.stat);
    showMaster(m_currentMaster);
    showMembership(device);
    showPriorities(device);
    m_refreshAllowed = true;
}

void ModePage::myShow()
{
    // Chosen from the menu, the page starts from the device state, also when
    // it was already open with a choice in progress.
    m_refreshAllowed = true;
    const SyncState device = deviceState();
    if (device.mode == '1' || device.mode == '2')
        showMode(device.mode);
    refreshFromDevice();
    m_syncOn = ui->synchr_IsOn_chBox->isChecked();
    show();
    m_refreshAllowed = true;
}

void ModePage::initSignalEstIsON_slot(bool flag)
{
    ui->widget->setEnabled(!flag);
}

SyncChoice ModePage::readChoice(const SyncState &device) const
{
    SyncChoice choice;
    choice.mode = ui->mode_RESERVE_rBtn->isChecked() ? '2' : ui->mode_SUMM_rBtn->isChecked() ? '1' : m_currentMode;
    choice.master = m_currentMaster;
    for (int i = 0; i < kSyncChannels; ++i) {
        // A channel without signal is never taken as master.
        if (m_master[i]->isChecked() && device.detect[i] != 0)
            choice.master = i;
        choice.inGroup[i] = m_inGroup[i]->isChecked();
        choice.priority[i] = quint8(m_priority[i]->currentIndex() + 1);
    }
    choice.syncOn = ui->synchr_IsOn_chBox->isChecked();
    return choice;
}

void ModePage::on_buttonBox_accepted()
{
    // Before a command-state record the controls show defaults, not the
    // device: sending them would overwrite its priorities and membership.
    if (!mayApply(m_deviceStateKnown))
        return;
    const SyncState device = deviceState();
    const int reference = referenceChannel(device.stat);
    if (reference >= 0)
        m_currentMaster = reference;
    const int previousMaster = m_currentMaster;
    const char previousMode = m_currentMode;

    QStringList priorities;
    for (const QComboBox *box : m_priority)
        priorities << box->currentText();
    if (!ui->mode_SUMM_rBtn->isChecked() && duplicatePriorities(priorities) > 0) {
        showControlWarning(this, tr("Priority values must be unique!"));
        m_refreshAllowed = true;
        return;
    }

    const SyncChoice choice = readChoice(device);
    m_currentMaster = choice.master;
    m_syncOn = choice.syncOn;
    m_currentMode = choice.mode;
    send(planSyncApply(previousMode, previousMaster, choice, device.sync), choice);
}

void ModePage::send(const SyncApplyPlan &plan, const SyncChoice &choice)
{
    if (plan.setMode)
        ControlPage::send(DeviceRequest::with(COMMAND_SET_MODE, request::Mode{choice.mode}));
    // One second between the mode command and the rest, whether or not the
    // mode changed; OK waits meanwhile.
    ui->buttonBox->setEnabled(false);
    m_delay(1000, [this, plan, choice] {
        sendRest(plan, choice);
        ui->buttonBox->setEnabled(true);
        m_refreshAllowed = true;
    });
}

void ModePage::sendRest(const SyncApplyPlan &plan, const SyncChoice &choice)
{
    if (plan.setMaster)
        ControlPage::send(DeviceRequest::with(COMMAND_SET_MASTER_CHAN, request::Channel{choice.master + 1}));

    request::Group group;
    for (int i = 0; i < kSyncChannels; ++i)
        group.inGroup[std::size_t(i)] = choice.inGroup[i];
    ControlPage::send(DeviceRequest::with(COMMAND_SET_CHAN_STAT, group));

    if (plan.setPriorities) {
        request::Priorities priorities;
        for (int i = 0; i < kSyncChannels; ++i)
            priorities.priority[std::size_t(i)] = choice.priority[i];
        ControlPage::send(DeviceRequest::with(COMMAND_SET_PRIORITIES, priorities));
    }

    if (plan.setSync)
        ControlPage::send(DeviceRequest::with(COMMAND_SET_SYNC_STATUS, request::Switch{choice.syncOn}));
}

void ModePage::on_cancel_pBtn_clicked()
{
    showMode(m_currentMode);
    refreshFromDevice();
    showMaster(m_currentMaster);
    const SyncState device = deviceState();
    showMembership(device);
    showPriorities(device);
    ui->synchr_IsOn_chBox->setChecked(m_syncOn);
    m_refreshAllowed = true;
}

void ModePage::translate()
{
    ui->retranslateUi(this);
}
