// The main window's language switch: the Russian and English catalogues, the
// login dialog's language, and the texts that are not in the form (title, mode,
// overall status, control activity) rebuilt in the new language.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "helpfamily.h"
#include "loginfamily.h"
#include "devicestate.h"
#include "messagepane.h"
#include "station.h"
#include "statusdisplay.h"

#include <QActionGroup>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

enum ControlActivity { NoActivity = 0, SmoothActivity = 1, PhaseActivity = 2 };

// What label_control tells, read in the current language.
int controlActivityShown(const QString &text)
{
    if (text.isEmpty())
        return NoActivity;
    if (text.contains(QLatin1String("Smooth")) || text == MessagePane::tr("Smooth Correction is in progress..."))
        return SmoothActivity;
    if (text.contains(QLatin1String("Phase Offset Correction"))
        || text == MessagePane::tr("Phase Offset Correction is in progress..."))
        return PhaseActivity;
    return NoActivity;
}

} // namespace

void MainWindow::createLanguageMenu()
{
    // One of the two is always checked: choosing the checked one again
    // re-applies its language.
    auto *languages = new QActionGroup(this);
    languages->addAction(ui->actionRussian);
    languages->addAction(ui->actionEnglish);
    connect(ui->actionRussian, &QAction::triggered, this, &MainWindow::translateThis);
    connect(ui->actionEnglish, &QAction::triggered, this, &MainWindow::translateThis);
}

void MainWindow::loadTranslation(bool russian)
{
    QCoreApplication::removeTranslator(m_translator);
    if (m_translator->load(russian ? QStringLiteral(":/Quelmar_ru") : QStringLiteral(":/Quelmar_en")))
        QCoreApplication::installTranslator(m_translator);

    // The library's own texts (standard buttons, file and print dialogs)
    // come from its catalogue, when the system has it; English needs none.
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(this);
    QCoreApplication::removeTranslator(m_qtTranslator);
    if (russian
        && m_qtTranslator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qtTranslator);
}

void MainWindow::translateThis(bool checked)
{
    if (!checked)
        return;
    applyLanguage(sender() == ui->actionRussian);
}

void MainWindow::applyLanguage(bool russian)
{
    const int activity = controlActivityShown(ui->label_control->text());
    loadTranslation(russian);
    m_login->setRussian(russian);
    retranslateWith(activity);
    (russian ? ui->actionRussian : ui->actionEnglish)->setChecked(true);
    (russian ? ui->actionEnglish : ui->actionRussian)->setChecked(false);
    m_station->setEnglish(!russian);
    m_help->reopenIn(russian);
}

void MainWindow::retranslate()
{
    retranslateWith(controlActivityShown(ui->label_control->text()));
}

void MainWindow::retranslateWith(int controlActivity)
{
    // The form's texts go back to their sources; these eighteen show device
    // values and channel names and are put back.
    const QList<QWidget *> kept = {ui->label_offset,  ui->label_drift,   ui->lineEdit_chan1, ui->lineEdit_chan2,
                                   ui->lineEdit_chan3, ui->lineEdit_chan4, ui->lineEdit_stat1, ui->lineEdit_stat2,
                                   ui->lineEdit_stat3, ui->lineEdit_stat4, ui->label_fave1,    ui->label_fave2,
                                   ui->label_fave3,    ui->label_fave4,    ui->label_avar1,    ui->label_avar2,
                                   ui->label_avar3,    ui->label_avar4};
    QStringList texts;
    for (QWidget *widget : kept)
        texts.append(widget->property("text").toString());

    ui->retranslateUi(this);
    emit translate();
    rebuildTitle();

    for (int i = 0; i < kept.size(); ++i)
        kept[i]->setProperty("text", texts[i]);

    // The status texts from the device state, in the new language.
    m_status->show();

    if (controlActivity == SmoothActivity)
        ui->label_control->setText(MessagePane::tr("Smooth Correction is in progress..."));
    else if (controlActivity == PhaseActivity)
        ui->label_control->setText(MessagePane::tr("Phase Offset Correction is in progress..."));
    else
        ui->label_control->clear();
}

void MainWindow::rebuildTitle()
{
    // The title names the port entry the device link last announced while
    // the link is up, the search while one goes on, in the new language;
    // otherwise it is the program's name and version.
    on_setWinTitle(m_titleDevice);
}
