#pragma once

// The control window: a menu of command pages on the left, the chosen page on
// the right. It owns the pages, passes every command number they emit on to
// the device link's queue (through its own sendCommand), and relays the
// notifications of the device link and of the main window to the pages that
// show them.

#include "controlrecords.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

namespace Ui {
class Settings;
}
class AVECONTROL_command;
class DATETIME_command;
class FREQDIFFlim_command;
class JOURNAL_command;
class OFFSET_command;
class PID_coef_command;
class PPS_SYNC_command;
class QUAL_INTERVAL_command;
class SCONTROL_command;
class SYNCHR_command;

class Settings : public QDialog
{
    Q_OBJECT

public:
    // The menu rows, top to bottom.
    enum Row {
        ModeRow = 0,
        OffsetRow = 1,
        SmoothRow = 2,
        FreqDiffRow = 3,
        PpsRow = 4,
        DateTimeRow = 5,
        QualificationRow = 6,
        JournalRow = 7,
        AveRow = 8,
        IrigRow = 9,  // no page; always hidden
        PidRow = 10,
        RowCount = 11
    };

    explicit Settings(QWidget *parent = nullptr);
    ~Settings() override;

    // Creates the pages on the request records (replacing any made before),
    // wires them, and shows the configured rows.
    void createPages(const ControlRecords &records, const ControlOptions &options);
    // The page a menu row shows and how it is shown (its own show operation,
    // or a plain show when none is given). A row without a page is greyed and
    // cannot be chosen.
    void setRowPage(int row, QWidget *page, std::function<void()> show = {});
    QWidget *rowPage(int row) const;
    int currentRow() const;

    // Developer mode shows the PID factors row; leaving it hides the row. A
    // window left on that row returns to the first one either way.
    void setPidRowVisible(bool visible);

    // From the configuration: where the window opens the first time, and the
    // journal folder (used when it exists or can be created).
    void setConfiguredPlacement(const QPoint &position, const QString &journalFolder);
    // For the write-back at exit: the window's position, and the journal
    // page's folder; the configured values while the window has never opened.
    QPoint storedPosition() const;
    QString journalFolder() const;

    void setChannelNames(const QStringList &names);

signals:
    void sendCommand(int number);
    void translateWidgets();
    void updateTimeDifference();
    void newTimeDifferenceIsReady();
    void set_offsetControl_curValues(float offset, float drift);
    void set_syncAndChanStatus();
    void initSignalEstIsON(bool flag);
    void setNumberOfJournalRec(int number);
    void setNumberOfReadyRec(int number);
    void historyFileIsReady(QString file_name);
    void historyDownloadFailed();
    void historyRecordsMissing(int missing, int total);
    void loadHistory();
    void currentOffset_1PPS_isReady();
    void updateSmartControlIteration(int currentIter);
    void smartControlIsFinished();
    void stopSmartControl();
    void updateRFDEGlimit(float limit);
    void updateCurrentPID(float p, float i, float d);
    void updateCurrentAVE(float ave1, float ave2, float ave3, float ave4);

public slots:
    void myShow();
    void myShow_mode();
    void myShow_offset();
    void myShow_sm();
    void myShow_freqDiff();
    void myShow_1PPS();
    void myShow_dateTime();
    void myShow_journal();
    void myShow_PID();
    void on_menu_tabWidget_cellClicked(int row);
    void translate();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    struct MenuRow {
        QWidget *page = nullptr;
        std::function<void()> show;
    };
    bool rowSelectable(int row) const;
    // Makes the row current and shows its page.
    void selectRow(int row);
    void deletePages();
    void showConfiguredRows(const ControlOptions &options);
    // The first opening: the configured position and journal folder.
    void placeOnFirstShow();

    Ui::Settings *ui;
    std::array<MenuRow, RowCount> m_rows{};
    SYNCHR_command *m_synchr = nullptr;
    OFFSET_command *m_offset = nullptr;
    FREQDIFFlim_command *m_freqDiff = nullptr;
    PPS_SYNC_command *m_pps = nullptr;
    DATETIME_command *m_dateTime = nullptr;
    SCONTROL_command *m_smooth = nullptr;
    QUAL_INTERVAL_command *m_qualification = nullptr;
    JOURNAL_command *m_journal = nullptr;
    AVECONTROL_command *m_ave = nullptr;
    PID_coef_command *m_pid = nullptr;

    bool m_placed = false;
    QPoint m_configuredPosition;
    QString m_configuredJournalFolder;
    QString m_journalFolder;  // the journal page's folder (at first the link's)
    LinkAccess m_link;
};
