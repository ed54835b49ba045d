#pragma once

// The help window's page view: a text browser that reads the guide's pages,
// style sheet and images ("qthelp" addresses) out of the help engine, and
// anything else the usual way. It does not follow links itself: the help
// window decides what a clicked link shows.

#include <QTextBrowser>

class QHelpEngineCore;

class helpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit helpBrowser(QWidget *parent = nullptr);

    void setHelpEngine(QHelpEngineCore *engine);
    QHelpEngineCore *helpEngine() const { return m_engine; }

    // A "qthelp" resource from the engine; an image whose suffix is spelled
    // "png" where the help file holds "PNG" (or the other way round) is found
    // all the same. What the engine cannot supply is empty.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore *m_engine = nullptr;
};
