#include "interfacelocale.h"

QLocale InterfaceLocale::locale()
{
    //: The locale name of the language of this catalogue (ru_RU for Russian):
    //: the month names of the dates shown.
    return QLocale(tr("en_GB"));
}

QString InterfaceLocale::date(const QDate &day)
{
    return locale().toString(day, QStringLiteral("d MMM yyyy"));
}
