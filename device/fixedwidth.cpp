#include "fixedwidth.h"

#include <QCoreApplication>
#include <QRegularExpression>

QByteArray padRight(const QByteArray &utf8, int width)
{
    if (utf8.size() >= width)
        return utf8;
    return utf8 + QByteArray(width - utf8.size(), ' ');
}

QByteArray padText(const QString &text, int width)
{
    const QByteArray utf8 = text.toUtf8();
    return padRight(utf8, width + utf8.size() - text.size());
}

QByteArray formatFields(const QString &format, const QStringList &fields)
{
    static const QRegularExpression field(QStringLiteral("%-(\\d+)s"));
    QByteArray out;
    int at = 0;
    int next = 0;
    auto it = field.globalMatch(format);
    while (it.hasNext()) {
        const auto m = it.next();
        out += format.mid(at, m.capturedStart() - at).toUtf8();
        out += padText(fields.value(next++), m.captured(1).toInt());
        at = m.capturedEnd();
    }
    out += format.mid(at).toUtf8();
    return out;
}

QStringList translatedTitles(const char *context, std::initializer_list<const char *> titles)
{
    QStringList translated;
    for (const char *title : titles)
        translated.append(QCoreApplication::translate(context, title));
    return translated;
}
