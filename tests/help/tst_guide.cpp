// The user guide as the build made it (build/bin/doc): both help collections
// open with their documentation registered; each language's contents tree
// has an entry for every window of the console (the windows are taken from a
// running console, so a new window without a page shows here); both
// languages have the same pages; and every link and picture of every page
// resolves in the help engine, places in pages included.

#include "apppaths.h"
#include "helpbrowser.h"
#include "helpfiles.h"
#include "mainwindow.h"
#include "controlwindow.h"
#include "testpaths.h"

#include <QApplication>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace {

// The build's help folder; initTestCase copies the four collection files out of it, and every
// later test reads only those copies.
const QString kDocDir = TestPaths::docDir();

// The guide's page for each window and command page of the console (the
// class name), and for the parts that are not windows of their own.
const QMap<QString, QString> kPageOf = {
    {"MainWindow", "main-window.html"},
    {"ConnectDialog", "connection.html"},
    {"AutoConnectForm", "connection.html"},
    {"ControlWindow", "control-window.html"},
    {"ModePage", "control-mode.html"},
    {"OffsetPage", "control-offset.html"},
    {"SmoothPage", "control-smooth.html"},
    {"FreqDiffLimitPage", "control-rfdeg.html"},
    {"PpsSyncPage", "control-1pps.html"},
    {"DateTimePage", "control-datetime.html"},
    {"QualificationPage", "control-qualification.html"},
    {"JournalPage", "control-journal.html"},
    {"AvePage", "control-ave.html"},
    {"PidPage", "control-pid.html"},
    {"graphDialog", "graphs.html"},
    {"HistoryDialog", "history.html"},
    {"paramDialog", "fll-state.html"},
    {"SerialNumber", "serial-number.html"},
    {"testMaster", "test-master.html"},
    {"aboutDialog", "about.html"},
    {"LoginDialog", "developer-mode.html"},
    {"HelpForm", "help-window.html"},
    {"AlarmPanel", "alarms.html"},
};
// Parts of windows with a page of their own: the history window's stability
// tab, the message pane, the menus.
const QStringList kPartPages = {"stability.html", "message-pane.html", "menus.html"};

// One contents-tree entry; the tests compare pages by the file name of url alone, so the folder
// part of the URL never matters.
struct Entry {
    QString title;
    QUrl url;
};

// Per-language results, filled by collectionsOpen and read by the later tests.
struct Guide {
    QString name;       // the namespace
    QList<Entry> entries;
};

// Index 0 is Russian and any other value English; the _data rows, m_engines and m_guides all use
// this numbering.
bool russian(int language)
{
    return language == 0;
}

QString languageName(int language)
{
    return russian(language) ? QStringLiteral("Russian") : QStringLiteral("English");
}

