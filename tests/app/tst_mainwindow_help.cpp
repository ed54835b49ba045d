// "Help > User guide" in the running console: the window of the checked
// language, the contents entries, links and the shared history with
// "<< Prev" and "Next >>", the language switch reopening the guide at the
// same page and place, the message boxes for a missing help folder or
// collection, and an installed help folder that stays untouched.

#include "apppaths.h"
#include "helpbrowser.h"
#include "helpform.h"
#include "mainwindow.h"
#include "testpaths.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The built help files of the source tree; copyHelpFiles only reads from here, so each test works
// on its own copy under the temporary root.
const QString kDocDir = TestPaths::docDir();

// A text of the help windows' family, in the language loaded.
QString translated(const char *text)
{
    // Looks the text up in the "HelpFamily" context of the catalogue MainWindow loaded for the
    // configured language. Without an entry the source text comes back unchanged, which the EN row
    // of missingHelpFolderSaysSo checks for.
    return QCoreApplication::translate("HelpFamily", text);
}

// The shown help window, if any.
HelpForm *shownHelp()
{
    // Only visible windows count: a guide hidden by a language switch is still a top-level widget,
    // and languageSwitchKeepsThePlace needs the one on screen. The first visible guide found is
    // returned.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpForm *>(w); help && help->isVisible())
            return help;
    }
    // Null when no guide is shown; openGuide and the checks after window.close() rely on this.
    return nullptr;
}

// Takes every visible message box at the moment of the call; callers poll it with QTRY_COMPARE
// because a box may only appear once events are processed.
QList<QMessageBox *> shownBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

// Copies the top-level files of kDocDir that match the patterns into the folder, creating it
// first. Returns false on the first failed copy, since QFile::copy does not overwrite an existing
// file. It also returns false when nothing matched, so a build without help files fails here
// instead of quietly testing an empty folder.
bool copyHelpFiles(const QString &to, const QStringList &patterns)
{
    QDir().mkpath(to);
    QDirIterator files(kDocDir, patterns, QDir::Files);
    int copied = 0;
    while (files.hasNext()) {
        files.next();
        if (!QFile::copy(files.filePath(), to + "/" + files.fileName()))
            return false;
        ++copied;
    }
    return copied > 0;
}

// Name, size, time and digest of every file under `folder`.
QStringList snapshot(const QString &folder)
{
    QStringList lines;
    // Folders and hidden entries are listed too, so an added folder or dot-file also changes the
    // snapshot.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QFileInfo info(path);
        QByteArray digest;
        QFile file(path);
        // Folders and unreadable files get an empty digest; their line still records path, size
        // and time.
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        // One space-separated line per entry: path, size, modification time in ms since the epoch
        // and the hex SHA-1. A change to any of these makes two snapshots differ.
        lines.append(QStringLiteral("%1 %2 %3 %4").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(digest)));
    }
    // Sorted because QDirIterator gives no fixed order, so two snapshots of an unchanged tree
    // compare equal.
    lines.sort();
    return lines;
}

// The contents entry of a page in a help window's tree.
QModelIndex entryOf(HelpForm *window, const QString &page)
{
    return window->entryForPage(page);
}

// Clicks a contents entry the way the operator does.
void clickEntry(HelpForm *window, const QModelIndex &index)
{
    // Scrolls first so the entry's visualRect lies inside the viewport. A real mouse click at its
    // centre then drives the tree's own signals, which setting the current index would not.
    QHelpContentWidget *tree = window->engine()->contentWidget();
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
}

} // namespace

