#include "controlwindow.h"
#include "ui_settings.h"

#include "avepage.h"
#include "commands.h"
#include "datetimepage.h"
#include "freqdifflimitpage.h"
#include "journalpage.h"
#include "offsetpage.h"
#include "pidpage.h"
#include "ppssyncpage.h"
#include "qualificationpage.h"
#include "smoothpage.h"
#include "modepage.h"

#include <QDir>
#include <QHideEvent>

namespace {

// Every page follows the window's language.
template <typename Page>
void wirePage(ControlWindow *window, Page *page)
{
    QObject::connect(window, &ControlWindow::translateWidgets, page, &Page::translate);
}

} // namespace

ControlWindow::ControlWindow(QWidget *parent) : QDialog(parent), ui(new Ui::Settings)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // No page yet: every row greyed until createPages().
    for (int row = 0; row < RowCount; ++row)
        setRowPage(row, nullptr);
}

ControlWindow::~ControlWindow()
{
    deletePages();
    delete ui;
}

// --- pages ---

void ControlWindow::deletePages()
{
    for (int row = 0; row < RowCount; ++row) {
        delete m_rows[std::size_t(row)].page;
        setRowPage(row, nullptr);
    }
    m_synchr = nullptr;
    m_offset = nullptr;
    m_freqDiff = nullptr;
    m_pps = nullptr;
    m_dateTime = nullptr;
    m_smooth = nullptr;
    m_qualification = nullptr;
    m_journal = nullptr;
    m_ave = nullptr;
    m_pid = nullptr;
}

void ControlWindow::setRowPage(int row, QWidget *page, std::function<void()> show)
{
    if (row < 0 || row >= RowCount)
        return;
    if (page) {
        page->setParent(ui->widget);
        page->hide();
    }
    m_rows[std::size_t(row)] = {page, std::move(show)};
    if (QTableWidgetItem *item = ui->menu_tabWidget->item(row, 0)) {
        const Qt::ItemFlags selectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        item->setFlags(page ? (item->flags() | selectable) : (item->flags() & ~selectable));
    }
}

QWidget *ControlWindow::rowPage(int row) const
{
    return row >= 0 && row < RowCount ? m_rows[std::size_t(row)].page : nullptr;
}

int ControlWindow::currentRow() const
{
    return ui->menu_tabWidget->currentRow();
}

void ControlWindow::createPages(const PageContext &context, const QString &journalFolder, const ControlOptions &options)
{
    deletePages();
    m_commands = context.commands;
    // Journals go into the station's folder (the log folder) unless the
    // configuration or the operator names another.
    if (m_journalFolder.isEmpty())
        m_journalFolder = journalFolder;

    // Creation order: RFDEG limit, (smooth correction), mode, offset, 1PPS,
    // date and time, (qualification, journal, AVE, PID factors).
    m_freqDiff = new FreqDiffLimitPage(context, ui->widget);
    m_smooth = new SmoothPage(context, ui->widget);
    m_synchr = new ModePage(context, ui->widget);
    m_offset = new OffsetPage(context, ui->widget);
    m_pps = new PpsSyncPage(context, ui->widget);
    m_dateTime = new DateTimePage(context, ui->widget);
    m_qualification = new QualificationPage(context, ui->widget);
    m_journal = new JournalPage(context, journalFolder, ui->widget);
    m_journal->setFolder(m_journalFolder);
    m_ave = new AvePage(context, ui->widget);
    m_pid = new PidPage(context, ui->widget);

    setRowPage(ModeRow, m_synchr, [this] { m_synchr->myShow(); });
    setRowPage(OffsetRow, m_offset, [this] { m_offset->myShow(); });
    setRowPage(SmoothRow, m_smooth);
    setRowPage(FreqDiffRow, m_freqDiff);
    setRowPage(PpsRow, m_pps, [this] { m_pps->myShow(); });
    setRowPage(DateTimeRow, m_dateTime, [this] { m_dateTime->myShow(); });
    setRowPage(QualificationRow, m_qualification);
    setRowPage(JournalRow, m_journal, [this] { m_journal->myShow(); });
    setRowPage(AveRow, m_ave, [this] { m_ave->myShow(); });
    setRowPage(PidRow, m_pid, [this] { m_pid->myShow(); });

    wirePage(this, m_freqDiff);
    wirePage(this, m_smooth);
    wirePage(this, m_synchr);
    wirePage(this, m_offset);
    wirePage(this, m_pps);
    wirePage(this, m_dateTime);
    wirePage(this, m_qualification);
    wirePage(this, m_journal);
    wirePage(this, m_ave);
    wirePage(this, m_pid);
    connect(m_smooth, &SmoothPage::set_newFreqOffsetCurValue, m_offset,
            &OffsetPage::set_newFreqOffsetCurValue);
    connect(m_journal, &JournalPage::folderChosen, this, [this](const QString &folder) {
        m_journalFolder = folder;
    });

    setWindowIcon(QIcon(QStringLiteral(":/pic/icon2016_Tarvo.ico")));
    showConfiguredRows(options);
}

