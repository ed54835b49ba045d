// The main window's periodic jobs: the daily journal download with the
// device clock read, and the optional test modulation of the frequency offset.

#include "mainwindow.h"

#include "commandreport.h"
#include "commands.h"
#include "comthread.h"
#include "dailyjob.h"
#include "frequencymodulation.h"
#include "settings.h"

#include <cmath>

void MainWindow::createJobs()
{
    m_dailyJob = new DailyJob(m_clock, this);
    connect(m_dailyJob, &DailyJob::due, this, [this] {
        emit m_settings->loadHistory();
        queueCommand(COMMAND_GET_DATETIME);
    });

    if (m_config.fcode_modulate_interval <= 0)
        return;
    const double value = m_config.fcode_modulate_value;
    if (!std::isfinite(value) || std::fabs(value) > FrequencyModulation::kMaxValue) {
        on_debugInfo(tr("fcode_modulate_value = %1 is outside -1e-8 .. 1e-8: the frequency modulation is off.")
                         .arg(QString::number(value)),
                     MessageColour::Red);
        return;
    }
    if (m_config.fcode_modulate_interval > FrequencyModulation::kMaxIntervalSeconds) {
        on_debugInfo(tr("fcode_modulate_interval = %1 s is too long; %2 s is used.")
                         .arg(m_config.fcode_modulate_interval)
                         .arg(FrequencyModulation::kMaxIntervalSeconds),
                     MessageColour::Red);
    }
    m_modulation = new FrequencyModulation(m_link, value, m_config.fcode_modulate_interval, this);
}

void MainWindow::loadHistoryAndGetTimeEveryDay()
{
    m_dailyJob->run();
}

void MainWindow::fcode_modulate()
{
    if (m_modulation)
        m_modulation->tick();
}
