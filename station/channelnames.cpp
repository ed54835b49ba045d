#include "channelnames.h"

ChannelNames::ChannelNames(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < Count; ++i)
        m_names << QString();
}

void ChannelNames::setNames(const QStringList &names)
{
    QStringList taken;
    for (int i = 0; i < Count; ++i)
        taken << names.value(i).trimmed();
    if (taken == m_names)
        return;
    m_names = taken;
    emit changed();
}

QStringList ChannelNames::shownNames() const
{
    QStringList shown;
    for (int i = 0; i < Count; ++i)
        shown << shownName(i);
    return shown;
}

QString ChannelNames::fullName(const QString &name, int index)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? tr("Channel %1").arg(index + 1) : trimmed;
}

QString ChannelNames::shownName(const QString &name, int index)
{
    const QString full = fullName(name, index);
    if (full.size() <= ShownLength)
        return full;
    // Not between the two halves of a surrogate pair.
    int cut = ShownLength - 1;
    if (full.at(cut - 1).isHighSurrogate())
        --cut;
    return full.left(cut).trimmed() + QChar(0x2026);
}
