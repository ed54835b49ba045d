#include "controlmessage.h"

#include <QCoreApplication>
#include <QMessageBox>

void showControlWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QCoreApplication::translate("Settings", "RurodovTarvo"), text, QMessageBox::Ok);
}

void showControlInformation(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QCoreApplication::translate("Settings", "RurodovTarvo"), text, QMessageBox::Ok);
}
