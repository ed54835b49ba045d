#include "devicenames.h"

#include <QRegularExpression>

QString DeviceNames::tarvo()
{
    return tr("Korvel-Tarvo");
}

QString DeviceNames::tarvoM()
{
    return tr("Korvel-TarvoM");
}

QString DeviceNames::localised(const QString &text)
{
    // Either language's prefix, then the model; "TarvoM" before "Tarvo".
    static const QRegularExpression model(QStringLiteral("(?:Ч7|Korvel)-Tarvo(M?)"));
    QString shown;
    int from = 0;
    QRegularExpressionMatchIterator it = model.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        shown += text.midRef(from, match.capturedStart() - from);
        shown += match.capturedLength(1) > 0 ? tarvoM() : tarvo();
        from = match.capturedEnd();
    }
    shown += text.midRef(from);
    return shown;
}
