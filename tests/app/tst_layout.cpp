// The main window, the connection windows, the help window and every page of
// the control window in English and
// in Russian: every text fits its widget (by the font's metrics) and no two
// widgets overlap, also with the longest texts the windows show at run time.

#include "aboutdialog.h"
#include "apppaths.h"
#include "autoconnectform.h"
#include "connectdialog.h"
#include "controlwindow.h"
#include "helpform.h"
#include "mainwindow.h"
#include "testmaster.h"
#include "testmasterrun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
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

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    void configure(const QString &language)
    {
        AppPaths::setAppDirForTesting(m_root.filePath("bin"));
        QDir().mkpath(m_root.filePath("config"));
        QSettings ini(m_root.filePath("config/zodozTarvo.ini"), QSettings::IniFormat);
        ini.setValue("Settings/COM", "/nonexistent/ttyLAYOUT");
        ini.setValue("Settings/AnalyseAtStart", 0);
        ini.setValue("Settings/Language", language);
        ini.sync();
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
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10)); }
    void cleanupTestCase() { AppPaths::setAppDirForTesting(QString()); }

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
