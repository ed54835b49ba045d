#include "helpbrowser.h"

#include "helplinks.h"

#include <QHelpEngineCore>

helpBrowser::helpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setStyleSheet(QStringLiteral("font: 14px; "));
    setOpenLinks(false);
}

void helpBrowser::setHelpEngine(QHelpEngineCore *engine)
{
    m_engine = engine;
}

QVariant helpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() != QLatin1String("qthelp"))
        return QTextBrowser::loadResource(type, name);
    if (!m_engine)
        return QByteArray();
    for (const QString &spelling : HelpLinks::resourceSpellings(name.toString())) {
        const QByteArray data = m_engine->fileData(m_engine->findFile(QUrl(spelling)));
        if (!data.isEmpty())
            return data;
    }
    return QByteArray();
}
