#pragma once

// The control pages' message boxes, all titled "RurodovTarvo".

#include <QString>

class QWidget;

void showControlWarning(QWidget *parent, const QString &text);
