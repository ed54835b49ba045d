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
    return tr("Repeat in %1 seconds").arg(secondsLeft);
}

bool CLockoutMessageBox::event(QEvent *event)
{
    // A message box fits itself to its text whenever it is shown or laid
    // out again; this one keeps its size.
    const bool handled = QMessageBox::event(event);
    if (minimumSize() != boxSize || maximumSize() != boxSize)
        setFixedSize(boxSize);
    return handled;
}
