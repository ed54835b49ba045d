#pragma once

// Dates the operator reads are written in the interface language: its month
// names, whatever the system's locale. The language is the one of the
// installed catalogue, like every text of the console; numbers keep their
// own formats (a decimal point in every language, as the fields take them).

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>

class InterfaceLocale
{
    Q_DECLARE_TR_FUNCTIONS(InterfaceLocale)

public:
    // The locale of the interface language.
    static QLocale locale();
    // A day as "7 Mar 2024" / "7 мар. 2024".
    static QString date(const QDate &day);
};
