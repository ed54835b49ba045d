#include "autoconnectform.h"
#include "ui_autoconnectform.h"

AutoConnectForm::AutoConnectForm(QWidget *parent) : QWidget(parent), ui(new Ui::AutoConnectForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(456, 85);
}

AutoConnectForm::~AutoConnectForm()
{
    delete ui;
}

void AutoConnectForm::setAnalyseAtStart(int value)
{
    m_analyseAtStart = value;
    ui->checkBox->setChecked(value != 0);
}

void AutoConnectForm::showCentredOver(QWidget *over)
{
    const QPoint centre = over->frameGeometry().center();
    move(centre - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void AutoConnectForm::upd_status(int total, int done)
{
    if (total <= 0) {
        close();
        return;
    }
    ui->progressBar->setValue(int(double(done) / total * 100));
}

void AutoConnectForm::on_connect(bool)
{
    close();
}

void AutoConnectForm::translate()
{
    ui->retranslateUi(this);
}

void AutoConnectForm::on_pBtnStop_clicked()
{
    ui->pBtnClose->setEnabled(true);
    emit stopConnecting();
}

void AutoConnectForm::on_checkBox_clicked()
{
    m_analyseAtStart = m_analyseAtStart ? 0 : 1;
    emit autoStartKey(m_analyseAtStart);
}

void AutoConnectForm::on_pBtnClose_clicked()
{
    close();
}
