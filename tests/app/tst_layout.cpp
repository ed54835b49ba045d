// The main window, the connection windows, the help window and every page of
// the control window in English and
// in Russian: every text fits its widget (by the font's metrics) and no two
// widgets overlap, also with the longest texts the windows show at run time.
// Every window of the console, opened the way the operator opens it, lies on
// a 1024 x 768 screen with its title bar, first beside or on the main window;
// the windows with plots can be resized; positions kept from a screen that
// is gone come back onto one.

#include "aboutdialog.h"
#include "apppaths.h"
#include "autoconnectform.h"
#include "clockoutmessagebox.h"
#include "cloginlockout.h"
#include "connectdialog.h"
#include "controlwindow.h"
#include "datetimepage.h"
#include "devicestate.h"
#include "graphdialog.h"
#include "helpform.h"
#include "historydialog.h"
#include "journalpage.h"
#include "logindialog.h"
#include "mainwindow.h"
#include "offsetpage.h"
#include "paramdialog.h"
#include "pidpage.h"
#include "qualificationpage.h"
#include "serialnumber.h"
#include "smoothpage.h"
#include "testmaster.h"
#include "testmasterrun.h"
#include "testpaths.h"
#include "windowplacement.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The room a widget gives its text, and the width the text needs there.
struct Fit {
    int room;
    int needed;
};

Fit fitOf(QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        if (label->wordWrap()) {
            const QRect used = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
            // A wrapped text must fit in height; report the lines as width.
            return {room.height(), used.height()};
        }
        return {room.width(), metrics.boundingRect(QRect(0, 0, 100000, 1000), 0, label->text()).width()};
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // The text and the button's margins and frame (its size hint would
        // add the style's minimum width of a button).
        const QStyle *style = button->style();
        return {button->width(), metrics.horizontalAdvance(button->text())
                                     + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                     + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)};
    }
    if (qobject_cast<QAbstractButton *>(widget))
        return {widget->width(), widget->sizeHint().width()};
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        // A line edit keeps 2 px of text margin on each side inside its frame.
        return {line->width() - (line->hasFrame() ? 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0) - 4,
                metrics.horizontalAdvance(line->text())};
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
        return {field.width(), widest};
    }
    return {widget->width(), 0};
}

// Every text widget of `window` whose text does not fit, and every pair of
// sibling widgets that overlap, as readable lines.
QStringList layoutFaults(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->window() != window || !widget->isVisibleTo(window) || widget->objectName().isEmpty()
            || widget->objectName().startsWith("qt_"))
            continue;
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget)
            && !qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget))
            continue;
        // The parts of a line edit or a combo box, and a tab bar's scroll
        // buttons (a tab bar too narrow for its titles scrolls them).
        if (qobject_cast<QLineEdit *>(widget->parentWidget()) || qobject_cast<QComboBox *>(widget->parentWidget())
            || qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        const Fit fit = fitOf(widget);
        if (fit.needed > fit.room)
            faults << QStringLiteral("%1: needs %2 px, has %3").arg(widget->objectName()).arg(fit.needed).arg(fit.room);
    }
    for (QWidget *a : widgets) {
        for (QWidget *b : widgets) {
            if (a >= b || a->window() != window || a->parentWidget() != b->parentWidget()
                || qobject_cast<QTabBar *>(a->parentWidget()) || !a->isVisibleTo(window)
                || !b->isVisibleTo(window)
                || a->objectName().isEmpty() || b->objectName().isEmpty()
                || a->isWindow() || b->isWindow() || a->objectName().startsWith("qt_") || b->objectName().startsWith("qt_"))
                continue;
            if (a->geometry().intersects(b->geometry()))
                faults << QStringLiteral("%1 and %2 overlap").arg(a->objectName(), b->objectName());
        }
    }
    return faults;
}

// The screen of a small PC, and the title bar and borders of a window
// manager's frame.
const QRect kScreen(0, 0, 1024, 768);
const QMargins kDecoration(4, 30, 4, 4);

