// The interface language, window by window: with the console connected to the
// simulator, after switching to Russian no visible text of a window is still
// English (apart from designations the same in both languages: RFD, AVE,
// 1PPS, units, numbers, product names), and after switching back none is
// Russian; back and forth twice. A window joins the test with one line in
// kWindows.

#include "aboutdialog.h"
#include "apppaths.h"
#include "autoconnectform.h"
#include "logindialog.h"
#include "connectdialog.h"
#include "graphdialog.h"
#include "helpform.h"
#include "historydialog.h"
#include "mainwindow.h"
#include "modalrun.h"
#include "paramdialog.h"
#include "serialnumber.h"
#include "controlwindow.h"
#include "simprocess.h"
#include "testmaster.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <qcustomplot.h>

namespace {

// Where a text is shown -> the text.
using Texts = QMap<QString, QString>;

// Texts that are empty or only whitespace are never recorded, so a blank label cannot count as a
// fault; a second text under the same key replaces the first, because QMap::insert overwrites.
void add(Texts &texts, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        texts.insert(where, text);
}

// Collects what a plot shows in words: axis labels from every axis rect, graph names while the
// legend is visible, and the text of each title element in the plot's layout.
void addPlot(Texts &texts, const QString &where, QCustomPlot *plot)
{
    for (QCPAxisRect *rect : plot->axisRects()) {
        for (QCPAxis *axis : rect->axes())
            add(texts, where + "/axis", axis->label());
    }
    // Graph names are seen in the legend only.
    for (int i = 0; plot->legend->visible() && i < plot->plottableCount(); ++i)
        add(texts, where + QStringLiteral("/graph %1").arg(i), plot->plottable(i)->name());
    // The layout can hold axis rects and other elements too; only those that cast to
    // QCPTextElement are read as titles.
    for (int i = 0; i < plot->plotLayout()->elementCount(); ++i) {
        if (auto *title = qobject_cast<QCPTextElement *>(plot->plotLayout()->elementAt(i)))
            add(texts, where + "/title", title->text());
    }
}

// Each action is keyed by its object name, or by its own text when it has no object name;
// separators carry no text and are passed over.
void addActions(Texts &texts, const QString &where, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (!action->isSeparator())
            add(texts, where + "/" + (action->objectName().isEmpty() ? action->text() : action->objectName()),
                action->text());
    }
}

// The texts one widget shows.
void addWidget(Texts &texts, const QString &where, QWidget *w)
{
    // The casts do not exclude one another: a widget that matches several types adds texts under
    // each, so a QSpinBox gives its special-value text here and its prefix and suffix below.
    if (auto *label = qobject_cast<QLabel *>(w))
        add(texts, where, label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        add(texts, where, button->text());
    if (auto *box = qobject_cast<QGroupBox *>(w))
        add(texts, where, box->title());
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        add(texts, where, line->text());
        add(texts, where + "/placeholder", line->placeholderText());
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            add(texts, where + QStringLiteral("/item %1").arg(i), combo->itemText(i));
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(texts, where + QStringLiteral("/tab %1").arg(i), tabs->tabText(i));
    }
    // Header texts come from every column, but cell texts only from rows the operator can see;
    // hidden rows are skipped.
    if (auto *table = qobject_cast<QTableWidget *>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                add(texts, where + QStringLiteral("/column %1").arg(c), item->text());
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->isRowHidden(r))
                continue;
            for (int c = 0; c < table->columnCount(); ++c) {
                if (QTableWidgetItem *item = table->item(r, c))
                    add(texts, where + QStringLiteral("/cell %1,%2").arg(r).arg(c), item->text());
            }
        }
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            add(texts, where + QStringLiteral("/item %1").arg(i), list->item(i)->text());
    }
    // Special-value text belongs to every spin box, whereas prefix and suffix are declared
    // separately on QSpinBox and QDoubleSpinBox, hence the two casts below.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        add(texts, where + "/special", spin->specialValueText());
    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        add(texts, where + "/prefix", spin->prefix());
        add(texts, where + "/suffix", spin->suffix());
    }
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
        add(texts, where + "/prefix", spin->prefix());
        add(texts, where + "/suffix", spin->suffix());
    }
    if (auto *menu = qobject_cast<QMenu *>(w)) {
        add(texts, where + "/title", menu->title());
        addActions(texts, where, menu->actions());
    }
    if (auto *bar = qobject_cast<QMenuBar *>(w))
        addActions(texts, where, bar->actions());
    if (auto *plot = qobject_cast<QCustomPlot *>(w))
        addPlot(texts, where, plot);
}

