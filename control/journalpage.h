#pragma once

// "Journal": downloads the device's event journal into a text file in a
// folder the operator chooses, follows the download's progress, opens the
// file written last, and clears the journal in the device. The download
// itself (frames, decoding, the file) is the device link's; the page chooses
// the folder, gives the command and follows the link's progress reports.

#include "controlpage.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace Ui {
class JOURNAL_command;
}

// The address the desktop opens a journal file at.
QUrl journalFileUrl(const QString &fileName);

class JournalPage : public ControlPage
{
    Q_OBJECT

public:
    // Asked before a missing folder is made and before the device's journal
    // is erased: the question's text in, Yes out.
    using Question = std::function<bool(const QString &text)>;
    using FileOpener = std::function<void(const QUrl &url)>;

    // The page starts on `folder`, the station's folder for journal files.
    JournalPage(const PageContext &context, const QString &folder, QWidget *parent = nullptr);
    ~JournalPage() override;

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    bool isDownloading() const { return m_downloading; }

    void setQuestion(Question question) { m_ask = std::move(question); }
    void setFileOpener(FileOpener opener) { m_open = std::move(opener); }

signals:
    // A download goes into this folder (the station keeps it for the next
    // ones and for the parameter log).
    void journalFolderUsed(const QString &folder);
    // The operator chose another folder, with Browse or by downloading into
    // a folder typed in the field.
    void folderChosen(const QString &folder);

public slots:
    // Shown from the control window's menu (row 7).
    void myShow();
    void setNumberOfJournalRec(int number);
    void setNumberOfReadyRec(int number);
    void historyFileIsReady(const QString &file_name);
    // The link could not start the download (its first exchange failed).
    void historyDownloadFailed();
    // The file lacks `missing` of the `total` records.
    void historyRecordsMissing(int missing, int total);
    void translate();

private slots:
    void on_jour_browse_pBtn_clicked();
    void on_jour_upload_pBtn_clicked();
    void on_jour_openFile_pBtn_clicked();
    void on_jour_clear_pBtn_clicked();

private:
    enum class Result { None, Empty, Loaded, Incomplete, Failed };

    void setDownloading(bool downloading);
    void showResult(Result result);

    Ui::JOURNAL_command *ui;
    QString m_folder;
    QString m_fileName;  // the journal file the link wrote last
    bool m_downloading = false;
    Result m_result = Result::None;
    int m_missing = 0, m_total = 0;  // of an incomplete download
    Question m_ask;
    FileOpener m_open;
};
