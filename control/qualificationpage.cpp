#include "qualificationpage.h"
#include "ui_qual_interval_command.h"

#include "channellabel.h"
#include "commands.h"
#include "entryguard.h"

QualificationPage::QualificationPage(const PageContext &context, QWidget *parent)
    : ControlPage(context, parent), ui(new Ui::QUAL_INTERVAL_command)
{
    ui->setupUi(this);
    m_boxes = {ui->qualInt_chan1_sBox, ui->qualInt_chan2_sBox, ui->qualInt_chan3_sBox, ui->qualInt_chan4_sBox};
    const QLabel *names[4] = {ui->qualInt_chan1_lbl, ui->qualInt_chan2_lbl, ui->qualInt_chan3_lbl, ui->qualInt_chan4_lbl};
    m_guard = new EntryGuard(ui->qualInt_warning_lbl, this);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setRange(kMinimumInterval, kMaximumInterval);
        m_guard->watch(m_boxes[i], [label = names[i]] { return label->text().remove(QLatin1Char(':')).trimmed(); });
    }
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
    m_guard->reset();
}

void QualificationPage::on_buttonBox_accepted()
{
    if (!mayApply() || !m_guard->allTaken(this))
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

void QualificationPage::setChannelNames(const QStringList &names)
{
    const std::array<QLabel *, 4> labels = {ui->qualInt_chan1_lbl, ui->qualInt_chan2_lbl, ui->qualInt_chan3_lbl,
                                            ui->qualInt_chan4_lbl};
    for (int i = 0; i < 4; ++i)
        showChannelName(labels[std::size_t(i)], names, i, tr("%1:"));
}

void QualificationPage::translate()
{
    ui->retranslateUi(this);
    m_guard->retranslate();
}