// Every text a window shows as it stands: its title, its visible widgets,
// its menus (hidden until opened) and its actions (hidden ones appear in
// developer mode).
Texts textsOf(QWidget *window, const QString &prefix = QString())
{
    Texts texts;
    add(texts, prefix + "title", window->windowTitle());
    // findChildren searches recursively, so widgets nested in pages, group boxes and tab widgets
    // are all reached.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The port list shows the ports' names and the devices' own
        // identification texts, not the console's.
        if (w->objectName() == QLatin1String("comBox"))
            continue;
        // Menus are hidden until opened but would show their texts then, so they are read whatever
        // their visibility; other widgets only if they would be visible with the window shown. The
        // key is prefix, class name, then object name.
        if (qobject_cast<QMenu *>(w) || w->isVisibleTo(window))
            addWidget(texts, prefix + w->metaObject()->className() + "/" + w->objectName(), w);
    }
    // Every QAction child of the window is read, visible or not.
    addActions(texts, prefix + "actions", window->findChildren<QAction *>());
    return texts;
}

// The control window, page by page.
Texts controlWindowTexts(ControlWindow *control)
{
    // myShow opens the control window so that page visibility can be judged; each page is then
    // made current in turn and read.
    control->myShow();
    Texts texts;
    for (int row = 0; row < ControlWindow::RowCount; ++row) {
        auto *menu = control->findChild<QTableWidget *>("menu_tabWidget");
        // Rows without a page, or hidden in the menu table, are ones the operator cannot open.
        if (!control->rowPage(row) || menu->isRowHidden(row))
            continue;
        menu->setCurrentCell(row, 0);
        // Setting the current cell alone does not switch the page; the click handler is called as
        // the operator's click would call it.
        control->on_menu_tabWidget_cellClicked(row);
        // The prefix "row N/" keeps keys apart, since a widget outside the pages is read again for
        // every row and would otherwise overwrite itself.
        const Texts page = textsOf(control, QStringLiteral("row %1/").arg(row));
        for (auto it = page.begin(); it != page.end(); ++it)
            texts.insert(it.key(), it.value());
    }
    control->hide();
    return texts;
}

// A window must be shown for isVisibleTo to be true of its widgets; it is hidden again afterwards
// so the next entry starts from the same state.
Texts shownTexts(QWidget *window)
{
    window->show();
    const Texts texts = textsOf(window);
    window->hide();
    return texts;
}

// A window of its own (no parent), such as the graph window.
template <typename W>
W *topLevel()
{
    // Returns the first top-level widget of type W, or nullptr if there is none.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(w))
            return window;
    }
    return nullptr;
}

// One entry per tested window: name becomes the data row's name, and texts opens the window from
// the main window and returns what it shows.
struct Window {
    const char *name;
    std::function<Texts(MainWindow &)> texts;
};

