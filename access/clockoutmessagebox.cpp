#include "clockoutmessagebox.h"

#include <QPushButton>

namespace {
const QSize boxSize(300, 155);
}

CLockoutMessageBox::CLockoutMessageBox(int secondsLeft)
    : QMessageBox(nullptr)
{
    setIcon(QMessageBox::Warning);
    setWindowTitle(tr("Authentication"));
    setText(messageText(secondsLeft));
    addButton(QMessageBox::Ok)->setText(tr("OK"));
    setFixedSize(boxSize);
}

QString CLockoutMessageBox::messageText(int secondsLeft)
{
    return tr("Repeat in") + QLatin1Char(' ') + QString::number(secondsLeft) + QLatin1Char(' ') + tr("seconds");
}

void CLockoutMessageBox::showEvent(QShowEvent *event)
{
    // QMessageBox sizes itself to its text when shown; keep ours.
    QMessageBox::showEvent(event);
    setFixedSize(boxSize);
}

void CLockoutMessageBox::changeEvent(QEvent *event)
{
    // A font or style change resizes a message box as well.
    QMessageBox::changeEvent(event);
    setFixedSize(boxSize);
}
