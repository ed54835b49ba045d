#include "connectdialog.h"
#include "ui_connectdialog.h"

#include "devicenames.h"

#include <QStyle>
#include <QStyleOptionComboBox>

ConnectDialog::ConnectDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ConnectDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(391, 137);
    // The widgets take their places now: the port list's width decides how
    // entries are shown before the dialog is first opened.
    layout()->activate();
    connect(ui->comBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ui->comBox->setToolTip(ui->comBox->itemData(index, Qt::ToolTipRole).toString()); });
}

ConnectDialog::~ConnectDialog()
{
    delete ui;
}

void ConnectDialog::setAnalyseAtStart(int value)
{
    m_analyseAtStart = value;
    ui->checkBox->setChecked(value != 0);
}

void ConnectDialog::myShow()
{
    show();
    raise();
    activateWindow();
}

void ConnectDialog::translate()
{
    ui->retranslateUi(this);
    applyPauseText();
}

void ConnectDialog::applyPauseText()
{
    ui->pause_Btn->setText(m_paused ? tr("Connect") : tr("Pause"));
}

void ConnectDialog::setButtonsEnabled(bool enabled)
{
    ui->upd_Btn->setEnabled(enabled);
    ui->connectBtn->setEnabled(enabled);
    // Pause stays usable while a search goes on: it is how the operator
    // stops one.
    ui->pause_Btn->setEnabled(true);
}

QString ConnectDialog::shownEntry(const QString &entry) const
{
    QStyleOptionComboBox option;
    option.initFrom(ui->comBox);
    const int room =
        ui->comBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, ui->comBox).width();
    return ui->comBox->fontMetrics().elidedText(entry, Qt::ElideMiddle, room);
}

void ConnectDialog::on_updPorts(QStringList entries, int index)
{
    ui->comBox->clear();
    for (const QString &entry : entries) {
        const QString shown = DeviceNames::localised(entry);
        ui->comBox->addItem(shownEntry(shown));
        ui->comBox->setItemData(ui->comBox->count() - 1, shown, Qt::ToolTipRole);
    }
    ui->comBox->setCurrentIndex(index);
    ui->comBox->setEnabled(true);
    setButtonsEnabled(true);
}

void ConnectDialog::on_upd_Btn_clicked()
{
    ui->comBox->setEnabled(false);
    setButtonsEnabled(false);
    searching();
    emit reconnect();
}

void ConnectDialog::on_connectBtn_clicked()
{
    const int index = ui->comBox->currentIndex();
    if (index < 0)
        return;
    emit connectToSelPort(index);
    setButtonsEnabled(false);
    searching();
}

void ConnectDialog::searching()
{
    // A search goes on: Pause is the way to stop it.
    m_paused = false;
    applyPauseText();
}

void ConnectDialog::on_pause_Btn_clicked()
{
    if (!m_paused) {
        emit stopConnecting();
        m_paused = true;
        ui->comBox->setEnabled(false);
    } else {
        on_connectBtn_clicked();
        ui->comBox->setEnabled(true);
        m_paused = false;
    }
    applyPauseText();
}

void ConnectDialog::on_checkBox_clicked(bool checked)
{
    m_analyseAtStart = checked ? 1 : 0;
}

void ConnectDialog::on_closeBtn_clicked()
{
    close();
}
