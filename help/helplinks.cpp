#include "helplinks.h"

namespace HelpLinks {

QString normalisedPath(const QString &text)
{
    QString path = text;
    // A backslash in an address reaches here as it is, or encoded by the URL.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path.replace(QLatin1String("%5C"), QLatin1String("/"), Qt::CaseInsensitive);
    // The library removes the ".." segments of a path; a relative path keeps
    // what it cannot climb above.
    return QUrl(path).adjusted(QUrl::NormalizePathSegments).toString();
}

QUrl normalisedUrl(const QUrl &url)
{
    return QUrl(normalisedPath(url.toString()));
}

QStringList resourceSpellings(const QString &text)
{
    QStringList spellings = {text};
    if (text.contains(QLatin1String("png")))
        spellings.append(QString(text).replace(QLatin1String("png"), QLatin1String("PNG")));
    if (text.contains(QLatin1String("PNG")))
        spellings.append(QString(text).replace(QLatin1String("PNG"), QLatin1String("png")));
    return spellings;
}

} // namespace HelpLinks
