#include "testmasterfamily.h"

#include "apppaths.h"
#include "channelcommands.h"
#include "configfile.h"
#include "devicelink.h"
#include "devicestate.h"
#include "linkoutcome.h"
#include "station.h"
#include "testmaster.h"

#include <QAction>
#include <QDir>

TestMasterFamily::TestMasterFamily(const FamilyContext &context, const QStringList &channelNames, QAction *open)
    : WindowFamily(context)
{
    m_window = new testMaster(station().state(), channelNames, &clock(), mainWindow());
    m_window->setCommands(station().commands());

    // The results go beside the program unless the configured folder exists
    // or can be made.
    QDir().mkpath(AppPaths::testMasterDir());
    QString folder = AppPaths::testMasterDir();
    const QString configured = config().PathToSaveTestMaster;
    if (!configured.isEmpty() && QDir().mkpath(configured))
        folder = configured;
    m_window->setFolder(folder);

    connect(&station().link(), &DeviceLink::masterResult, m_window, &testMaster::setMasterResult_slot);
    connect(&station().state(), &DeviceState::outputChanged, m_window,
            [this](float offset, float) { m_window->setCurrentOffset(offset); });
    connect(m_window, &testMaster::testMasterStatChanged, this, [this](bool on) {
        m_running = on;
        emit runningChanged(on);
    });
    connect(m_window, &testMaster::messageLine, this, &TestMasterFamily::messageLine);
    connect(open, &QAction::triggered, m_window, &testMaster::myShow);
}

bool TestMasterFamily::hides(const LinkOutcome &outcome) const
{
    return m_running && outcome.kind == LinkOutcome::MasterResult && outcome.number == kMasterAlreadyInUse;
}

void TestMasterFamily::close()
{
    m_window->close();
}

void TestMasterFamily::store(ConfigValues &config) const
{
    config.PathToSaveTestMaster = m_window->folder();
}

void TestMasterFamily::translate()
{
    m_window->translate();
}

void TestMasterFamily::setChannelNames(const QStringList &names)
{
    m_window->set_channelNames(names);
}