// Every top-level window of the console.
const std::vector<Window> kWindows = {
    {"main window", [](MainWindow &m) { return textsOf(&m); }},
    {"control window", [](MainWindow &m) { return controlWindowTexts(m.findChild<ControlWindow *>()); }},
    {"graph window", [](MainWindow &) { return shownTexts(topLevel<graphDialog>()); }},
    {"connection dialog", [](MainWindow &m) { return shownTexts(m.connectDialog()); }},
    {"auto-connect form", [](MainWindow &m) { return shownTexts(m.autoConnectForm()); }},
    {"about dialog, device", [](MainWindow &m) { m.about()->on_showDevInfo(); return shownTexts(m.about()); }},
    {"about dialog, program", [](MainWindow &m) { m.about()->on_showProgInfo(); return shownTexts(m.about()); }},
    {"login dialog", [](MainWindow &) { LoginDialog login(3); return shownTexts(&login); }},
    {"FLL state window", [](MainWindow &m) { return shownTexts(m.findChild<paramDialog *>()); }},
    {"serial-number dialog", [](MainWindow &m) { return shownTexts(m.findChild<SerialNumber *>()); }},
    {"history window", [](MainWindow &) { return shownTexts(topLevel<HistoryDialog>()); }},
    {"test-master tool", [](MainWindow &m) { return shownTexts(m.findChild<testMaster *>()); }},
    {"help window", [](MainWindow &) { return shownTexts(topLevel<HelpForm>()); }},
};

// Designations, units and names written the same way in both languages.
const QSet<QString> kSameInBothLanguages = {
    "RFD", "RFDEG", "AVE", "PPS", "ADEV", "MDEV", "IRIG", "NTP", "UTC", "OK", "COM", "CSV",
    "RurodovTarvo", "Korvel", "Tarvo", "TarvoM", "English"};

// The first English word of a text, or an empty string. Words that are paths
// (the port in use) are skipped.
QString englishWord(const QString &text)
{
    // Only runs of two or more Latin letters count as words, so single letters such as "H" in the
    // channel names "H-1" are never reported.
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    // Tokens are split on whitespace; a token containing '/' is treated as a path such as
    // /dev/ttyUSB0 and skipped whole.
    for (const QString &token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (token.contains(QLatin1Char('/')))
            continue;
        // globalMatch finds each Latin run inside a token: "1PPS" gives "PPS", which is allowed,
        // while "Synchronization" is returned at once as the fault.
        auto it = latinWord.globalMatch(token);
        while (it.hasNext()) {
            const QString word = it.next().captured();
            if (!kSameInBothLanguages.contains(word))
                return word;
        }
    }
    return QString();
}

