// The journal page: the folder, the download's progress and its endings,
// opening the file, clearing the journal, the daily download.

#include "commands.h"
#include "controltesthelpers.h"
#include "journalpage.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Checks the journal page, which is built fresh for each test on a PageBench. init gives it the
// folder "/nowhere/log", replaces its question box with a callback that records the text and
// returns m_answerYes, and records each URL it would open. It also tracks journalFolderUsed in
// m_linkFolder, and cleanup deletes the page. Each test acts through widgets found by object name
// and feeds the link's reports by calling the page's slots directly. It then checks the commands
// the bench recorded, the progress bar, the result label and whether the page is idle or busy.
class TestJournalCommand : public QObject
{
    Q_OBJECT

    // The folder the station keeps for journals, as the page tells it.
    QString m_linkFolder;
    // Made again in each init, so commands recorded in one test never show up in the next; sent()
    // reads its recorded command codes.
    std::unique_ptr<PageBench> m_bench;
    JournalPage *m_page = nullptr;
    QList<int> sent() const { return m_bench->commands(); }
    QStringList m_questions;
    // The question callback's answer. init resets it to true, so a test answers Yes unless it sets
    // otherwise.
    bool m_answerYes = true;
    QList<QUrl> m_opened;

    template <typename T>
    T *child(const QString &name) const
    {
        // qFatal stops the whole run when a name is not found, so a renamed widget fails at once
        // instead of leaving a null pointer for the test to dereference.
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLineEdit *location() const { return child<QLineEdit>("jour_location_lineEdit"); }
    QProgressBar *bar() const { return child<QProgressBar>("jour_progressBar"); }
    QLabel *result() const { return child<QLabel>("jour_label"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    // Takes the operator's path: type into the field, then press Download. An empty string covers
    // the empty-field case.
    void download(const QString &folder)
    {
        location()->setText(folder);
        button("jour_upload_pBtn")->click();
    }
    // Download, Browse and Clear usable and the field writable: the page is
    // idle.
    bool idle() const
    {
        return button("jour_upload_pBtn")->isEnabled() && button("jour_browse_pBtn")->isEnabled()
               && button("jour_clear_pBtn")->isEnabled() && !location()->isReadOnly();
    }
    // Not simply !idle(): all four must flip, so a page that locks only some controls fails both
    // idle() and busy().
    bool busy() const
    {
        return !button("jour_upload_pBtn")->isEnabled() && !button("jour_browse_pBtn")->isEnabled()
               && !button("jour_clear_pBtn")->isEnabled() && location()->isReadOnly();
    }

private slots:
    void init()
    {
        m_linkFolder = QStringLiteral("/nowhere/log");
        m_bench = std::make_unique<PageBench>();
        m_questions.clear();
        m_answerYes = true;
        m_opened.clear();
        m_page = new JournalPage(m_bench->context(), m_linkFolder);
        // m_linkFolder changes only through this signal, so tests compare it with "/nowhere/log"
        // to tell whether the page passed a folder on to the station.
        connect(m_page, &JournalPage::journalFolderUsed, this, [this](const QString &folder) {
            m_linkFolder = folder;
        });
        // No modal box can block the test; each question is kept for comparison, and the answer is
        // whatever m_answerYes holds at that moment.
        m_page->setQuestion([this](const QString &text) {
            m_questions << text;
            return m_answerYes;
        });
        m_page->setFileOpener([this](const QUrl &url) { m_opened << url; });
        // Shown because the tests check isVisible(), which stays false for children of a hidden
        // page.
        m_page->show();
    }
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
    }

    void formAtCreation()
    {
        QCOMPARE(m_page->size(), QSize(585, 415));
        // The page starts on the link's folder, not the working directory.
        QCOMPARE(location()->text(), QStringLiteral("/nowhere/log"));
        QCOMPARE(m_page->folder(), QStringLiteral("/nowhere/log"));
        QCOMPARE(bar()->maximum(), 700);
        QCOMPARE(bar()->format(), QStringLiteral("%p%"));
        QVERIFY(!bar()->isVisible());
        QVERIFY(!result()->isVisible());
        QVERIFY(!button("jour_openFile_pBtn")->isVisible());
        QCOMPARE(button("jour_upload_pBtn")->text(), QStringLiteral("Download journal"));
        QCOMPARE(button("jour_clear_pBtn")->text(), QStringLiteral("Clear journal"));
        QVERIFY(idle());
    }

    void emptyFieldDoesNothing()
    {
        // An empty field must send nothing, ask nothing and report no folder.
        download(QString());
        QVERIFY(sent().isEmpty());
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(m_linkFolder, QStringLiteral("/nowhere/log"));
        QVERIFY(idle());
    }

    void missingFolder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("nested, Yes") << "a/b/c" << true;
        QTest::newRow("one level, Yes") << "journal" << true;
        QTest::newRow("nested, Cancel") << "a/b/c" << false;
    }
    void missingFolder()
    {
        QFETCH(QString, relative);
        QFETCH(bool, answerYes);
        // The temporary root exists, but the folder under it does not until a Yes creates it. The
        // "a/b/c" rows check that every missing level is made.
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(relative);
        m_answerYes = answerYes;
        download(folder);

        QCOMPARE(m_questions, QStringList{QStringLiteral("The folder ") + folder
                                          + QStringLiteral(" does not exist. \nWould you like to create it?")});
        // Yes creates the whole path and starts the download at bar value 0; Cancel leaves the
        // folder absent and the page idle.
        QCOMPARE(QDir(folder).exists(), answerYes);
        if (answerYes) {
            QCOMPARE(sent(), QList<int>{COMMAND_GET_HISTORY});
            // The download carries the folder; the station keeps it.
            QCOMPARE(m_bench->last(COMMAND_GET_HISTORY).get<request::Folder>().path, folder);
            QCOMPARE(m_linkFolder, folder);
            QVERIFY(bar()->isVisible());
            QCOMPARE(bar()->value(), 0);
            QVERIFY(busy());
        } else {
            QVERIFY(sent().isEmpty());
            QCOMPARE(m_linkFolder, QStringLiteral("/nowhere/log"));
            QVERIFY(!bar()->isVisible());
            QVERIFY(idle());
        }
    }

    void existingFolderAsksNothing()
    {
        QTemporaryDir root;
        // A relative path goes to the link as an absolute one.
        const QString previous = QDir::currentPath();
        // The working directory moves into root so that "here" resolves there; it is restored
        // before the checks.
        QDir::setCurrent(root.path());
        QVERIFY(QDir().mkdir("here"));
        download("here");
        QDir::setCurrent(previous);
        QVERIFY(m_questions.isEmpty());
        // The expected folder is absolute: root's path joined with "here".
        QCOMPARE(m_linkFolder, QDir(root.path()).filePath("here"));
        QCOMPARE(sent(), QList<int>{COMMAND_GET_HISTORY});
    }

    void endings_data()
    {
        // The link's reports after the download started, and what is left.
        QTest::addColumn<QList<int>>("records");   // setNumberOfJournalRec
        QTest::addColumn<QList<int>>("ready");     // setNumberOfReadyRec, after all records reports
        QTest::addColumn<bool>("failed");          // historyDownloadFailed at the end
        QTest::addColumn<int>("missing");          // historyRecordsMissing at the end, when not 0
        QTest::addColumn<QString>("text");         // empty: still downloading
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("openShown");
        QTest::newRow("25 records") << QList<int>{25} << QList<int>{5, 10, 25} << false << 0
                                    << "Successfully loaded!" << "green" << true;
        // 24 of 25 ready: still busy, the bar at 24, no result text and no Open button.
        QTest::newRow("part way") << QList<int>{25} << QList<int>{5, 10, 24} << false << 0 << "" << "" << false;
        QTest::newRow("records missing") << QList<int>{25} << QList<int>{5, 25} << false << 20
                                         << "Loaded, 20 of 25 records missing!" << "red" << true;
        QTest::newRow("empty journal") << QList<int>{0} << QList<int>{0} << false << 0 << "No records in the history"
                                       << "black" << false;
        QTest::newRow("first exchange failed") << QList<int>{0} << QList<int>{0} << true << 0 << "Loading failed!"
                                               << "red" << false;
        // The page ignores -1, so the later count of 3 is the one that 3 ready records complete.
        QTest::newRow("negative count ignored") << QList<int>{-1, 3} << QList<int>{3} << false << 0
                                                << "Successfully loaded!" << "green" << true;
    }
    void endings()
    {
        QFETCH(QList<int>, records);
        QFETCH(QList<int>, ready);
        QFETCH(bool, failed);
        QFETCH(int, missing);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(bool, openShown);
        QTemporaryDir root;
        download(root.path());
        for (int count : records)
            m_page->setNumberOfJournalRec(count);
        for (int count : ready)
            m_page->setNumberOfReadyRec(count);
        if (failed)
            m_page->historyDownloadFailed();
        if (missing > 0)
            m_page->historyRecordsMissing(missing, records.last());

        QCOMPARE(button("jour_openFile_pBtn")->isVisible(), openShown);
        if (text.isEmpty()) {
            QVERIFY(bar()->isVisible());
            // While the download runs, the bar holds the last ready count.
            QCOMPARE(bar()->value(), ready.last());
            QVERIFY(!result()->isVisible());
            QVERIFY(busy());
        } else {
            QVERIFY(!bar()->isVisible());
            QVERIFY(result()->isVisible());
            QCOMPARE(result()->text(), text);
            // The colour is checked through the exact style sheet the page sets.
            QCOMPARE(result()->styleSheet(), QStringLiteral("QLabel{color:%1;}").arg(colour));
            QVERIFY(idle());
        }
    }

    void openOpensTheLastReportedFile()
    {
        QTemporaryDir root;
        download(root.path());
        m_page->setNumberOfJournalRec(2);
        m_page->historyFileIsReady("/tmp/first.txt");
        m_page->historyFileIsReady("/tmp//journals//second.txt");
        m_page->setNumberOfReadyRec(2);
        button("jour_openFile_pBtn")->click();
        QCOMPARE(m_opened, QList<QUrl>{QUrl("file:///tmp/journals/second.txt")});
    }

    // Clearing erases the device's journal: only after a Yes.
    void clearAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("yes") << true << QList<int>{COMMAND_CLEAR_HISTORY};
        QTest::newRow("cancel") << false << QList<int>{};
    }
    void clearAsksFirst()
    {
        QFETCH(bool, yes);
        QTemporaryDir root;
        // A finished one-record download first shows the result label and the Open button, so
        // their hiding after Clear can be seen.
        download(root.path());
        m_page->setNumberOfJournalRec(1);
        m_page->setNumberOfReadyRec(1);
        // Drops the GET_HISTORY command the download sent, so only what Clear sends is compared.
        m_bench->sent.clear();
        m_answerYes = yes;
        button("jour_clear_pBtn")->click();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions[0].contains("erase the journal"), qPrintable(m_questions[0]));
        QTEST(sent(), "sent");
        // After Yes, the result and the Open button are hidden; after Cancel, both stay.
        QCOMPARE(result()->isVisible(), !yes);
        QCOMPARE(button("jour_openFile_pBtn")->isVisible(), !yes);
    }

    void showingHidesTheLastResultAndShowsTheFolder()
    {
        QTemporaryDir root;
        m_page->setFolder(root.path());
        location()->setText("typed but not used");
        // A zero-record report ends at once with a visible result, even without a download.
        m_page->setNumberOfJournalRec(0);
        QVERIFY(result()->isVisible());
        // myShow hides that result and puts the page's folder back into the field, discarding the
        // typed text.
        m_page->myShow();
        QVERIFY(!result()->isVisible());
        QCOMPARE(location()->text(), root.path());
    }
};

QTEST_MAIN(TestJournalCommand)
#include "tst_journalpage.moc"
