#pragma once

// "Journal": downloads the device's event journal into a text file in a
// folder the operator chooses, follows the download's progress, opens the
// file written last, and clears the journal in the device. The download
// itself (frames, decoding, the file) is the device link's; the page chooses
// the folder, queues the command and follows the link's progress reports.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace Ui {
class JOURNAL_command;
}

// The address the desktop opens a journal file at.
QUrl journalFileUrl(const QString &fileName);

class JOURNAL_command : public QWidget
{
    Q_OBJECT

public:
    // Asked before a missing folder is made: the question's text in, Yes out.
    using FolderQuestion = std::function<bool(const QString &text)>;
    using FileOpener = std::function<void(const QUrl &url)>;

    // `journalFolder` is the device link's folder for journal files.
    explicit JOURNAL_command(QString *journalFolder, QWidget *parent = nullptr);
    ~JOURNAL_command() override;

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    bool isDownloading() const { return m_downloading; }

    void setFolderQuestion(FolderQuestion question) { m_askCreate = std::move(question); }
    void setFileOpener(FileOpener opener) { m_open = std::move(opener); }

signals:
    void sendCommand(int number);
    // The operator chose another folder with Browse.
    void folderChosen(const QString &folder);

public slots:
    // Shown from the control window's menu (row 7).
    void myShow();
    void setNumberOfJournalRec(int number);
    void setNumberOfReadyRec(int number);
    void historyFileIsReady(const QString &file_name);
    // The link could not start the download (its first exchange failed).
    void historyDownloadFailed();
    void loadHistory();
    void translate();

private slots:
    void on_jour_browse_pBtn_clicked();
    void on_jour_upload_pBtn_clicked();
    void on_jour_openFile_pBtn_clicked();
    void on_jour_clear_pBtn_clicked();

private:
    enum class Result { None, Empty, Loaded, Failed };

    void setDownloading(bool downloading);
    void showResult(Result result);

    Ui::JOURNAL_command *ui;
    QString *m_journalFolder;
    QString m_folder;
    QString m_fileName;  // the journal file the link wrote last
    bool m_downloading = false;
    Result m_result = Result::None;
    FolderQuestion m_askCreate;
    FileOpener m_open;
};
