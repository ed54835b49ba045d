#include "qualificationpage.h"
#include "ui_qual_interval_command.h"

#include "commands.h"

QualificationPage::QualificationPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::QUAL_INTERVAL_command)
{
    ui->setupUi(this);
    m_boxes = {ui->qualInt_chan1_sBox, ui->qualInt_chan2_sBox, ui->qualInt_chan3_sBox, ui->qualInt_chan4_sBox};
    for (QSpinBox *box : m_boxes)
        box->setRange(kMinimumInterval, kMaximumInterval);
    showStoredIntervals();
}

QualificationPage::~QualificationPage()
{
    delete ui;
}

void QualificationPage::showStoredIntervals()
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setValue(m_sent[i]);
}

void QualificationPage::on_buttonBox_accepted()
{
    if (!mayApply())
        return;
    // The boxes stop at the 16-bit field's largest value, so every value fits.
    request::Intervals intervals;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        intervals.seconds[i] = qint16(m_boxes[i]->value());
    m_sent = intervals.seconds;
    send(DeviceRequest::with(COMMAND_SET_QUAL_INTERVALS, intervals));
}

void QualificationPage::on_cancel_pBtn_clicked()
{
    showStoredIntervals();
}

void QualificationPage::translate()
{
    ui->retranslateUi(this);
}
