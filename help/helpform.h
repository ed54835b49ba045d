#pragma once

// "RurodovTarvo. User guide": the help window of one language. The contents
// tree of its help engine on the left with "<< Prev" and "Next >>" under it,
// a divider that can be dragged, and the page (helpBrowser) on the right. The
// main window owns two of them, opens the one of the checked language and
// keeps the navigation history they share.

#include <QModelIndex>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace Ui {
class HelpForm;
}
class QHelpContentWidget;
class QHelpEngine;
class helpBrowser;

class HelpForm : public QWidget
{
    Q_OBJECT

public:
    explicit HelpForm(QWidget *parent = nullptr);
    ~HelpForm() override;

    // The window's engine (created by the main window) and whether its set-up
    // succeeded; without an engine the window is not ready. The window keeps
    // the engine: it becomes the window's child, and the engine's contents
    // tree, once shown, lives in the window too.
    void setEngine(QHelpEngine *engine, bool ready);
    QHelpEngine *engine() const { return m_engine; }
    bool isReady() const { return m_engine && m_ready; }
    helpBrowser *browser() const;

    // Puts the engine's contents tree into the tree pane and has it load;
    // once it has loaded, the page named `fileName` (or the first entry when
    // there is no such page) is chosen as if the operator had clicked it.
    void loadContents(const QString &fileName = QString());
    // Shows a page; a page already on screen stays where it is scrolled,
    // unless the address names a place in it.
    void showPage(const QUrl &url);
    // The address of a contents entry (invalid when there is none).
    QUrl entryUrl(const QModelIndex &index) const;
    // Marks an entry as the current one in the contents tree.
    void selectEntry(const QModelIndex &index);
    // The file name of the page on screen ("graphs.html"), empty before one.
    QString currentPageName() const;
    // The contents entry whose page is `fileName`, or an invalid index.
    QModelIndex entryForPage(const QString &fileName) const;
    void setHistoryButtons(bool back, bool forward);

signals:
    void ShowPrev();
    void ShowNext();
    void urlAsked(QUrl url);
    void helpIndexClick(QModelIndex index);

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    // A link clicked in the page: resolved through the engine, then shown and
    // recorded through its contents entry.
    void urlAskedByUser(const QUrl &url);
    void translate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QHelpContentWidget *contents() const;
    void chooseStartPage();
    void arrange();

    Ui::HelpForm *ui;
    QHelpEngine *m_engine = nullptr;
    bool m_ready = false;
    QString m_startPage;     // the page to choose once the contents have loaded
    bool m_startPending = false;
    int m_dividerX;
    bool m_dragging = false;
    int m_grabOffset = 0;    // where on the divider the drag took hold
};
