/*
 * Runs the test-master on three timers. The single-shot switch timer fires one period after the
 * device confirms a switch. The repeating countdown timer lowers the seconds shown. The
 * single-shot backup timer looks again at a switch that got no answer. start() writes the header
 * and sends the first switch, takeMasterResult() confirms it and arms the next period, and
 * takeOffset() appends one result line per confirmed switch. Every period goes through periodMs(),
 * so setSecondDuration() shortens the whole run at once.
 */
#include "testmasterrun.h"

#include "channelnames.h"
#include "clock.h"
#include "commands.h"
#include "devicestate.h"
#include "testmasterresult.h"

#include <QDir>

namespace {
// The fallback when the constructor gets a null clock; being a function-local static, it outlives
// every run that points at it.
const Clock &realClock()
{
    static const Clock clock;
    return clock;
}
} // namespace

TestMasterRun::TestMasterRun(const DeviceState &state, const ChannelNames &names, const Clock *clock,
                             QObject *parent)
    : QObject(parent), m_state(state), m_names(names), m_clock(clock ? clock : &realClock())
{
    m_switchTimer.setSingleShot(true);
    m_backupTimer.setSingleShot(true);
    connect(&m_switchTimer, &QTimer::timeout, this, &TestMasterRun::switchDue);
    connect(&m_countdownTimer, &QTimer::timeout, this, &TestMasterRun::countdown);
    connect(&m_backupTimer, &QTimer::timeout, this, &TestMasterRun::backupCheck);
}

void TestMasterRun::setSecondDuration(int milliseconds)
{
    // Clamped to at least 1 ms, so a zero or negative duration cannot make the timers fire with no
    // interval.
    m_secondMs = qMax(1, milliseconds);
}

int TestMasterRun::periodMs(int seconds) const
{
    // With the default 1000 ms, the 50 s period becomes 50000 ms; seconds times m_secondMs has to
    // fit in an int.
    return seconds * m_secondMs;
}

int TestMasterRun::reference() const
{
    // The reference, else a channel that qualifies to become it.
    for (const quint8 wanted : {quint8(3), quint8(5)}) {
        // Code 3 is looked for on all four channels before code 5, so a channel with code 3 wins
        // over any channel with code 5, whatever their order.
        for (int channel = 0; channel < 4; ++channel) {
            if (m_state.channel(channel).code == wanted)
                return channel;
        }
    }
    return -1;
}

int TestMasterRun::secondsToSwitch() const
{
    // Also -1 between a switch falling due and its confirmation, because the single-shot switch
    // timer is only started again in takeMasterResult().
    return m_running && m_switchTimer.isActive() ? m_secondsLeft : -1;
}

QStringList TestMasterRun::columnTitles()
{
    return {tr("Iteration"), tr("Date and time"), tr("Master"), tr("Offset"), tr("Sigma")};
}

void TestMasterRun::start(int first, int second, int periodSeconds, const QString &folder)
{
    if (m_running)
        return;
    m_first = first;
    m_second = second;
    m_period = periodSeconds;
    m_running = true;
    // A backup check left from an earlier run must not count for this one.
    m_backupTimer.stop();
    m_switchDue = false;
    m_offsets.clear();
    m_sigma = 0.0f;
    m_iteration = 0;
    m_master = -1;
    // The name comes from the start minute, so two runs started in the same minute share one file
    // and both append to it.
    m_fileName = TestMasterResult::fileName(folder, m_clock->currentLocal());
    emit runningChanged(true);
    emit messageLine(tr("Test-master started: the master switches between %1 and %2 every %3 s; results in %4.")
                         .arg(m_names.fullName(first), m_names.fullName(second))
                         .arg(periodSeconds)
                         .arg(QDir::toNativeSeparators(m_fileName)),
                     QStringLiteral("black"));
    writeResult(TestMasterResult::header(columnTitles()));
    // When no channel qualifies, reference() gives -1, which matches neither channel, so
    // otherChannel() picks m_first.
    switchTo(otherChannel(reference()));
    emit progressChanged();
}

