#pragma once

// The console's compiled Russian catalogue (":/Quelmar_ru", linked into the
// test from quelmar_resources), installed for the life of the object.

#include <QCoreApplication>
#include <QTranslator>

class RussianCatalogue
{
public:
    RussianCatalogue()
    {
        m_loaded = m_translator.load(QStringLiteral(":/Quelmar_ru"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~RussianCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    RussianCatalogue(const RussianCatalogue &) = delete;
    RussianCatalogue &operator=(const RussianCatalogue &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
