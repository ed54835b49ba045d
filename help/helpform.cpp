#include "helpform.h"
#include "ui_helpform.h"

#include "helpfiles.h"
#include "helplayout.h"
#include "helplinks.h"

#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpFilterEngine>
#include <QMouseEvent>

HelpForm::HelpForm(QWidget *parent)
    : QWidget(parent), ui(new Ui::HelpForm), m_dividerX(HelpLayout::kDefaultTreeWidth + HelpLayout::kMargin)
{
    ui->setupUi(this);
    ui->line->installEventFilter(this);
    connect(ui->browser, &QTextBrowser::anchorClicked, this, &HelpForm::urlAskedByUser);
    arrange();
}

HelpForm::~HelpForm()
{
    if (m_engine)
        HelpFiles::finishReading(m_engine);
    delete ui;
}

helpBrowser *HelpForm::browser() const
{
    return ui->browser;
}

void HelpForm::setEngine(QHelpEngine *engine, bool ready)
{
    m_engine = engine;
    m_ready = ready;
    ui->browser->setHelpEngine(engine);
    if (engine) {
        engine->setParent(this);
        connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this, &HelpForm::chooseStartPage);
    }
}

QHelpContentWidget *HelpForm::contents() const
{
    return m_engine ? m_engine->contentWidget() : nullptr;
}

void HelpForm::loadContents(const QString &fileName)
{
    if (!m_engine)
        return;
    QHelpContentWidget *tree = contents();
    if (tree->parentWidget() != ui->treePane)
        ui->treeLayout->addWidget(tree);
    m_startPage = fileName;
    m_startPending = true;
    // The model is filled in the library's own thread and announces the end.
    m_engine->contentModel()->createContents(m_engine->filterEngine()->activeFilter());
}

void HelpForm::chooseStartPage()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    // The whole guide at a glance: some thirty entries.
    contents()->expandAll();
    QModelIndex entry = entryForPage(m_startPage);
    if (!entry.isValid())
        entry = m_engine->contentModel()->index(0, 0);
    if (!entry.isValid())
        return;
    selectEntry(entry);
    emit helpIndexClick(entry);
}

void HelpForm::showPage(const QUrl &url)
{
    const QUrl page = url.adjusted(QUrl::RemoveFragment);
    if (url.fragment().isEmpty() && ui->browser->source().adjusted(QUrl::RemoveFragment) == page)
        return;
    ui->browser->setSource(url);
}

QUrl HelpForm::entryUrl(const QModelIndex &index) const
{
    QHelpContentItem *item = m_engine ? m_engine->contentModel()->contentItemAt(index) : nullptr;
    return item ? item->url() : QUrl();
}

void HelpForm::selectEntry(const QModelIndex &index)
{
    if (QHelpContentWidget *tree = contents())
        tree->setCurrentIndex(index);
}

QString HelpForm::currentPageName() const
{
    return ui->browser->source().fileName();
}

QModelIndex HelpForm::entryForPage(const QString &fileName) const
{
    if (!m_engine || fileName.isEmpty())
        return QModelIndex();
    const QHelpContentModel *model = m_engine->contentModel();
    // Breadth first: a page's own entry comes before the entries inside it.
    QList<QModelIndex> level = {QModelIndex()};
    while (!level.isEmpty()) {
        QList<QModelIndex> next;
        for (const QModelIndex &parent : level) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex index = model->index(row, 0, parent);
                if (entryUrl(index).fileName() == fileName)
                    return index;
                next.append(index);
            }
        }
        level = next;
    }
    return QModelIndex();
}

void HelpForm::setHistoryButtons(bool back, bool forward)
{
    ui->pushButton->setEnabled(back);
    ui->pushButton_2->setEnabled(forward);
}

void HelpForm::on_pushButton_clicked()
{
    emit ShowPrev();
}

void HelpForm::on_pushButton_2_clicked()
{
    emit ShowNext();
}

void HelpForm::urlAskedByUser(const QUrl &url)
{
    // The guide links only to its own pages.
    if (!m_engine || url.scheme() != QLatin1String("qthelp"))
        return;
    // A link written with backslashes or ".." segments reads like any other.
    const QUrl link = HelpLinks::normalisedUrl(url);
    const QUrl resolved = HelpLinks::normalisedUrl(m_engine->findFile(link));
    if (!resolved.isValid() || resolved.isEmpty())
        return;
    QHelpContentWidget *tree = contents();
    QModelIndex entry = tree->indexOf(link);
    if (!entry.isValid())
        entry = tree->indexOf(resolved);
    emit urlAsked(link);
    // A page without an entry of its own is shown and not recorded: the
    // entry still selected in the tree belongs to another page.
    if (!entry.isValid())
        return;
    tree->setCurrentIndex(entry);
    emit helpIndexClick(entry);
}

void HelpForm::translate()
{
    ui->retranslateUi(this);
}

bool HelpForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->line)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragging = true;
        m_grabOffset = static_cast<QMouseEvent *>(event)->pos().x();
        break;
    case QEvent::MouseMove:
        if (m_dragging) {
            const int x = ui->line->mapToParent(static_cast<QMouseEvent *>(event)->pos()).x() - m_grabOffset;
            m_dividerX = HelpLayout::clampDivider(x, width());
            arrange();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        if (!ui->line->underMouse())
            unsetCursor();
        break;
    case QEvent::Enter:
        setCursor(Qt::SplitHCursor);
        break;
    case QEvent::Leave:
        if (!m_dragging)
            unsetCursor();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void HelpForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void HelpForm::arrange()
{
    const HelpLayout l = HelpLayout::arrange(size(), m_dividerX, ui->pushButton->sizeHint().height());
    m_dividerX = l.divider.x();
    ui->treePane->setGeometry(l.tree);
    ui->line->setGeometry(l.divider);
    ui->contentPane->setGeometry(l.page);
    ui->pushButton->setGeometry(l.prevButton);
    ui->pushButton_2->setGeometry(l.nextButton);
}
