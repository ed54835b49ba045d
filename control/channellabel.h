#pragma once

// A channel's name on a label of the control window: the name the operator
// gave it ("Channel n" when none), cut with an ellipsis to what the label's
// width shows, and the whole name as the label's tooltip.

#include <QString>
#include <QStringList>

class QLabel;

// `format` places the name in the label's text ("%1:" adds a colon).
void showChannelName(QLabel *label, const QStringList &names, int index,
                     const QString &format = QStringLiteral("%1"));