// The window as the operator sees it: its contents and the frame around
// them, from the frame's top left corner (a window's position).
QRect frameOf(const QWidget *window)
{
    return QRect(window->pos(), window->size() + QSize(kDecoration.left() + kDecoration.right(),
                                                       kDecoration.top() + kDecoration.bottom()));
}

bool touchesOrOverlaps(const QRect &a, const QRect &b)
{
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !top->inherits("QMenu"))
            shown << top;
    }
    return shown;
}

// The built user guide in the console's help folder.
bool copyHelpFiles(const QString &to)
{
    QDir().mkpath(to);
    QDirIterator files(TestPaths::docDir(), {QStringLiteral("*.qhc"), QStringLiteral("*.qch")}, QDir::Files);
    int copied = 0;
    while (files.hasNext()) {
        files.next();
        if (!QFile::copy(files.filePath(), to + QLatin1Char('/') + files.fileName()))
            return false;
        ++copied;
    }
    return copied > 0;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    void configure(const QString &language, const QMap<QString, QVariant> &more = {})
    {
        AppPaths::setAppDirForTesting(m_root.filePath("bin"));
        QDir().mkpath(m_root.filePath("config"));
        QFile::remove(m_root.filePath("config/zodozTarvo.ini"));
        QSettings ini(m_root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", "/nonexistent/ttyLAYOUT");
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Settings/Language", language);
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
    }

    // What is wrong with a shown window on the screen: a frame outside it, a
    // window with plots that cannot be resized, one that opens away from the
    // main window.
    static QStringList placementFaults(QWidget *window, const QWidget *main)
    {
        QStringList faults;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (!kScreen.contains(frameOf(window)))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 is not on the screen")
                          .arg(name)
                          .arg(frameOf(window).x())
                          .arg(frameOf(window).y())
                          .arg(frameOf(window).width())
                          .arg(frameOf(window).height());
        if (window != main && !touchesOrOverlaps(frameOf(window), frameOf(main)))
            faults << name + QStringLiteral(" opens away from the main window");
        const bool plots = qobject_cast<graphDialog *>(window) || qobject_cast<HistoryDialog *>(window)
            || qobject_cast<HelpForm *>(window);
        if (plots && window->minimumSize() == window->maximumSize())
            faults << name + QStringLiteral(" cannot be resized");
        return faults;
    }

    // Puts `texts` one after the other into the widget and collects what does
    // not fit.
    template <typename W>
    static QStringList withTexts(QWidget *window, const char *name, const QStringList &texts)
    {
        QStringList faults;
        W *widget = window->findChild<W *>(name);
        if (!widget)
            return {QStringLiteral("no widget %1").arg(name)};
        for (const QString &text : texts) {
            widget->setText(text);
            for (const QString &fault : layoutFaults(window))
                faults << text + QStringLiteral(" in ") + fault;
        }
        return faults;
    }

private slots:
    // The console's windows on X take the desktop's font, DejaVu Sans 9 pt
    // where nothing else is set; the test measures at 10 pt, a point to spare
    // for desktops with a larger font (the offscreen platform's own default,
    // 12 pt, is no Linux desktop's).
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        QVERIFY(copyHelpFiles(m_root.filePath("bin/doc")));
    }
    void cleanupTestCase() { AppPaths::setAppDirForTesting(QString()); }
    void cleanup() { WindowPlacement::setScreensForTesting({}); }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "EN";
        QTest::newRow("Russian") << "RU";
    }

    void windows()
    {
        QFETCH(QString, language);
        configure(language);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The form speaks the configured language from the start.
        if (language == "RU")
            QVERIFY(translated("MainWindow", "Frequency offset:") != QStringLiteral("Frequency offset:"));
        QCOMPARE(window.findChild<QLabel *>("label_hOffset")->text(), translated("MainWindow", "Frequency offset:"));

        QStringList faults = layoutFaults(&window);
        // The texts the window shows at run time, at their longest.
        faults << withTexts<QLineEdit>(&window, "lineEdit_stat",
                                       {translated("StatusDisplay", "Initial signal estimation, %1 s").arg(600),
                                        translated("StatusDisplay", "Synchronization OK"),
                                        translated("StatusDisplay", "No synchronization!"),
                                        translated("StatusDisplay", "No reply from the device"),
                                        translated("StatusDisplay", "No connection")});
        faults << withTexts<QLineEdit>(&window, "lineEdit_stat1",
                                       {translated("StatusDisplay", "BACKUP 3"),
                                        translated("StatusDisplay", "%1 s").arg(655)});
        faults << withTexts<QLabel>(&window, "label_mode",
                                    {translated("StatusDisplay", "SWITCHING mode"), translated("StatusDisplay", "AVERAGING mode")});
        faults << withTexts<QLabel>(&window, "label_control",
                                    {translated("MessagePane", "Smooth Correction is in progress..."),
                                     translated("MessagePane", "Phase Offset Correction is in progress...")});
        for (const char *value : {"label_offset", "label_drift"})
            faults << withTexts<QLabel>(&window, value, {"-1.23457e-13"});
        faults << withTexts<QLabel>(&window, "label_offset_1PPS",
                                    {"-499999999", translated("StatusDisplay", "UNAVAILABLE"),
                                     translated("StatusDisplay", "— not read yet"),
                                     translated("StatusDisplay", "— no connection")});
        for (const char *cell : {"label_fave1", "label_avar1"})
            faults << withTexts<QLabel>(&window, cell, {"-1.235e-13"});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // A test-master run: its line and Stop button, with a week's
        // iterations and the longest period.
        TestMasterRun &run = window.findChild<testMaster *>()->run();
        DeviceCommands commands;
        commands.linkUp = [] { return true; };
        run.setCommands(commands);
        run.start(0, 1, 1000, m_root.path());
        QVERIFY(window.findChild<QWidget *>("testMasterBar")->isVisible());
        faults = withTexts<QLabel>(&window, "testMaster_lbl",
                                   {translated("TestMasterBar", "Test-master running: iteration %1, next switch in %2 s")
                                        .arg(12096)
                                        .arg(1000),
                                    translated("TestMasterBar", "Test-master running: iteration %1, switch under way")
                                        .arg(12096)});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        run.stop();

        ConnectDialog *dialog = window.connectDialog();
        dialog->on_updPorts({"/tmp/quelmar-sim-operator/ttySIM0 Ч7-Tarvo #123 45", "/dev/ttyS0 "}, 0);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        faults = layoutFaults(dialog);
        faults << withTexts<QPushButton>(dialog, "pause_Btn", {translated("ConnectDialog", "Connect")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // The about window's two views, the device named by the title.
        window.on_setWinTitle(QStringLiteral("/dev/ttyUSB0 Ч7-TarvoM #123 45"));
        aboutDialog *about = window.about();
        about->setDeviceInfo("12.34", "01.02.2026", "123 45", "1.2", "1.3", "2.0", "3.1");
        about->on_showDevInfo();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        faults = layoutFaults(about);
        about->on_showProgInfo();
        faults << layoutFaults(about);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        about->close();

        AutoConnectForm *form = window.autoConnectForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        faults = layoutFaults(form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        form->close();

        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *help = qobject_cast<HelpForm *>(top);
            if (!help)
                continue;
            help->show();
            QVERIFY(QTest::qWaitForWindowExposed(help));
            faults = layoutFaults(help);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            help->close();
        }
        window.close();
    }

    void everyWindowFitsTheScreen_data() { windows_data(); }

    // Every window, opened as the operator opens it, on the screen of a
    // small PC; the main window where it is kept, in the middle of the screen.
    void everyWindowFitsTheScreen()
    {
        QFETCH(QString, language);
        configure(language, {{"Settings/Qualification", 1}, {"Settings/AVE", 1}, {"Settings/PID", 1},
                             {"Windows_position/Main_Window_x", 200}, {"Windows_position/Main_Window_y", 150}});
        WindowPlacement::setScreensForTesting({kScreen}, kDecoration);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(200, 150));

        // Every window's place and size; the texts of the windows that
        // arrange their widgets by layouts here (the other windows' texts
        // are measured with their own pages).
        QStringList faults;
        const auto check = [&](QWidget *shown, const QString &what, bool texts = false) {
            if (!shown || !shown->isVisible()) {
                faults << what + QStringLiteral(" did not open");
                return;
            }
            for (const QString &fault : placementFaults(shown, &window) + (texts ? layoutFaults(shown) : QStringList()))
                faults << what + QStringLiteral(": ") + fault;
        };
        const auto action = [&window](const char *name) { window.findChild<QAction *>(name)->trigger(); };
        const auto top = [](const auto *type) {
            using T = std::remove_cv_t<std::remove_pointer_t<decltype(type)>>;
            for (QWidget *shown : shownWindows()) {
                if (auto *found = qobject_cast<T *>(shown))
                    return found;
            }
            return static_cast<T *>(nullptr);
        };

        check(&window, QStringLiteral("main window"), true);
        action("actionConnect");
        check(window.connectDialog(), QStringLiteral("connection"), true);
        window.connectDialog()->close();
        window.autoConnectForm()->showCentredOver(&window);
        check(window.autoConnectForm(), QStringLiteral("search"), true);
        window.autoConnectForm()->close();

        window.findChild<QPushButton *>("pushButtonControl")->click();
        auto *control = window.findChild<ControlWindow *>();
        for (int row = 0; row < ControlWindow::RowCount; ++row) {
            control->on_menu_tabWidget_cellClicked(row);
            check(control, QStringLiteral("control window, row %1").arg(row));
        }
        control->close();

        action("actionParam");
        check(window.findChild<paramDialog *>(), QStringLiteral("FLL state"));
        action("actionSet_serial_number");
        check(window.findChild<SerialNumber *>(), QStringLiteral("serial number"));
        action("actionTestMaster");
        check(window.findChild<testMaster *>(), QStringLiteral("test-master"));
        action("actionAbout");
        check(window.about(), QStringLiteral("about device"));
        action("actionAbout_program");
        check(window.about(), QStringLiteral("about program"));
        for (QWidget *shown : shownWindows()) {
            if (shown != &window)
                shown->close();
        }

        action("actionGraph");
        check(top(static_cast<graphDialog *>(nullptr)), QStringLiteral("graphs"), true);
        action("actionHistory");
        HistoryDialog *history = top(static_cast<HistoryDialog *>(nullptr));
        QVERIFY(history);
        for (int tab = 0; tab < 2; ++tab) {
            history->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
            check(history, QStringLiteral("history, tab %1").arg(tab));
        }
        history->cancel();
        action("actionStructure");
        check(top(static_cast<HelpForm *>(nullptr)), QStringLiteral("user guide"), true);

        // The login and its lock-out message, which open over whatever is
        // active, centred by Qt on the real screen.
        LoginDialog login(CLoginLockout::maxAttempts);
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        QVERIFY(kScreen.contains(frameOf(&login)));
        CLockoutMessageBox lockout(1779);
        lockout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lockout));
        QVERIFY(kScreen.contains(frameOf(&lockout)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        window.close();
    }

    // Positions kept in the configuration file: a window on a second monitor
    // stays there while it is connected, and comes back onto the first one,
    // whole, once it is not; a window half off the screen is moved on.
    void storedPositionsComeBackOnScreen_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("secondScreen");
        QTest::addColumn<bool>("kept");
        const QPoint beyond(1300, 100);
        for (const char *key : {"Main_Window", "Control_Window", "Graph_Window", "History_Window", "FLLstate_Window"}) {
            QTest::addRow("%s on the second monitor", key) << key << beyond << true << true;
            QTest::addRow("%s, second monitor gone", key) << key << beyond << false << false;
            QTest::addRow("%s half off the bottom", key) << key << QPoint(100, 600) << false << false;
        }
        QTest::newRow("FLL state well on the screen") << "FLLstate_Window" << QPoint(150, 120) << false << true;
    }

    void storedPositionsComeBackOnScreen()
    {
        QFETCH(QString, key);
        QFETCH(QPoint, stored);
        QFETCH(bool, secondScreen);
        QFETCH(bool, kept);
        const QRect second(1024, 0, 1280, 1024);
        configure("EN", {{"Windows_position/" + key + "_x", stored.x()}, {"Windows_position/" + key + "_y", stored.y()}});
        WindowPlacement::setScreensForTesting(secondScreen ? QVector<QRect>{kScreen, second} : QVector<QRect>{kScreen},
                                              kDecoration);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *shown = &window;
        if (key == "Control_Window") {
            window.findChild<QPushButton *>("pushButtonControl")->click();
            shown = window.findChild<ControlWindow *>();
        } else if (key == "FLLstate_Window") {
            window.findChild<QAction *>("actionParam")->trigger();
            shown = window.findChild<paramDialog *>();
        } else if (key != "Main_Window") {
            window.findChild<QAction *>(key == "Graph_Window" ? "actionGraph" : "actionHistory")->trigger();
            shown = nullptr;
            for (QWidget *top : shownWindows()) {
                if (key == "Graph_Window" ? qobject_cast<graphDialog *>(top) != nullptr
                                          : qobject_cast<HistoryDialog *>(top) != nullptr)
                    shown = top;
            }
        }
        QVERIFY(shown && shown->isVisible());
        const QRect frame = frameOf(shown);
        if (kept) {
            QCOMPARE(shown->pos(), stored);
        } else {
            QVERIFY2(kScreen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                             .arg(frame.width()).arg(frame.height())));
        }
        QVERIFY(secondScreen ? kScreen.contains(frame) || second.contains(frame) : kScreen.contains(frame));
        if (auto *history = qobject_cast<HistoryDialog *>(shown))
            history->cancel();
        window.close();
    }

    // What the control pages, the serial number and the login dialog say
    // about an entry they refuse or an action they cannot do fits the place
    // they say it in, in both languages. The page's number fields get the
    // entries an operator might type wrong, key by key.
    void refusalsFit_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void refusalsFit()
    {
        QFETCH(bool, russian);
        QTranslator console, login;
        QVERIFY(console.load(russian ? QStringLiteral(":/Quelmar_ru") : QStringLiteral(":/Quelmar_en")));
        QVERIFY(login.load(russian ? QStringLiteral(":/authentication_ru.qm") : QStringLiteral(":/authentication_en.qm")));
        QCoreApplication::installTranslator(&console);
        QCoreApplication::installTranslator(&login);

        DeviceState state;
        PageContext context;
        context.state = &state;
        // The places the refusals are said in; the rest of each form is
        // another check's.
        const QStringList places = {"dateTime_warning_lbl", "phase_warning_lbl", "phase_lbl", "freq_warning_lbl",
                                    "pid_warning_lbl", "qualInt_warning_lbl", "sm_warning_lbl", "jour_open_lbl",
                                    "warning_lbl", "message_lbl"};
        const auto concerned = [&places](const QStringList &all) {
            QStringList faults;
            for (const QString &fault : all) {
                for (const QString &place : places) {
                    if (fault.contains(QRegularExpression("\\b" + place + "\\b"))) {
                        faults << fault;
                        break;
                    }
                }
            }
            return faults;
        };
        QStringList faults;
        const auto typeWrong = [&faults, &concerned](QWidget *page) {
            for (QAbstractSpinBox *field : page->findChildren<QAbstractSpinBox *>()) {
                if (!field->isEnabled() || field->isReadOnly() || !field->isVisibleTo(page))
                    continue;
                for (const QString &text : {QStringLiteral("5"), QStringLiteral("-99999999999999"),
                                            QStringLiteral("12345678901234")}) {
                    field->selectAll();
                    QTest::keyClicks(field, text);
                    QTest::keyClick(field, Qt::Key_Return);
                    for (const QString &fault : concerned(layoutFaults(page)))
                        faults << page->objectName() + ": " + text + " in " + fault;
                }
            }
        };
        const auto open = [](QWidget *page) {
            page->show();
            return QTest::qWaitForWindowExposed(page);
        };

        DateTimePage dateTime(context);
        QVERIFY(open(&dateTime));
        dateTime.findChild<QPushButton *>("changeDateTime_pBtn")->click();
        typeWrong(&dateTime);
        dateTime.findChild<QAbstractButton *>("enter_date_rBtn")->click();
        typeWrong(&dateTime);

        OffsetPage offset(context);
        QVERIFY(open(&offset));
        offset.findChild<QPushButton *>("phase_pBtn")->click();
        typeWrong(&offset);
        offset.findChild<QPushButton *>("phase_cancel_pBtn")->click();
        offset.findChild<QPushButton *>("phase_pBtn")->click();
        offset.findChild<QPushButton *>("phase_pBtn")->click();  // Apply with 0
        faults << concerned(layoutFaults(&offset));
        faults << concerned(withTexts<QLabel>(&offset, "freq_warning_lbl",
                                              {translated("ControlPage", "Incorrect value!"),
                                               translated("ControlPage", "Out of range!")}));

        PidPage pid(context);
        QVERIFY(open(&pid));
        typeWrong(&pid);
        QualificationPage qualification(context);
        QVERIFY(open(&qualification));
        typeWrong(&qualification);
        SmoothPage smooth(context);
        QVERIFY(open(&smooth));
        typeWrong(&smooth);

        JournalPage journal(context, m_root.path());
        QVERIFY(open(&journal));
        faults << withTexts<QLabel>(&journal, "jour_open_lbl",
                                    {translated("JournalPage", "No program to show the journal is set up on this "
                                                               "computer. The file is:\n%1")
                                         .arg("/home/operator/quelmar/log/Journal_Korvel-TarvoM_123_45_2026_12_14.txt")});

        SerialNumber serial;
        QVERIFY(open(&serial));
        serial.findChild<QLabel *>("warning_lbl")->show();
        faults << concerned(layoutFaults(&serial));

        LoginDialog dialog(3);
        QVERIFY(open(&dialog));
        faults << withTexts<QLabel>(&dialog, "message_lbl",
                                    {translated("CAuthentication", "Wrong user name or password. Attempts left: %1").arg(2),
                                     translated("CAuthentication", "Enter a user name."),
                                     translated("CLockoutMessageBox", "Three wrong passwords: login locked for %1 min %2 s")
                                         .arg(29)
                                         .arg(59)});
        dialog.close();

        QCoreApplication::removeTranslator(&login);
        QCoreApplication::removeTranslator(&console);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every page of the control window, in both languages.
    void controlWindowPages_data() { windows_data(); }
    void controlWindowPages()
    {
        QFETCH(QString, language);
        configure(language);
        {
            QSettings ini(m_root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
            for (const char *key : {"Settings/Qualification", "Settings/AVE", "Settings/PID"})
                ini.setValue(key, 1);
        }
        MainWindow window;
        ControlWindow *control = window.findChild<ControlWindow *>();
        control->setPidRowVisible(true);
        control->show();
        QVERIFY(QTest::qWaitForWindowExposed(control));
        QStringList faults;
        for (int row = 0; row < ControlWindow::RowCount; ++row) {
            QWidget *page = control->rowPage(row);
            if (!page)
                continue;
            control->on_menu_tabWidget_cellClicked(row);
            // Each tab of a page with tabs.
            const QList<QTabWidget *> tabs = page->findChildren<QTabWidget *>();
            QTabWidget *tabWidget = tabs.isEmpty() ? nullptr : tabs.first();
            for (int tab = 0; tab < (tabWidget ? tabWidget->count() : 1); ++tab) {
                if (tabWidget)
                    tabWidget->setCurrentIndex(tab);
                for (const QString &fault : layoutFaults(control))
                    faults << page->objectName() + QStringLiteral(": ") + fault;
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        control->close();
        window.close();
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