void ControlWindow::showConfiguredRows(const ControlOptions &options)
{
    QTableWidget *menu = ui->menu_tabWidget;
    menu->setRowHidden(QualificationRow, !options.qualification);
    menu->setRowHidden(AveRow, !options.ave);
    menu->setRowHidden(PidRow, !options.pid);
    menu->setRowHidden(IrigRow, true);
    for (int row = 0; row < RowCount; ++row)
        menu->setRowHeight(row, 40);
}

void ControlWindow::setChannelNames(const QStringList &names)
{
    if (m_synchr)
        m_synchr->setChannelNames(names);
}

// --- menu ---

bool ControlWindow::rowSelectable(int row) const
{
    return rowPage(row) && !ui->menu_tabWidget->isRowHidden(row);
}

void ControlWindow::on_menu_tabWidget_cellClicked(int row)
{
    // Hidden rows, rows without a page and numbers outside the menu change
    // nothing.
    if (!rowSelectable(row))
        return;
    for (const MenuRow &other : m_rows) {
        if (other.page && other.page != m_rows[std::size_t(row)].page)
            other.page->hide();
    }
    const MenuRow &chosen = m_rows[std::size_t(row)];
    if (chosen.show)
        chosen.show();
    else
        chosen.page->show();
}

void ControlWindow::selectRow(int row)
{
    if (!rowSelectable(row))
        return;
    ui->menu_tabWidget->setCurrentCell(row, 0);
    on_menu_tabWidget_cellClicked(row);
}

void ControlWindow::setPidRowVisible(bool visible)
{
    ui->menu_tabWidget->setRowHidden(PidRow, !visible);
    if (currentRow() == PidRow)
        selectRow(ModeRow);
}

// --- showing and closing ---

void ControlWindow::setConfiguredPlacement(const QPoint &position, const QString &journalFolder)
{
    m_configuredPosition = position;
    m_configuredJournalFolder = journalFolder;
}

QPoint ControlWindow::storedPosition() const
{
    return m_placed ? pos() : m_configuredPosition;
}

QString ControlWindow::journalFolder() const
{
    return m_placed ? m_journalFolder : m_configuredJournalFolder;
}

void ControlWindow::placeOnFirstShow()
{
    if (m_placed)
        return;
    m_placed = true;
    move(m_configuredPosition);
    const QString folder = m_configuredJournalFolder;
    if (!folder.isEmpty() && (QDir(folder).exists() || QDir().mkpath(folder)))
        m_journalFolder = folder;
    if (m_journal)
        m_journal->setFolder(m_journalFolder);
}

void ControlWindow::myShow()
{
    placeOnFirstShow();
    selectRow(ModeRow);
    if (m_dateTime)
        m_dateTime->startUpdateTimer();
    // The device's values for the pages, asked for only while the link is up.
    if (m_pps)
        m_pps->pps_updateOffset();
    if (m_commands.isLinkUp()) {
        m_commands.send(COMMAND_GET_REGULATOR);
        m_commands.send(COMMAND_GET_DATETIME);
    }
    show();
    activateWindow();
}

void ControlWindow::myShow_mode()
{
    myShow();
    selectRow(ModeRow);
}

void ControlWindow::myShow_offset()
{
    myShow();
    selectRow(OffsetRow);
}

void ControlWindow::myShow_sm()
{
    myShow();
    selectRow(SmoothRow);
}

void ControlWindow::myShow_freqDiff()
{
    myShow();
    selectRow(FreqDiffRow);
}

void ControlWindow::myShow_1PPS()
{
    myShow();
    selectRow(PpsRow);
}

void ControlWindow::myShow_dateTime()
{
    myShow();
    selectRow(DateTimeRow);
}

void ControlWindow::myShow_journal()
{
    myShow();
    selectRow(JournalRow);
}

void ControlWindow::myShow_PID()
{
    myShow();
    selectRow(PidRow);
}

void ControlWindow::hideEvent(QHideEvent *event)
{
    // Closed (or put away with Escape): the pages stop asking the device.
    // A minimised window keeps them going.
    if (!event->spontaneous()) {
        if (m_dateTime)
            m_dateTime->stopUpdateTimer();
        if (m_pps)
            m_pps->close();
        if (m_ave)
            m_ave->stopRefresh();
    }
    QDialog::hideEvent(event);
}

void ControlWindow::translate()
{
    ui->retranslateUi(this);
    emit translateWidgets();
}
