#include "alarmpanel.h"

#include "alarmmonitor.h"
#include "alarmtexts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor kAlarmRow(0xff, 0xd6, 0xd6);
const QColor kWarningRow(0xff, 0xf0, 0xc0);
const QColor kAcknowledgedText(0x70, 0x70, 0x70);

} // namespace

AlarmPanel::AlarmPanel(AlarmMonitor &monitor, QWidget *anchor)
    : QWidget(nullptr), m_monitor(monitor), m_anchor(anchor), m_summary(new QLabel(this)),
      m_table(new QTableWidget(0, ColumnCount, this)), m_acknowledgeAll(new QPushButton(this)),
      m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("AlarmPanel"));
    m_table->setObjectName(QStringLiteral("alarms_table"));
    m_acknowledgeAll->setObjectName(QStringLiteral("acknowledgeAll_pBtn"));
    m_close->setObjectName(QStringLiteral("close_pBtn"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(AlarmColumn, QHeaderView::Stretch);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_acknowledgeAll);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(980, 320);

    connect(m_acknowledgeAll, &QPushButton::clicked, &m_monitor, &AlarmMonitor::acknowledgeAll);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_monitor, &AlarmMonitor::changed, this, &AlarmPanel::refresh);
    translate();
}

void AlarmPanel::myShow()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!m_placed && m_anchor) {
        const QRect screen = (m_anchor->screen() ? m_anchor->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        QRect frame(QPoint(), frameGeometry().size().expandedTo(size()));
        frame.moveCenter(m_anchor->frameGeometry().center());
        frame.moveLeft(std::clamp(frame.left(), screen.left(), qMax(screen.left(), screen.right() - frame.width())));
        frame.moveTop(std::clamp(frame.top(), screen.top(), qMax(screen.top(), screen.bottom() - frame.height())));
        move(frame.topLeft());
    }
    m_placed = true;
    show();
    raise();
    activateWindow();
}

void AlarmPanel::translate()
{
    setWindowTitle(tr("Alarms"));
    m_table->setHorizontalHeaderLabels({tr("Raised"), tr("Severity"), tr("Alarm"), tr("Channel"), tr("Value"),
                                        tr("State"), QString()});
    m_acknowledgeAll->setText(tr("Acknowledge all"));
    m_close->setText(tr("Close"));
    refresh();
}

void AlarmPanel::refresh()
{
    QList<ActiveAlarm> alarms = m_monitor.active();
    std::stable_sort(alarms.begin(), alarms.end(),
                     [](const ActiveAlarm &a, const ActiveAlarm &b) { return a.raisedUtc > b.raisedUtc; });
    const int unacknowledged = m_monitor.unacknowledgedCount();
    if (alarms.isEmpty())
        m_summary->setText(tr("No active alarms."));
    else
        m_summary->setText(tr("Active alarms: %1, not acknowledged: %2.").arg(alarms.size()).arg(unacknowledged));
    m_acknowledgeAll->setEnabled(unacknowledged > 0);

    m_table->setRowCount(alarms.size());
    for (int row = 0; row < alarms.size(); ++row) {
        const ActiveAlarm &alarm = alarms.at(row);
        const QStringList cells = {alarm.raisedUtc.toLocalTime().toString(QStringLiteral("dd.MM.yy hh:mm:ss")),
                                   AlarmTexts::severity(alarm.severity),
                                   AlarmTexts::title(alarm),
                                   alarm.channel > 0 ? QString::number(alarm.channel) : QString(),
                                   AlarmTexts::value(alarm),
                                   AlarmTexts::state(alarm.acknowledged)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (alarm.acknowledged)
                item->setForeground(kAcknowledgedText);
            else
                item->setBackground(alarm.severity == ActiveAlarm::Alarm ? kAlarmRow : kWarningRow);
            m_table->setItem(row, column, item);
        }
        auto *acknowledge = new QPushButton(tr("Acknowledge"));
        acknowledge->setEnabled(!alarm.acknowledged);
        const QString rule = alarm.rule;
        const int channel = alarm.channel;
        // Queued: the acknowledgement rebuilds the rows, this button included.
        connect(acknowledge, &QPushButton::clicked, &m_monitor,
                [this, rule, channel] { m_monitor.acknowledge(rule, channel); }, Qt::QueuedConnection);
        m_table->setCellWidget(row, AcknowledgeColumn, acknowledge);
    }
}
