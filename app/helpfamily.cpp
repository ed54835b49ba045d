#include "helpfamily.h"

#include "apppaths.h"
#include "helpfiles.h"
#include "helpform.h"
#include "linkmessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpFilterEngine>
#include <QMessageBox>
#include <QTimer>

HelpFamily::HelpFamily(const FamilyContext &context) : WindowFamily(context)
{
    // Windows of their own (no parent), created hidden; each owns its engine
    // (and the engine's contents tree once shown), so they go together.
    m_russian.reset(new HelpForm);
    m_english.reset(new HelpForm);
    for (HelpForm *window : {m_russian.get(), m_english.get()}) {
        connect(window, &HelpForm::ShowPrev, this, [this] { showHistoryEntry(m_history.back()); });
        connect(window, &HelpForm::ShowNext, this, [this] { showHistoryEntry(m_history.forward()); });
        window->setHistoryButtons(false, false);
    }

    // Without the help folder both windows stay not ready: "User guide" says so.
    const QString doc = AppPaths::docDir();
    if (!QFileInfo(doc).isDir())
        return;
    const bool readOnly = AppPaths::docReadOnly();
    for (const bool russian : {true, false}) {
        const QString collection = HelpFiles::collectionPath(doc, russian);
        if (!QFileInfo::exists(collection)) {
            const QString file = QDir::toNativeSeparators(collection);
            showBox(readOnly ? tr("The help file %1 is missing from the installed help folder: the user guide "
                                  "in this language is unavailable.")
                                   .arg(file)
                             : tr(" Отсутствует файл справки %1,\nфайл будет создан автоматически,\nчасть "
                                  "справочной информации может быть недоступна")
                                   .arg(file),
                    true);
        }
        QHelpEngine *engine = HelpFiles::createEngine(collection, readOnly, window(russian));
        window(russian)->setEngine(engine, engine->setupData());
    }
}

HelpFamily::~HelpFamily() = default;

void HelpFamily::showBox(const QString &text, bool atStartUp)
{
    // Told without holding anything up: the box waits for the operator while
    // the console goes on; at start-up it comes once the window is there.
    auto *box = new QMessageBox(QMessageBox::Critical, tr("RurodovTarvo"), text, QMessageBox::Ok, mainWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (atStartUp)
        QTimer::singleShot(0, box, [box] { box->open(); });
    else
        box->open();
}

HelpForm *HelpFamily::window(bool russian) const
{
    return russian ? m_russian.get() : m_english.get();
}

HelpForm *HelpFamily::windowOf(const QModelIndex &index) const
{
    for (HelpForm *window : {m_russian.get(), m_english.get()}) {
        if (window->engine() && index.model() == window->engine()->contentModel())
            return window;
    }
    return nullptr;
}

void HelpFamily::openGuide(bool russian)
{
    open(russian, QString(), QRect());
}

void HelpFamily::open(bool russian, const QString &page, const QRect &geometry)
{
    HelpForm *window = this->window(russian);
    if (!window->isReady()) {
        showBox(tr(" Справочная информация недоступна! \n Нет доступа к папке %1")
                    .arg(QDir::toNativeSeparators(AppPaths::docDir())),
                false);
        return;
    }
    QHelpEngine *engine = window->engine();
    engine->filterEngine()->setActiveFilter(QString());
    if (engine->registeredDocumentations().isEmpty()) {
        const QString compressed = HelpFiles::compressedPath(AppPaths::docDir(), russian);
        if (!engine->registerDocumentation(compressed))
            emit messageLine(tr("The user guide %1 could not be registered: %2")
                                 .arg(QDir::toNativeSeparators(compressed), engine->error()),
                             MessageColour::Red);
    }
    for (const QString &name : engine->registeredDocumentations()) {
        const QString file = engine->documentationFileName(name);
        if (!QFileInfo::exists(file))
            emit messageLine(tr("The help file %1 is missing: the user guide cannot show its pages.")
                                 .arg(QDir::toNativeSeparators(file)),
                             MessageColour::Red);
    }

    window->loadContents(page);
    follow(window);
    m_history.clear();
    updateButtons();
    if (!geometry.isNull())
        window->setGeometry(geometry);
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void HelpFamily::follow(HelpForm *window)
{
    // The contents tree exists once the window has loaded it; its links and
    // clicks, and the window's own, show pages in that window.
    QHelpContentWidget *contents = window->engine()->contentWidget();
    const auto showPage = [window](const QUrl &url) { window->showPage(url); };
    const auto choose = [this, window](const QModelIndex &index) { chooseEntry(window, index); };
    // Connected once per window, however often it is opened.
    if (window->property("quelmarFollowed").toBool())
        return;
    window->setProperty("quelmarFollowed", true);
    connect(contents, &QHelpContentWidget::linkActivated, window, showPage);
    connect(window, &HelpForm::urlAsked, window, showPage);
    connect(contents, &QAbstractItemView::clicked, this, choose);
    connect(window, &HelpForm::helpIndexClick, this, choose);
}

void HelpFamily::reopenIn(bool russian)
{
    HelpForm *shown = window(!russian);
    if (!shown->isVisible())
        shown = window(russian);
    if (!shown->isVisible())
        return;
    // The guide in the new language, at the same page and in the same place.
    const QRect geometry = shown->geometry();
    const QString page = shown->currentPageName();
    shown->hide();
    open(russian, page, geometry);
}

void HelpFamily::chooseEntry(HelpForm *window, const QModelIndex &index)
{
    const QUrl url = window->entryUrl(index);
    if (url.isValid())
        window->showPage(url);
    m_history.choose(index);
    updateButtons();
}

void HelpFamily::showHistoryEntry(const QModelIndex &index)
{
    HelpForm *window = windowOf(index);
    if (!window)
        return;
    window->selectEntry(index);
    // The entry at the new position: shown, and nothing is appended.
    chooseEntry(window, index);
}

void HelpFamily::updateButtons()
{
    for (HelpForm *window : {m_russian.get(), m_english.get()})
        window->setHistoryButtons(m_history.canGoBack(), m_history.canGoForward());
}

void HelpFamily::close()
{
    m_russian->close();
    m_english->close();
}

void HelpFamily::translate()
{
    m_russian->translate();
    m_english->translate();
}
