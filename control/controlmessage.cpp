#include "controlmessage.h"

#include <QCoreApplication>
#include <QMessageBox>

void showControlWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QCoreApplication::translate("Settings", "RurodovTarvo"), text, QMessageBox::Ok);
}
