#include "qual_interval_command.h"
#include "ui_qual_interval_command.h"

#include "commands.h"

#include <QDebug>

QUAL_INTERVAL_command::QUAL_INTERVAL_command(qint16 *intervals, QWidget *parent)
    : ControlPage(parent), ui(new Ui::QUAL_INTERVAL_command), m_intervals(intervals)
{
    ui->setupUi(this);
    m_boxes = {ui->qualInt_chan1_sBox, ui->qualInt_chan2_sBox, ui->qualInt_chan3_sBox, ui->qualInt_chan4_sBox};
    for (QSpinBox *box : m_boxes)
        box->setRange(kMinimumInterval, kMaximumInterval);
    showStoredIntervals();
}

QUAL_INTERVAL_command::~QUAL_INTERVAL_command()
{
    delete ui;
}

void QUAL_INTERVAL_command::showStoredIntervals()
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setValue(link().read(m_intervals[i]));
}

void QUAL_INTERVAL_command::on_buttonBox_accepted()
{
    if (!mayApply())
        return;
    // The boxes stop at the 16-bit field's largest value, so every value fits.
    link().withLock([&] {
        for (std::size_t i = 0; i < m_boxes.size(); ++i)
            m_intervals[i] = qint16(m_boxes[i]->value());
    });
    emit sendCommand(COMMAND_SET_QUAL_INTERVALS);
    qDebug() << "COMMAND_SET_QUAL_INTERVALS: qual_Interval_chan1 = " << m_intervals[0]
             << "qual_Interval_chan2 = " << m_intervals[1] << "qual_Interval_chan3 = " << m_intervals[2]
             << "qual_Interval_chan4 = " << m_intervals[3];
}

void QUAL_INTERVAL_command::on_cancel_pBtn_clicked()
{
    showStoredIntervals();
}

void QUAL_INTERVAL_command::translate()
{
    ui->retranslateUi(this);
}