bool russianText(const QString &text)
{
    // Any character in the Cyrillic block U+0400 to U+04FF marks a text as Russian.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // The name of the Russian language is exempt, as "English" is exempt from the check in the
    // other direction.
    return text != QStringLiteral("Русский") && text.contains(cyrillic);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    SimProcess m_sim;
    // Temporary root holding the "bin" folder handed to AppPaths and the "config" folder with the
    // ini written before the main window is built.
    QTemporaryDir m_root;
    // One main window, connected to the simulator, serves every test function; it lives from
    // initTestCase to cleanupTestCase.
    std::unique_ptr<MainWindow> m_window;

    // Triggers a main-window action by object name, as a menu choice would.
    void choose(const char *entry)
    {
        m_window->findChild<QAction *>(entry)->trigger();
    }

private slots:
    void initTestCase()
    {
        // The simulator must be running before the console starts, because its link path becomes
        // the configured port.
        QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
        AppPaths::setAppDirForTesting(m_root.filePath("bin"));
        QDir().mkpath(m_root.filePath("config"));
        QSettings ini(m_root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        // The port is set to the simulator's link so the console connects to it at start.
        ini.setValue("Settings/COM", m_sim.linkPath());
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Settings/Language", "EN");
        ini.setValue("Settings/Qualification", 1);
        ini.setValue("Settings/AVE", 1);
        ini.setValue("Settings/PID", 1);
        // Channel names are the operator's; these read the same in both languages.
        for (int i = 1; i <= 4; ++i)
            ini.setValue(QStringLiteral("Signal_names/Channel_%1").arg(i), QStringLiteral("H-%1").arg(i));
        // The ini is flushed before MainWindow is created, so the window reads these values on
        // construction.
        ini.sync();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        // Each wait allows up to 10 s: first the connection, then synchronization, then the mode
        // label, so the device-driven texts exist before any language switch. They are compared in
        // English because the configured language is EN.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->windowTitle().contains("Connected to"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QLineEdit *>("lineEdit_stat")->text() == "Synchronization OK",
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QLabel *>("label_mode")->text() == "SWITCHING mode", 10000);
    }

    void cleanupTestCase()
    {
        // The window is closed and destroyed before the test app folder is cleared.
        m_window->close();
        m_window.reset();
        AppPaths::setAppDirForTesting(QString());
    }

    // One data row per kWindows entry, carrying the entry's index.
    void windowFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(kWindows.size()); ++i)
            QTest::newRow(kWindows[std::size_t(i)].name) << i;
    }
    void windowFollowsTheLanguage()
    {
        QFETCH(int, window);
        const Window &w = kWindows[std::size_t(window)];
        QStringList faults;
        // Two rounds of Russian then English, so texts that only fail to switch on a second change
        // are caught too.
        for (int round = 1; round <= 2; ++round) {
            choose("actionRussian");
            const Texts russian = w.texts(*m_window);
            // An empty result would mean the window showed nothing and the checks below would pass
            // vacuously.
            QVERIFY(!russian.isEmpty());
            for (auto it = russian.begin(); it != russian.end(); ++it) {
                const QString word = englishWord(it.value());
                if (!word.isEmpty())
                    faults.append(QStringLiteral("Russian, round %1, %2: \"%3\" (%4)").arg(round).arg(it.key(), it.value(), word));
            }
            choose("actionEnglish");
            const Texts english = w.texts(*m_window);
            for (auto it = english.begin(); it != english.end(); ++it) {
                if (russianText(it.value()))
                    faults.append(QStringLiteral("English, round %1, %2: \"%3\"").arg(round).arg(it.key(), it.value()));
            }
        }
        faults.removeDuplicates();
        // All faults of all rounds are collected first and reported together in one message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // With QUELMAR_SCREENSHOTS set to a folder, every window in Russian is
    // saved there as a picture, to look at the texts and their fit.
    void russianScreenshots()
    {
        const QString folder = qEnvironmentVariable("QUELMAR_SCREENSHOTS");
        // Without the variable there is no folder to write to, so the test is skipped rather than
        // failed.
        if (folder.isEmpty())
            QSKIP("QUELMAR_SCREENSHOTS is not set");
        choose("actionRussian");
        QTest::qWait(3000); // a few records in the new language
        const auto save = [&folder](QWidget *window, const QString &name) {
            window->show();
            // A short wait lets the window lay out and paint before it is grabbed.
            QTest::qWait(200);
            QVERIFY(window->grab().save(folder + "/" + name + ".png"));
        };
        save(m_window.get(), "ru-main-window");
        auto *control = m_window->findChild<ControlWindow *>();
        control->myShow();
        auto *menu = control->findChild<QTableWidget *>("menu_tabWidget");
        // The same rows as in controlWindowTexts, each saved as its own picture named by row
        // number.
        for (int row = 0; row < ControlWindow::RowCount; ++row) {
            if (!control->rowPage(row) || menu->isRowHidden(row))
                continue;
            menu->setCurrentCell(row, 0);
            control->on_menu_tabWidget_cellClicked(row);
            save(control, QStringLiteral("ru-control-%1").arg(row));
        }
        control->hide();
        QTest::qWait(6000); // a few samples on the plots
        save(topLevel<graphDialog>(), "ru-graphs");
        m_window->about()->on_showDevInfo();
        save(m_window->about(), "ru-about-device");
        m_window->about()->on_showProgInfo();
        save(m_window->about(), "ru-about-program");
        save(m_window->connectDialog(), "ru-connection");
        LoginDialog login(3);
        save(&login, "ru-login");
        // The first callback calls resetToDefaultSettings, the file name tells it as the
        // factory-reset step; the second grabs the QMessageBox it raises and rejects it.
        runModal<QMessageBox>(
            [this] {
                m_window->resetToDefaultSettings();
                return 0;
            },
            [&](QMessageBox *box) {
                QVERIFY(box->grab().save(folder + "/ru-factory-reset.png"));
                box->reject();
            });
        // The console is switched back to English, the language the other checks start from.
        choose("actionEnglish");
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestLanguage in order.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
