#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "alarmfamily.h"
#include "apppaths.h"
#include "autoconnectform.h"
#include "channelnames.h"
#include "connectdialog.h"
#include "controlfamily.h"
#include "devicelink.h"
#include "devicenames.h"
#include "devicestate.h"
#include "fllfamily.h"
#include "graphfamily.h"
#include "helpfamily.h"
#include "historyfamily.h"
#include "linkmessages.h"
#include "loginfamily.h"
#include "messagepane.h"
#include "messagerouter.h"
#include "station.h"
#include "statusdisplay.h"
#include "testmaster.h"
#include "testmasterbar.h"
#include "testmasterfamily.h"
#include "version.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

MainWindow::MainWindow(ConsoleCore *core, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_core(core ? core : new ConsoleCore(QString(), this)),
      m_config(m_core->config()), m_clock(m_core->clock())
{
    // 1. Widgets and title.
    ui->setupUi(this);
    setWindowTitle(baseTitle());
    // The console opens with the Control button focused, not the first channel
    // name: no name is typed over by a stray key, and no cursor blinks all day.
    ui->pushButtonControl->setFocus();

    // 3. Translator, window position (the core has read the configuration).
    m_translator = new QTranslator(this);
    if (m_config.mainWindowPositionSet())
        move(WindowPlacement::onScreen(QPoint(m_config.Main_Window_x, m_config.Main_Window_y), size()));

    // 4. Language and message pane.
    loadTranslation(m_config.russian());
    // The form was built before the catalogue was there.
    ui->retranslateUi(this);
    setWindowTitle(baseTitle());
    ui->actionRussian->setChecked(m_config.russian());
    ui->actionEnglish->setChecked(!m_config.russian());
    ui->actionShowDebug->setChecked(m_config.ShowDebug);
    showDebugWindow(m_config.ShowDebug);

    // 6. Channel names.
    const QList<QLineEdit *> names = {ui->lineEdit_chan1, ui->lineEdit_chan2, ui->lineEdit_chan3,
                                      ui->lineEdit_chan4};
    for (int i = 0; i < 4; ++i)
        names[i]->setText(m_config.channelNames.value(i));

    // 9. The station core with the device link in its own thread; 8. colours
    // and channel fields.
    createStation();
    publishChannelNames();
    createStatusDisplay();
    if (m_config.ControlAvailable == 0)
        ui->pushButtonControl->setEnabled(false);

    // 10, 11. The connection windows.
    createConnectionWindows();
    createLinkStateDisplay();

    // 2, 5, 12 to 18. The families of windows over the station: the login
    // and developer mode (the service entries hidden until then), the
    // control window, the FLL state and serial number, the graphs and the
    // history, the test-master tool, the user guide.
    createWindowFamilies();

    // 19. The about dialog.
    createAboutDialog();

    // 20. Menus; 21. timers and logs.
    wireMenus();
    startJobs();

    // The folders in use, and what could not be prepared; then what the
    // configuration file held that could not be used as it was.
    for (const MessageLine &line : m_core->startupLines())
        on_debugInfo(line.text, line.colour);
    m_login->reportAccountWarnings();
}

MainWindow::~MainWindow()
{
    // The core may outlive the window: it no longer asks it for names.
    m_core->setChannelNames(nullptr);
    stopDeviceLink();
    writeConfigBack();
    // The windows go before the station they show.
    qDeleteAll(m_families);
    delete ui;
}

DeviceLink *MainWindow::deviceLink() const
{
    return &m_station->link();
}

QThread *MainWindow::deviceLinkThread() const
{
    return m_station->linkThread();
}

const DeviceState &MainWindow::deviceState() const
{
    return m_station->state();
}

bool MainWindow::developerMode() const
{
    return m_login->developerMode();
}

QString MainWindow::baseTitle() const
{
    return tr("RurodovTarvo") + QStringLiteral(" v.") + QStringLiteral(QUELMAR_VERSION_BASE)
        + QStringLiteral(QUELMAR_VERSION_BUILD);
}

bool MainWindow::englishChecked() const
{
    return ui->actionEnglish->isChecked();
}

void MainWindow::createStatusDisplay()
{
    StatusWidgets w;
    const QList<QLineEdit *> names = {ui->lineEdit_chan1, ui->lineEdit_chan2, ui->lineEdit_chan3, ui->lineEdit_chan4};
    const QList<QLineEdit *> stats = {ui->lineEdit_stat1, ui->lineEdit_stat2, ui->lineEdit_stat3, ui->lineEdit_stat4};
    const QList<QLabel *> faves = {ui->label_fave1, ui->label_fave2, ui->label_fave3, ui->label_fave4};
    const QList<QLabel *> avars = {ui->label_avar1, ui->label_avar2, ui->label_avar3, ui->label_avar4};
    for (int i = 0; i < 4; ++i) {
        w.name[i] = names[i];
        w.stat[i] = stats[i];
        w.fave[i] = faves[i];
        w.avar[i] = avars[i];
    }
    w.overall = ui->lineEdit_stat;
    w.offset = ui->label_offset;
    w.drift = ui->label_drift;
    w.mode = ui->label_mode;
    w.offset1PPS = ui->label_offset_1PPS;
    m_status = new StatusDisplay(w, m_station->state(), this);
    m_status->show();

    m_pane = new MessagePane(ui->plainTextEdit, ui->label_control, m_clock, this);
    MessageRouter &messages = m_station->messages();
    connect(&messages, &MessageRouter::line, m_pane, &MessagePane::showLine);
    connect(&messages, &MessageRouter::outcomeShown, m_pane, &MessagePane::followActivity);
    messages.setFilter([this](const LinkOutcome &outcome) { return droppedWhileTesting(outcome); });
}

void MainWindow::createStation()
{
    m_station = &m_core->station();
    m_core->setChannelNames([this] { return channelNames(); });
    DeviceLink *link = &m_station->link();
    connect(link, &DeviceLink::noConnection, this, &MainWindow::on_noConnection);
    connect(link, &DeviceLink::portEntryChanged, this, &MainWindow::on_setWinTitle);
    connect(link, &DeviceLink::connected, this, &MainWindow::on_connected);
    // The stop request must reach the link while its loop runs: a direct call
    // that only clears its atomic flag, never a queued call.
    connect(this, &MainWindow::stopProc, link, &DeviceLink::stop, Qt::DirectConnection);
    m_core->startLink();
}

void MainWindow::createConnectionWindows()
{
    m_connectDialog = new ConnectDialog(this);
    m_connectDialog->setAnalyseAtStart(m_config.AnalyseAtStart);
    DeviceLink *link = &m_station->link();
    connect(link, &DeviceLink::portsListed, m_connectDialog, &ConnectDialog::on_updPorts);
    // These only set the link's flags; they run in the GUI thread.
    connect(m_connectDialog, &ConnectDialog::reconnect, this, [link] { link->startPortScan(); });
    connect(m_connectDialog, &ConnectDialog::connectToSelPort, this, [link](int index) { link->selectPort(index); });
    connect(m_connectDialog, &ConnectDialog::stopConnecting, this, [this, link] {
        link->stopConnecting();
        pausedConnection();
    });

    m_autoConnectForm = new AutoConnectForm(this);
    m_autoConnectForm->setAnalyseAtStart(m_config.AnalyseAtStart);
    connect(m_autoConnectForm, &AutoConnectForm::autoStartKey, this, [this](int value) {
        m_connectDialog->setAnalyseAtStart(value);
        m_config.AnalyseAtStart = value;
    });
    connect(m_autoConnectForm, &AutoConnectForm::stopConnecting, this, [link] { link->stopConnecting(); });
    connect(link, &DeviceLink::scanProgress, m_autoConnectForm, &AutoConnectForm::upd_status);
    connect(link, &DeviceLink::connected, m_autoConnectForm, &QWidget::close);
    if (m_config.AnalyseAtStart == 1) {
        // Shown once the main window is on screen, so it can be centred over it.
        QTimer::singleShot(0, this, [this, link] {
            if (!link->isLinkUp())
                m_autoConnectForm->showCentredOver(this);
        });
    }
}

void MainWindow::createAboutDialog()
{
    // A child of the main window, so it opens centred on it.
    m_about = std::make_unique<aboutDialog>(this);
    m_about->setContactText(m_config.contactText);
    connect(&m_station->state(), &DeviceState::deviceInfoChanged, m_about.get(), [this] {
        const DeviceInfo &info = m_station->state().deviceInfo();
        m_about->setDeviceInfo(info.softwareVersNumber, info.softwareVersDate, info.serialNumber, info.comparatorVers,
                               info.outherComparatorVers, info.PLIS_CPUvers, info.OSFvers);
    });
    connect(ui->actionAbout, &QAction::triggered, m_about.get(), &aboutDialog::on_showDevInfo);
    connect(ui->actionAbout_program, &QAction::triggered, m_about.get(), &aboutDialog::on_showProgInfo);
    connect(this, &MainWindow::translate, m_about.get(), &aboutDialog::translate);
}

void MainWindow::wireMenus()
{
    connect(ui->actionConnect, &QAction::triggered, m_connectDialog, &ConnectDialog::myShow);
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionShowDebug, &QAction::toggled, this, &MainWindow::showDebugWindow);
    connect(this, &MainWindow::translate, m_connectDialog, &ConnectDialog::translate);
    connect(this, &MainWindow::translate, m_autoConnectForm, &AutoConnectForm::translate);
    createLanguageMenu();
    createServiceMenus();
    emit translate();
}