void TestMasterRun::stop()
{
    if (!m_running)
        return;
    m_running = false;
    const QString file = m_fileName;
    m_fileName.clear();
    m_switchTimer.stop();
    m_countdownTimer.stop();
    m_backupTimer.stop();
    emit runningChanged(false);
    emit messageLine(tr("Test-master stopped after %1 switches; results in %2.")
                         .arg(m_iteration)
                         .arg(QDir::toNativeSeparators(file)),
                     QStringLiteral("black"));
    emit progressChanged();
}

int TestMasterRun::otherChannel(int channel) const
{
    return m_first == channel ? m_second : m_first;
}

void TestMasterRun::switchTo(int channel)
{
    m_target = channel;
    // The device numbers channels from 1, so index 2 goes out as channel 3.
    m_commands.send(DeviceRequest::with(COMMAND_SET_MASTER_CHAN, request::Channel{channel + 1}));
}

void TestMasterRun::takeMasterResult(bool success)
{
    m_resultReceived = true;
    // Any answer, even a failure, counts as received and cancels the backup check; after a failure
    // neither the switch timer nor the backup timer is armed.
    m_backupTimer.stop();
    if (!m_running || !success)
        return;
    m_switchMoment = m_clock->currentLocal();
    m_master = m_target;
    m_switchTimer.start(periodMs(m_period));
    ++m_iteration;
    m_secondsLeft = m_period;
    // Unlike the other two timers, the countdown repeats, taking one off m_secondsLeft each run
    // second.
    m_countdownTimer.start(m_secondMs);
    emit progressChanged();
}

void TestMasterRun::switchDue()
{
    if (!m_running)
        return;
    // No command is kept for a link that is down: the switch stays due and
    // the backup check tries it again in 20 s.
    m_switchDue = !m_commands.isLinkUp();
    if (!m_switchDue)
        switchTo(otherChannel(reference()));
    // Armed whether or not the command went out, so after kBackupSeconds a switch that was unsent
    // or unanswered is looked at again.
    m_backupTimer.start(periodMs(kBackupSeconds));
    m_resultReceived = false;
    emit progressChanged();
}

void TestMasterRun::backupCheck()
{
    if (!m_running || m_resultReceived)
        return;
    // With no answer received but the device's reference already on the target, the switch counts
    // as confirmed; otherwise switchDue() tries it again.
    if (!m_switchDue && reference() == m_target)
        takeMasterResult(true);
    else
        switchDue();
}

void TestMasterRun::countdown()
{
    // Stays at 0 rather than going negative when the switch timer fires late.
    if (m_secondsLeft > 0) {
        --m_secondsLeft;
        emit progressChanged();
    }
}

void TestMasterRun::takeOffset(float offset)
{
    // At most one offset per confirmed switch: once m_offsets holds m_iteration entries, further
    // offsets wait for the next confirmation, and every offset is dropped before the first one.
    if (!m_running || m_offsets.size() >= m_iteration)
        return;
    m_offsets.append(offset);
    m_sigma = TestMasterResult::sigma(m_offsets);
    writeResult(TestMasterResult::line(m_iteration, m_switchMoment, m_names.fullName(m_master), offset, m_sigma));
    emit progressChanged();
}

void TestMasterRun::writeResult(const QByteArray &bytes)
{
    // stop() clears the name, so results that arrive after it write nothing.
    if (m_fileName.isEmpty())
        return;
    const QString error = TestMasterResult::append(m_fileName, bytes);
    if (!error.isEmpty()) {
        // The run goes on; the operator learns that the line is missing.
        emit messageLine(tr("The test-master result file %1 cannot be written: %2")
                             .arg(QDir::toNativeSeparators(m_fileName), error),
                         QStringLiteral("red"));
    }
}