// Each test calls configure for a fresh temporary root and builds its own MainWindow on the stack,
// closing it before returning.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    // Points AppPaths at a new temporary root; replacing m_root deletes the previous one. The COM
    // path does not exist, so no device link comes up. sync() writes the ini to disk before the
    // test constructs MainWindow.
    void configure(const QString &language)
    {
        m_root = std::make_unique<QTemporaryDir>();
        AppPaths::setAppDirForTesting(m_root->filePath("bin"));
        QDir().mkpath(m_root->filePath("config"));
        QSettings ini(m_root->filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", "/nonexistent/ttyHELP");
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Settings/Language", language);
        ini.sync();
    }

    // Opens the guide and waits for its first page.
    HelpForm *openGuide(MainWindow &window)
    {
        // Takes whichever guide is visible after the trigger. Returns null if none is shown, or if
        // its page is not index.html within 10 s, so callers must QVERIFY the result.
        window.findChild<QAction *>("actionStructure")->trigger();
        HelpForm *help = shownHelp();
        if (help && QTest::qWaitFor([help] { return help->currentPageName() == "index.html"; }, 10000))
            return help;
        return nullptr;
    }

private slots:
    // Clears the test hook once at the end; each test's configure sets it again before use.
    void cleanupTestCase() { AppPaths::setAppDirForTesting(QString()); }
    void cleanup()
    {
        // Closes boxes a failed check left open, so the next test's shownBoxes does not count
        // them.
        for (QMessageBox *box : shownBoxes())
            box->close();
    }

    void missingHelpFolderSaysSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "EN";
        QTest::newRow("Russian") << "RU";
    }
    void missingHelpFolderSaysSo()
    {
        QFETCH(QString, language);
        configure(language);
        MainWindow window;
        window.show();
        QTest::qWait(100);
        QVERIFY(shownBoxes().isEmpty());  // no help folder: nothing to say at start-up
        window.findChild<QAction *>("actionStructure")->trigger();
        QTRY_COMPARE(shownBoxes().size(), 1);
        QMessageBox *box = shownBoxes().first();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->windowTitle(), translated("RurodovTarvo"));
        // Built the same way as the box text: the translated template filled with the native form
        // of AppPaths::docDir(). That folder lies under the temporary root, and configure never
        // creates it.
        const QString expected = translated(" Справочная информация недоступна! \n Нет доступа к папке %1")
                                     .arg(QDir::toNativeSeparators(AppPaths::docDir()));
        QCOMPARE(box->text(), expected);
        if (language == "EN")
            QVERIFY2(!expected.contains(QStringLiteral("Справочная")), "the English catalogue has no text for the box");
        QVERIFY(!shownHelp());
        box->close();
        // The console goes on.
        window.findChild<QAction *>("actionStructure")->trigger();
        // The failure leaves the action usable: a second trigger shows the box again.
        QTRY_COMPARE(shownBoxes().size(), 1);
        window.close();
    }

    void guideInTheCheckedLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("guide");
        QTest::newRow("English") << "EN" << "org.quelmar.guide.en";
        QTest::newRow("Russian") << "RU" << "org.quelmar.guide.ru";
    }
    void guideInTheCheckedLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, guide);
        configure(language);
        // Both the collections and the compressed help files are present, so no box about a
        // missing collection appears at start-up.
        QVERIFY(copyHelpFiles(AppPaths::docDir(), {"*.qhc", "*.qch"}));
        MainWindow window;
        window.show();
        QTest::qWait(100);
        QVERIFY(shownBoxes().isEmpty());
        HelpForm *help = openGuide(window);
        QVERIFY(help);
        // Exactly one documentation is registered, the one for the configured language.
        QCOMPARE(help->engine()->registeredDocumentations(), QStringList{guide});
        QVERIFY(help->browser()->toPlainText().contains("Quelmar"));
        QCOMPARE(help->windowTitle(), QCoreApplication::translate("HelpForm", "RurodovTarvo. User guide"));
        window.close();
        // Closing the main window also hides the guide.
        QVERIFY(!shownHelp());
    }

    void contentsLinksAndHistory()
    {
        configure("EN");
        QVERIFY(copyHelpFiles(AppPaths::docDir(), {"*.qhc", "*.qch"}));
        MainWindow window;
        window.show();
        HelpForm *help = openGuide(window);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto *prev = help->findChild<QPushButton *>("pushButton");
        auto *next = help->findChild<QPushButton *>("pushButton_2");
        // On the first page the history holds only index.html, so both buttons are off.
        QVERIFY(!prev->isEnabled() && !next->isEnabled());
        const auto page = [help] { return help->currentPageName(); };

        // The same entry twice: one step back leads to the start page.
        clickEntry(help, entryOf(help, "graphs.html"));
        QCOMPARE(page(), QStringLiteral("graphs.html"));
        clickEntry(help, entryOf(help, "graphs.html"));
        // Next stays off because graphs.html is the end of the history; Prev is on because
        // index.html lies before it.
        QVERIFY(prev->isEnabled() && !next->isEnabled());
        QTest::mouseClick(prev, Qt::LeftButton);
        QCOMPARE(page(), QStringLiteral("index.html"));
        QVERIFY(!prev->isEnabled() && next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(page(), QStringLiteral("graphs.html"));
        // Stepping through the history also selects the page's entry in the tree.
        QCOMPARE(help->engine()->contentWidget()->currentIndex(), entryOf(help, "graphs.html"));

        // Back, then another entry: it goes at the end, behind graphs.html.
        QTest::mouseClick(prev, Qt::LeftButton);
        clickEntry(help, entryOf(help, "history.html"));
        QCOMPARE(page(), QStringLiteral("history.html"));
        QVERIFY(!next->isEnabled());
        // Prev reaches graphs.html, so the new entry was appended and the forward entry was not
        // dropped. The history is now index, graphs, history.
        QTest::mouseClick(prev, Qt::LeftButton);
        QCOMPARE(page(), QStringLiteral("graphs.html"));
        QTest::mouseClick(prev, Qt::LeftButton);
        QCOMPARE(page(), QStringLiteral("index.html"));
        QVERIFY(!prev->isEnabled());

        // A link in the page: shown, its entry selected and recorded.
        const QUrl link = help->browser()->source().resolved(QUrl("logs.html"));
        // The signal is emitted directly, the path a click in the page takes, with the URL
        // resolved against the current page.
        emit help->browser()->anchorClicked(link);
        QCOMPARE(page(), QStringLiteral("logs.html"));
        QCOMPARE(help->engine()->contentWidget()->currentIndex(), entryOf(help, "logs.html"));
        QVERIFY(prev->isEnabled() && !next->isEnabled());
        QTest::mouseClick(prev, Qt::LeftButton);
        // The link was appended after history.html, so Prev returns there rather than to
        // index.html, where the browser stood before the link.
        QCOMPARE(page(), QStringLiteral("history.html"));
        window.close();
    }

    // Switching the language hides the open guide and opens it in the other
    // language at the same page, with the same geometry; and back.
    void languageSwitchKeepsThePlace()
    {
        configure("EN");
        QVERIFY(copyHelpFiles(AppPaths::docDir(), {"*.qhc", "*.qch"}));
        MainWindow window;
        window.show();
        HelpForm *english = openGuide(window);
        QVERIFY(english);
        // The geometry is set before the switch so the Russian window has to take it over; QTRY
        // because the window manager may apply it late.
        english->setGeometry(QRect(60, 50, 1200, 640));
        QTRY_COMPARE(english->geometry(), QRect(60, 50, 1200, 640));
        clickEntry(english, entryOf(english, "control-smooth.html"));
        QCOMPARE(english->currentPageName(), QStringLiteral("control-smooth.html"));

        window.findChild<QAction *>("actionRussian")->trigger();
        QVERIFY(!english->isVisible());
        HelpForm *russian = shownHelp();
        // Each language gets its own window.
        QVERIFY(russian && russian != english);
        QCOMPARE(russian->engine()->registeredDocumentations(), QStringList{"org.quelmar.guide.ru"});
        // QTRY because the page loads after the window is shown.
        QTRY_COMPARE(russian->currentPageName(), QStringLiteral("control-smooth.html"));
        QCOMPARE(russian->geometry(), QRect(60, 50, 1200, 640));
        QCOMPARE(russian->engine()->contentWidget()->currentIndex(), entryOf(russian, "control-smooth.html"));
        QVERIFY(russian->browser()->toPlainText().contains(QStringLiteral("Плавная коррекция")));

        window.findChild<QAction *>("actionEnglish")->trigger();
        QVERIFY(!russian->isVisible());
        // Switching back shows the English window hidden earlier; no third window is made.
        QCOMPARE(shownHelp(), english);
        QTRY_COMPARE(english->currentPageName(), QStringLiteral("control-smooth.html"));
        QCOMPARE(english->geometry(), QRect(60, 50, 1200, 640));

        // A guide that is not open stays closed.
        english->close();
        window.findChild<QAction *>("actionRussian")->trigger();
        QVERIFY(!shownHelp());
        window.close();
    }

    // The compressed help files without their collections: said at
    // start-up, and the guide opens all the same (the engine makes the
    // collection and registers the help file).
    void missingCollectionsAtStart()
    {
        configure("EN");
        // Only .qch files are copied, so both collections are missing.
        QVERIFY(copyHelpFiles(AppPaths::docDir(), {"*.qch"}));
        MainWindow window;
        window.show();
        // One box for each collection file listed in expected below.
        QTRY_COMPARE(shownBoxes().size(), 2);
        QStringList texts;
        for (QMessageBox *box : shownBoxes()) {
            QCOMPARE(box->icon(), QMessageBox::Critical);
            texts.append(box->text());
            box->close();
        }
        // Both lists are sorted because the order in which the boxes are found is not fixed.
        texts.sort();
        QStringList expected;
        for (const char *name : {"Quelmar_Help.qhc", "Quelmar_Help_en.qhc"})
            expected.append(translated(" Отсутствует файл справки %1,\nфайл будет создан автоматически,\nчасть "
                                       "справочной информации может быть недоступна")
                                .arg(QDir::toNativeSeparators(AppPaths::docDir() + "/" + name)));
        expected.sort();
        QCOMPARE(texts, expected);
        HelpForm *help = openGuide(window);
        QVERIFY(help);
        QCOMPARE(help->engine()->registeredDocumentations(), QStringList{"org.quelmar.guide.en"});
        // Opening the guide created the English collection file in the doc folder.
        QVERIFY(QFileInfo::exists(AppPaths::docDir() + "/Quelmar_Help_en.qhc"));
        window.close();
    }

    // Installed, the help folder belongs to the installation: the guide
    // opens from it read-only, and nothing in it changes.
    void installedHelpFolderUntouched()
    {
        configure("EN");
        // The user's own folders of an installed console, inside the test's.
        const QByteArray xdgConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray xdgData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root->filePath("xdg-config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root->filePath("xdg-data")));
        // Restores both variables on every exit, including the early return of a failed QVERIFY.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", xdgConfig);
            qputenv("XDG_DATA_HOME", xdgData);
        });
        // With bin created and the help under share/quelmar/doc, the checks below expect AppPaths
        // to report the per-user layout and a read-only doc folder.
        QDir().mkpath(m_root->filePath("bin"));
        const QString installed = m_root->filePath("share/quelmar/doc");
        QVERIFY(copyHelpFiles(installed, {"*.qhc", "*.qch"}));
        QCOMPARE(AppPaths::layout(), AppPaths::Layout::PerUser);
        // Canonical paths, so symlinks or separators cannot make equal folders compare unequal.
        QCOMPARE(QDir(AppPaths::docDir()).canonicalPath(), QDir(installed).canonicalPath());
        QVERIFY(AppPaths::docReadOnly());
        const QStringList before = snapshot(m_root->filePath("share/quelmar"));
        {
            // Scoped so the window and its guides are destroyed before the second snapshot is
            // taken.
            MainWindow window;
            window.show();
            HelpForm *help = openGuide(window);
            QVERIFY(help);
            QVERIFY(help->browser()->toPlainText().contains("Quelmar"));
            clickEntry(help, entryOf(help, "files.html"));
            QCOMPARE(help->currentPageName(), QStringLiteral("files.html"));
            // The switch also opens the Russian collection from the installed folder, which must
            // not be written either.
            window.findChild<QAction *>("actionRussian")->trigger();
            QTRY_COMPARE(shownHelp()->currentPageName(), QStringLiteral("files.html"));
            window.close();
        }
        const QStringList after = snapshot(m_root->filePath("share/quelmar"));
        // On a mismatch both listings are printed, separated by ---.
        QVERIFY2(after == before, qPrintable(before.join('\n') + "\n---\n" + after.join('\n')));
    }
};

// QTEST_MAIN creates the application object that the widgets and help windows need before running
// the slots.
QTEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindow_help.moc"