void MainWindow::createWindowFamilies()
{
    FamilyContext context;
    context.station = m_station;
    context.config = &m_config;
    context.clock = &m_clock;
    context.mainWindow = this;

    ServiceEntries service;
    service.developerMode = ui->actionDeveloper_mode;
    service.pid = ui->actionPID_factors;
    service.testMaster = ui->actionTestMaster;
    service.reset = ui->actionReset;
    service.serialNumber = ui->actionSet_serial_number;
    m_login = new LoginFamily(context, m_core->configFile().path(), service);
    m_login->setRussian(m_config.russian());
    connect(m_login, &LoginFamily::messageLine, this, &MainWindow::on_debugInfo);

    ControlEntries control;
    control.controlButton = ui->pushButtonControl;
    control.mode = ui->actionMode;
    control.synchronization = ui->actionSynchronization;
    control.offset = ui->actionOffset_Correction;
    control.pps = ui->action1PPS_Synchronization;
    control.freqDiff = ui->actionFrequency_Diff_Limit;
    control.dateTime = ui->actionDate_and_Time;
    control.smooth = ui->actionSmooth_Correction;
    control.journal = ui->actionJournal;
    control.pid = ui->actionPID_factors;
    m_control = new ControlFamily(context, control);
    connect(m_pane, &MessagePane::smartControlIsFinished, m_control, &ControlFamily::smoothCorrectionFinished);
    connect(m_login, &LoginFamily::developerModeChanged, m_control, &ControlFamily::setPidRowVisible);

    m_fll = new FllFamily(context, ui->actionParam, ui->actionSet_serial_number);
    m_graphs = new GraphFamily(context, ui->actionGraph);
    m_history = new HistoryFamily(context, AppPaths::dataDir(), ui->actionHistory);

    m_testMaster = new TestMasterFamily(context, ui->actionTestMaster);
    connect(m_testMaster, &TestMasterFamily::runningChanged, this, &MainWindow::testMasterStatChanged);
    connect(m_testMaster, &TestMasterFamily::messageLine, this, &MainWindow::on_debugInfo);
    createTestMasterBar();

    m_help = new HelpFamily(context);
    connect(m_help, &HelpFamily::messageLine, this, &MainWindow::on_debugInfo);
    connect(ui->actionStructure, &QAction::triggered, m_help, [this] { m_help->openGuide(!englishChecked()); });

    m_alarms = new AlarmFamily(context, ui->menuBar, ui->menuRurodoving, ui->actionHistory);

    m_families = {m_login, m_control, m_fll, m_graphs, m_history, m_testMaster, m_help, m_alarms};
    for (WindowFamily *family : qAsConst(m_families))
        connect(this, &MainWindow::translate, family, &WindowFamily::translate);
}

