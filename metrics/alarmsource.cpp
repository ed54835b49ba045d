/*
 * Installs the two reader functions and emits changed so listeners re-read.
 */
#include "alarmsource.h"

void AlarmSource::followReaders(std::function<QList<AlarmEntry>()> active, std::function<QStringList()> ruleIds)
{
    m_active = std::move(active);
    m_ruleIds = std::move(ruleIds);
    emit changed();
}
