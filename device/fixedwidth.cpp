#include "fixedwidth.h"

#include <QRegularExpression>

QByteArray padRight(const QByteArray &utf8, int width)
{
    if (utf8.size() >= width)
        return utf8;
    return utf8 + QByteArray(width - utf8.size(), ' ');
}

QByteArray padRightChars(const QString &text, int width)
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
        out += padRight(fields.value(next++).toUtf8(), m.captured(1).toInt());
        at = m.capturedEnd();
    }
    out += format.mid(at).toUtf8();
    return out;
}
