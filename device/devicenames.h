#pragma once

// The device's model names as the operator reads them. The device names
// itself in its identification text by its Russian name ("Ч7-Tarvo #123 45");
// the console shows each model by one name per interface language (the
// English "Korvel-Tarvo" and "Korvel-TarvoM", their Russian counterparts
// from the catalogue), in the title, the message lines, the connection
// windows and the about window alike.

#include <QCoreApplication>
#include <QString>

class DeviceNames
{
    Q_DECLARE_TR_FUNCTIONS(DeviceNames)

public:
    // The model names in the interface language.
    static QString tarvo();
    static QString tarvoM();
    // `text` with every model name in it, in either language, replaced by
    // the name in the interface language; the rest stays as it is.
    static QString localised(const QString &text);
};
