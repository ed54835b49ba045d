#pragma once

// The control window: a menu of command pages on the left, the chosen page on
// the right. It owns the pages; they give their commands to the device and
// follow the device-state model themselves.

#include "controlpage.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

// The rows of the control window that the configuration switches on.
struct ControlOptions {
    bool qualification = false;  // Settings/Qualification
    bool ave = false;            // Settings/AVE
    bool pid = false;            // Settings/PID
};

namespace Ui {
class Settings;
}
class AvePage;
class DateTimePage;
class FreqDiffLimitPage;
class JournalPage;
class OffsetPage;
class PidPage;
class PpsSyncPage;
class QualificationPage;
class SmoothPage;
class ModePage;

class ControlWindow : public QDialog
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

    explicit ControlWindow(QWidget *parent = nullptr);
    ~ControlWindow() override;

    // Creates the pages on the device's state and commands (replacing any
    // made before), the journal page on the station's journal folder, and
    // shows the configured rows.
    void createPages(const PageContext &context, const QString &journalFolder, const ControlOptions &options);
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

    // The pages that follow the device link's own reports (the journal
    // download, the smooth correction's steps), for the wiring.
    JournalPage *journalPage() const { return m_journal; }
    SmoothPage *smoothPage() const { return m_smooth; }

signals:
    void translateWidgets();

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
    ModePage *m_synchr = nullptr;
    OffsetPage *m_offset = nullptr;
    FreqDiffLimitPage *m_freqDiff = nullptr;
    PpsSyncPage *m_pps = nullptr;
    DateTimePage *m_dateTime = nullptr;
    SmoothPage *m_smooth = nullptr;
    QualificationPage *m_qualification = nullptr;
    JournalPage *m_journal = nullptr;
    AvePage *m_ave = nullptr;
    PidPage *m_pid = nullptr;

    bool m_placed = false;
    QPoint m_configuredPosition;
    QString m_configuredJournalFolder;
    QString m_journalFolder;  // the journal page's folder (at first the station's)
    DeviceCommands m_commands;
};