void MainWindow::startJobs()
{
    m_core->startJobs(m_alarms->desktopNotifier());
    retranslate();
}

// --- device link notifications ---

void MainWindow::on_connected()
{
    // A reconnection during a test-master run keeps the lock.
    ui->pushButtonControl->setEnabled(!m_testMaster->running());
}

void MainWindow::on_noConnection()
{
    showLinkTitle();
}

void MainWindow::pausedConnection()
{
    m_station->state().takeDisconnected();
    showLinkTitle();
}

void MainWindow::on_windowInfo(const QString &text, const QString &colour)
{
    m_station->messages().show(text, colour);
}

void MainWindow::on_debugInfo(const QString &text, const QString &colour)
{
    m_station->messages().say(text, colour);
}

void MainWindow::on_setWinTitle(const QString &device)
{
    m_titleDevice = device;
    showLinkTitle();
    if (!device.isEmpty())
        m_about->setDeviceName(titleDeviceName().simplified().section(QLatin1Char(' '), 1, 1));
}

// The model by its name in the interface language.
QString MainWindow::titleDeviceName() const
{
    return DeviceNames::localised(m_titleDevice);
}

// --- logs ---

void MainWindow::appendMessageLog(const QString &text)
{
    m_station->messages().log(text);
}

void MainWindow::writeCurrentInfo_file()
{
    m_station->writeParameters();
}

