#pragma once

// The user guide: the Russian and the English help window with their help
// engines, the pages and contents entries they show, and the navigation
// history both share. "User guide" opens the window of the interface
// language; a language switch reopens an open guide in the new language at
// the same page and place.

#include "helphistory.h"
#include "windowfamily.h"

#include <QModelIndex>
#include <QRect>
#include <QUrl>
#include <memory>

class HelpForm;

class HelpFamily : public WindowFamily
{
    Q_OBJECT

public:
    explicit HelpFamily(const FamilyContext &context);
    ~HelpFamily() override;

    HelpForm *window(bool russian) const;

    void close() override;

public slots:
    void translate() override;
    // "User guide": the first entry, in the language given.
    void openGuide(bool russian);
    // After a language switch: an open guide is opened again in the new
    // language, at the same page and place.
    void reopenIn(bool russian);

signals:
    // A line for the pane and the message log.
    void messageLine(const QString &text, const QString &colour);

private:
    void showBox(const QString &text, bool atStartUp);
    HelpForm *windowOf(const QModelIndex &index) const;
    // Opens the window of a language, at a page (its file name; the first
    // entry when empty) and with a geometry (kept when null).
    void open(bool russian, const QString &page, const QRect &geometry);
    void follow(HelpForm *window);
    void chooseEntry(HelpForm *window, const QModelIndex &index);
    void showHistoryEntry(const QModelIndex &index);
    void updateButtons();

    std::unique_ptr<HelpForm> m_russian;
    std::unique_ptr<HelpForm> m_english;
    HelpHistory m_history;
};
