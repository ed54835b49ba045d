#pragma once

// The control pages' message boxes, all titled "RurodovTarvo".

#include <QString>

class QWidget;

void showControlWarning(QWidget *parent, const QString &text);
// An answer that is no warning ("nothing needed sending").
void showControlInformation(QWidget *parent, const QString &text);