// --- window ---

void MainWindow::showDebugWindow(bool on)
{
    m_config.ShowDebug = on;
    ui->plainTextEdit->setVisible(on);
    fitHeight();
}

void MainWindow::fitHeight()
{
    const int extra = testMasterRowHeight();
    ui->plainTextEdit->move(ui->plainTextEdit->x(), 270 + extra);
    const int height = (m_config.ShowDebug ? 414 : 290) + extra;
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width(), height);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ui->plainTextEdit->resize(ui->plainTextEdit->width(), height() - 299 - testMasterRowHeight());
}

void MainWindow::closeWithoutQuestions()
{
    m_closingUnasked = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A test-master run never goes on behind a closed console: the operator
    // chooses first, unless the console is told to end.
    if (!m_closingUnasked && !m_testMaster->mayEndRun(this, tr("Closing the console stops it."))) {
        event->ignore();
        return;
    }
    emit stopProc();
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
    m_about->close();
    m_connectDialog->close();
    m_autoConnectForm->close();
    for (WindowFamily *family : qAsConst(m_families))
        family->close();
    m_core->noteClosed();
    event->accept();
}

void MainWindow::stopDeviceLink()
{
    m_core->stopLink();
}

void MainWindow::writeConfigBack()
{
    m_config.AnalyseAtStart = m_connectDialog->analyseAtStart();
    m_config.Language = ui->actionRussian->isChecked() ? QStringLiteral("RU") : QStringLiteral("EN");
    m_config.Main_Window_x = x();
    m_config.Main_Window_y = y();
    const QList<QLineEdit *> names = {ui->lineEdit_chan1, ui->lineEdit_chan2, ui->lineEdit_chan3,
                                      ui->lineEdit_chan4};
    for (int i = 0; i < 4; ++i)
        m_config.channelNames[i] = names[i]->text().simplified();
    for (const WindowFamily *family : qAsConst(m_families))
        family->store(m_config);
    m_core->writeConfigBack();
}
