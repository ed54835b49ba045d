#include "appsetup.h"

#include "consolecore.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

void setUpApplication()
{
    ConsoleCore::setUpApplication();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pic/icon2016_Tarvo.ico")));
}