// href="..." and src="..." of a page, as written.
QStringList references(const QString &html)
{
    // Only double-quoted values are captured, so single-quoted or unquoted attributes go
    // unchecked; for example, <img src="pics/a.png"> yields "pics/a.png". The expression is
    // static, so it is compiled once for all pages.
    static const QRegularExpression attribute(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    QStringList found;
    auto it = attribute.globalMatch(html);
    // Matches come left to right, and a reference written twice is listed twice.
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// The places a page offers to links: id="..." and name="...".
QSet<QString> anchors(const QString &html)
{
    // Same quoting rule as references; a set is enough because callers only ask whether a fragment
    // is present, and id and name count alike.
    static const QRegularExpression attribute(QStringLiteral("(?:id|name)\\s*=\\s*\"([^\"]*)\""));
    QSet<QString> found;
    auto it = attribute.globalMatch(html);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

} // namespace

// Qt Test runs the slots in declaration order. initTestCase makes the copies, both rows of
// collectionsOpen fill m_engines and m_guides, and the remaining tests first check that both
// engines exist, so a failed collection fails them early instead of crashing.
class TestGuide : public QObject
{
    Q_OBJECT

    QTemporaryDir m_copy;
    // An engine is stored only after all of collectionsOpen's checks pass, so a null slot marks a
    // language whose collection did not open.
    std::unique_ptr<QHelpEngine> m_engines[2];
    Guide m_guides[2];

    // Every window and command page class the running console has.
    QStringList consoleWindows()
    {
        // A fresh temporary app folder, so the console reads this settings file and not a real
        // one; the serial port is set to a path that does not exist. sync writes the file before
        // the window is built.
        QTemporaryDir root;
        AppPaths::setAppDirForTesting(root.filePath("bin"));
        QDir().mkpath(root.filePath("config"));
        QSettings ini(root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", "/nonexistent/ttyGUIDE");
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.sync();
        QStringList classes;
        {
            // Scoped so the window and its child windows are destroyed before the app folder is
            // reset. topLevelWidgets also lists hidden windows, so windows the constructor creates
            // but does not show are counted.
            MainWindow window;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                const QString name = QString::fromLatin1(w->metaObject()->className());
                // Menus are windows too, and so are the library's own (tool
                // tips); neither is a window of the console.
                if (!qobject_cast<QMenu *>(w) && !name.startsWith(QLatin1Char('Q')))
                    classes.append(name);
            }
            // Command pages are not top-level widgets, so they are read from the control window
            // row by row; rows without a page return null and are skipped.
            auto *control = window.findChild<ControlWindow *>();
            for (int row = 0; row < ControlWindow::RowCount; ++row) {
                if (QWidget *page = control->rowPage(row))
                    classes.append(QString::fromLatin1(page->metaObject()->className()));
            }
        }
        // Undoes the override so later tests see the normal paths; root itself is deleted on
        // return.
        AppPaths::setAppDirForTesting(QString());
        // The login dialog exists only while it asks.
        classes.append(QStringLiteral("LoginDialog"));
        // One class may give several widgets, for example the same page class on two rows, and
        // each name is kept once.
        classes.removeDuplicates();
        return classes;
    }

private slots:
    // QFile::copy fails if the source is missing or the target already exists; the file name is
    // printed with the failure.
    void initTestCase()
    {
        // A copy: the engines must not change the build's files.
        for (const char *name : {"Quelmar_Help.qhc", "Quelmar_Help.qch", "Quelmar_Help_en.qhc", "Quelmar_Help_en.qch"})
            QVERIFY2(QFile::copy(kDocDir + "/" + name, m_copy.filePath(name)), name);
    }

    // Two rows, one per collection, numbered as russian() expects.
    void collectionsOpen_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 0;
        QTest::newRow("English") << 1;
    }
    void collectionsOpen()
    {
        QFETCH(int, language);
        // Read-only, as an installed console opens them: the documentation
        // must be registered already.
        auto engine = std::unique_ptr<QHelpEngine>(
            HelpFiles::createEngine(HelpFiles::collectionPath(m_copy.path(), russian(language)), true, nullptr));
        // Reading the collection needs the documentation registered already, because the engine is
        // read-only; any failure prints the engine's own error text.
        QVERIFY2(engine->setupData(), qPrintable(engine->error()));
        const QStringList names = engine->registeredDocumentations();
        // Canonical paths make the comparison ignore symlinks and relative forms.
        QCOMPARE(names.size(), 1);
        QCOMPARE(QFileInfo(engine->documentationFileName(names.first())).canonicalFilePath(),
                 QFileInfo(HelpFiles::compressedPath(m_copy.path(), russian(language))).canonicalFilePath());

        // The spy is attached before createContents so that a contentsCreated emitted at once is
        // still caught; wait allows up to 20 seconds.
        QSignalSpy created(engine->contentModel(), &QHelpContentModel::contentsCreated);
        engine->contentModel()->createContents(QString());
        QVERIFY(created.wait(20000));
        Guide &guide = m_guides[language];
        guide.name = names.first();
        // Breadth-first walk: open is a queue that starts with the invisible root, and each child
        // is queued for its own children. A root holding A and B, where A holds A1, gives entries
        // A, B, A1.
        QList<QModelIndex> open = {QModelIndex()};
        while (!open.isEmpty()) {
            const QModelIndex parent = open.takeFirst();
            for (int row = 0; row < engine->contentModel()->rowCount(parent); ++row) {
                const QModelIndex index = engine->contentModel()->index(row, 0, parent);
                QHelpContentItem *item = engine->contentModel()->contentItemAt(index);
                guide.entries.append({item->title(), item->url()});
                open.append(index);
            }
        }
        // A guide with 20 or fewer entries counts as nearly empty.
        QVERIFY(guide.entries.size() > 20);
        for (const Entry &entry : guide.entries)
            QVERIFY2(!entry.title.trimmed().isEmpty(), qPrintable(entry.url.toString()));
        m_engines[language] = std::move(engine);
    }

    void everyWindowHasAPage()
    {
        // Missing windows and pages are gathered as faults and reported together, instead of
        // stopping at the first.
        QVERIFY(m_engines[0] && m_engines[1]);
        QStringList faults;
        QStringList pages = kPartPages;
        for (const QString &window : consoleWindows()) {
            if (!kPageOf.contains(window))
                faults.append(QStringLiteral("the window %1 has no page in the guide's table").arg(window));
            else
                pages.append(kPageOf.value(window));
        }
        // Shared pages appear once; ConnectDialog and AutoConnectForm both map to connection.html.
        pages.removeDuplicates();
        for (int language = 0; language < 2; ++language) {
            for (const QString &page : pages) {
                bool found = false;
                for (const Entry &entry : m_guides[language].entries)
                    found = found || entry.url.fileName() == page;
                if (!found)
                    faults.append(QStringLiteral("%1 contents: no entry for %2").arg(languageName(language), page));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void bothLanguagesHaveTheSamePages()
    {
        // The file lists are sorted before comparing, so order does not matter there. The entry
        // lists are not sorted, so both contents trees must also list their pages in the same
        // breadth-first order.
        QVERIFY(m_engines[0] && m_engines[1]);
        QStringList pages[2];
        for (int language = 0; language < 2; ++language) {
            // An empty filter and the "html" extension list every page in the namespace, whether
            // or not it has a contents entry.
            for (const QUrl &url : m_engines[language]->files(m_guides[language].name, QString(), "html"))
                pages[language].append(url.fileName());
            pages[language].sort();
        }
        QCOMPARE(pages[0], pages[1]);
        QStringList entries[2];
        for (int language = 0; language < 2; ++language) {
            for (const Entry &entry : m_guides[language].entries)
                entries[language].append(entry.url.fileName());
        }
        QCOMPARE(entries[0], entries[1]);
    }

    void everyLinkAndPictureResolves_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 0;
        QTest::newRow("English") << 1;
    }
    void everyLinkAndPictureResolves()
    {
        QFETCH(int, language);
        // Null when this language's row of collectionsOpen failed.
        QHelpEngine *engine = m_engines[language].get();
        QVERIFY(engine);
        // Resources are fetched through helpBrowser::loadResource, not through the engine
        // directly.
        helpBrowser browser;
        browser.setHelpEngine(engine);
        const QList<QUrl> pages = engine->files(m_guides[language].name, QString(), "html");
        QVERIFY(pages.size() > 20);
        QStringList faults;
        int links = 0;
        int pictures = 0;
        for (const QUrl &page : pages) {
            const QString html = QString::fromUtf8(engine->fileData(page));
            // An exact string match; the same declaration written in another spelling is reported.
            if (!html.contains(QLatin1String("<meta charset=\"utf-8\">")))
                faults.append(page.fileName() + QStringLiteral(": no UTF-8 declaration"));
            for (const QString &reference : references(html)) {
                const QUrl target = page.resolved(QUrl(reference));
                if (target.scheme() != QLatin1String("qthelp")) {
                    faults.append(QStringLiteral("%1: %2 leaves the guide").arg(page.fileName(), reference));
                    continue;
                }
                // Only .png counts as a picture; any other target is loaded as HTML.
                const bool picture = reference.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
                // The fragment is dropped before loading because the resource is the whole page;
                // it is checked against that page's anchors afterwards.
                const QByteArray data = browser
                                            .loadResource(picture ? QTextDocument::ImageResource
                                                                  : QTextDocument::HtmlResource,
                                                          target.adjusted(QUrl::RemoveFragment))
                                            .toByteArray();
                // Empty data is taken as "not found"; a zero-byte file would be reported the same
                // way.
                if (data.isEmpty()) {
                    faults.append(QStringLiteral("%1: %2 is not in the help file").arg(page.fileName(), reference));
                    continue;
                }
                if (picture) {
                    ++pictures;
                    if (QImage::fromData(data).isNull())
                        faults.append(QStringLiteral("%1: %2 is not a picture").arg(page.fileName(), reference));
                } else {
                    ++links;
                    // A bare "#x" resolves to the page itself, so places within one page are
                    // checked too.
                    if (target.hasFragment() && !anchors(QString::fromUtf8(data)).contains(target.fragment()))
                        faults.append(QStringLiteral("%1: %2 names no place of that page").arg(page.fileName(), reference));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // On average each page must hold more than one link, and the guide must hold at least 20
        // pictures.
        QVERIFY(links > pages.size());
        QVERIFY(pictures >= 20);
    }

    void cleanupTestCase()
    {
        // Only engines that opened are passed to finishReading.
        for (auto &engine : m_engines) {
            if (engine)
                HelpFiles::finishReading(engine.get());
        }
    }
};

// Supplies main; the application object it creates is what MainWindow in consoleWindows needs.
QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
