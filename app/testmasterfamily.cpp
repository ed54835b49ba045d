#include "testmasterfamily.h"

#include "apppaths.h"
#include "channelcommands.h"
#include "configfile.h"
#include "devicelink.h"
#include "devicestate.h"
#include "linkoutcome.h"
#include "station.h"
#include "testmaster.h"
#include "testmasterrun.h"

#include <QAction>
#include <QDir>

TestMasterFamily::TestMasterFamily(const FamilyContext &context, QAction *open) : WindowFamily(context)
{
    m_run = new TestMasterRun(station().state(), station().channelNames(), &clock(), this);
    m_run->setCommands(station().commands());
    m_window = new testMaster(*m_run, station().state(), station().channelNames(), mainWindow());

    // The results go beside the program unless the configured folder exists
    // or can be made.
    QDir().mkpath(AppPaths::testMasterDir());
    QString folder = AppPaths::testMasterDir();
    const QString configured = config().PathToSaveTestMaster;
    if (!configured.isEmpty() && QDir().mkpath(configured))
        folder = configured;
    m_window->setFolder(folder);

    connect(&station().link(), &DeviceLink::masterResult, m_run, &TestMasterRun::takeMasterResult);
    connect(&station().state(), &DeviceState::outputChanged, m_run,
            [this](float offset, float) { m_run->takeOffset(offset); });
    connect(m_run, &TestMasterRun::runningChanged, this, &TestMasterFamily::runningChanged);
    connect(m_run, &TestMasterRun::messageLine, this, &TestMasterFamily::messageLine);
    connect(open, &QAction::triggered, m_window, &testMaster::myShow);
}

bool TestMasterFamily::running() const
{
    return m_run->isRunning();
}

bool TestMasterFamily::hides(const LinkOutcome &outcome) const
{
    return running() && outcome.kind == LinkOutcome::MasterResult && outcome.number == kMasterAlreadyInUse;
}

bool TestMasterFamily::mayEndRun(QWidget *parent, const QString &why)
{
    return testMaster::mayStop(parent, *m_run, why);
}

void TestMasterFamily::close()
{
    m_run->stop();
    m_window->hide();
}

void TestMasterFamily::store(ConfigValues &config) const
{
    config.PathToSaveTestMaster = m_window->folder();
}

void TestMasterFamily::translate()
{
    m_window->translate();
}
