/*
 * Builds the control window and its pages over the station's commands, device state and clock,
 * then wires it both ways: the device link's journal and steering reports go to the journal and
 * smooth pages, and the main window's button and menu actions open the window or one of its pages.
 * Options, placement and channel names are set from the configuration before any connection is
 * made. store() reads the position and journal folder back, and the other methods pass calls
 * straight on to the window.
 */
#include "controlfamily.h"

#include "configfile.h"
#include "controlwindow.h"
#include "devicelink.h"
#include "devicestate.h"
#include "journalpage.h"
#include "smoothpage.h"
#include "station.h"

#include <QAction>
#include <QPushButton>

ControlFamily::ControlFamily(const FamilyContext &context, const ControlEntries &entries)
    : WindowFamily(context)
{
    m_window = new ControlWindow(mainWindow());

    PageContext pages;
    pages.commands = station().commands();
    pages.state = &station().state();
    pages.clock = &clock();

    ControlOptions options;
    // Any nonzero configuration value turns an option on; only 0 leaves it off.
    options.qualification = config().Qualification != 0;
    options.ave = config().AVE != 0;
    options.pid = config().PID != 0;
    m_window->createPages(pages, station().journalFolder(), options);
    m_window->setConfiguredPlacement(QPoint(config().Control_Window_x, config().Control_Window_y),
                                     config().PathToSaveJournal);
    m_window->setChannelNames(config().channelNames);

    // The device link's reports for the pages that follow its work.
    DeviceLink *link = &station().link();
    JournalPage *journal = m_window->journalPage();
    connect(link, &DeviceLink::journalAnnounced, journal, &JournalPage::setNumberOfJournalRec);
    connect(link, &DeviceLink::journalProgress, journal, &JournalPage::setNumberOfReadyRec);
    connect(link, &DeviceLink::journalSaved, journal, &JournalPage::historyFileIsReady);
    connect(link, &DeviceLink::journalFailed, journal, &JournalPage::historyDownloadFailed);
    connect(link, &DeviceLink::journalMissing, journal, &JournalPage::historyRecordsMissing);
    // This connection runs the other way: the folder the journal page last used becomes the
    // station's journal folder.
    connect(journal, &JournalPage::journalFolderUsed, &station(), &Station::setJournalFolder);
    connect(link, &DeviceLink::steeringIteration, m_window->smoothPage(), &SmoothPage::updateSmartControlIteration);

    // The Control button: the device clock is read afresh for the window
    // (the window's opening asks for it, once).
    Station *core = &station();
    // forgetClock() is called before myShow(), so the opening that asks for the clock finds no
    // cached reading to reuse; with the window as context, the lambda is dropped if the window is
    // destroyed.
    connect(entries.controlButton, &QPushButton::clicked, m_window, [this, core] {
        core->state().forgetClock();
        m_window->myShow();
    });

    // The Control menu's entries for the pages.
    connect(entries.mode, &QAction::triggered, m_window, &ControlWindow::myShow_mode);
    // Synchronization has no page of its own: it opens the same mode page as the mode entry.
    connect(entries.synchronization, &QAction::triggered, m_window, &ControlWindow::myShow_mode);
    connect(entries.offset, &QAction::triggered, m_window, &ControlWindow::myShow_offset);
    connect(entries.pps, &QAction::triggered, m_window, &ControlWindow::myShow_1PPS);
    connect(entries.freqDiff, &QAction::triggered, m_window, &ControlWindow::myShow_freqDiff);
    connect(entries.dateTime, &QAction::triggered, m_window, &ControlWindow::myShow_dateTime);
    connect(entries.smooth, &QAction::triggered, m_window, &ControlWindow::myShow_sm);
    connect(entries.journal, &QAction::triggered, m_window, &ControlWindow::myShow_journal);
    connect(entries.pid, &QAction::triggered, m_window, &ControlWindow::myShow_PID);
}

void ControlFamily::close()
{
    m_window->close();
}

void ControlFamily::store(ConfigValues &config) const
{
    // Both values come from the window, which may have changed them since setConfiguredPlacement()
    // in the constructor.
    const QPoint position = m_window->storedPosition();
    config.Control_Window_x = position.x();
    config.Control_Window_y = position.y();
    config.PathToSaveJournal = m_window->journalFolder();
}

void ControlFamily::setPidRowVisible(bool visible)
{
    m_window->setPidRowVisible(visible);
}

void ControlFamily::translate()
{
    m_window->translate();
}

void ControlFamily::smoothCorrectionFinished()
{
    m_window->smoothPage()->smartControlIsFinished();
}
