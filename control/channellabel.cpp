#include "channellabel.h"

#include "channelnames.h"

#include <QLabel>

void showChannelName(QLabel *label, const QStringList &names, int index, const QString &format)
{
    const QString full = ChannelNames::fullName(names.value(index), index);
    QString shown = format.arg(ChannelNames::shownName(names.value(index), index));
    // A label placed by hand does not grow: the name gives way.
    if (!label->parentWidget() || !label->parentWidget()->layout()) {
        const int room = label->width() - 2 * label->margin();
        if (label->fontMetrics().horizontalAdvance(shown) > room) {
            const QString suffix = format.arg(QString());
            const QString name = label->fontMetrics().elidedText(
                full, Qt::ElideRight, room - label->fontMetrics().horizontalAdvance(suffix));
            shown = format.arg(name);
        }
    }
    label->setText(shown);
    label->setToolTip(full);
}
