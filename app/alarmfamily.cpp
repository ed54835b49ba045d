#include "alarmfamily.h"

#include "alarmindicator.h"
#include "alarmpanel.h"
#include "desktopnotifier.h"
#include "station.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

AlarmFamily::AlarmFamily(const FamilyContext &context, QMenuBar *menuBar, QMenu *menu, QAction *after)
    : WindowFamily(context)
{
    AlarmMonitor *alarms = station().alarms();
    if (!alarms)
        return;
    m_panel = new AlarmPanel(*alarms, mainWindow());
    m_indicator = new AlarmIndicator(*alarms, menuBar);
    menuBar->setCornerWidget(m_indicator, Qt::TopRightCorner);
    connect(m_indicator, &QPushButton::clicked, m_panel, &AlarmPanel::myShow);

    m_open = new QAction(this);
    m_open->setObjectName(QStringLiteral("actionAlarms"));
    const QList<QAction *> entries = menu->actions();
    const int next = entries.indexOf(after) + 1;
    menu->insertAction(next > 0 && next < entries.size() ? entries.at(next) : nullptr, m_open);
    connect(m_open, &QAction::triggered, m_panel, &AlarmPanel::myShow);
    translate();
}

AlarmFamily::~AlarmFamily()
{
    delete m_panel;
}

std::unique_ptr<AlarmNotifier> AlarmFamily::desktopNotifier() const
{
    return std::make_unique<DesktopNotifier>();
}

void AlarmFamily::close()
{
    if (m_panel)
        m_panel->close();
}

void AlarmFamily::translate()
{
    if (!m_panel)
        return;
    m_open->setText(tr("Alarms"));
    m_panel->translate();
    m_indicator->translate();
}
