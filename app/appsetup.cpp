#include "appsetup.h"

#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTextCodec>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quelmar"));
    QApplication::setApplicationVersion(QStringLiteral(QUELMAR_VERSION_BASE) + QStringLiteral(QUELMAR_VERSION_BUILD));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf8"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pic/icon2016_Tarvo.ico")));
}
