#include "stderrlines.h"

#include <cstdio>
#include <sys/stat.h>

namespace StderrLines {

Level levelOf(const QString &colour)
{
    return colour.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0 ? Level::Error : Level::Info;
}

QByteArray format(const QString &text, Level level, bool journal)
{
    QString flat = text;
    for (QChar &c : flat) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    QByteArray line;
    if (journal)
        line += level == Level::Error ? "<3>" : "<6>";
    line += level == Level::Error ? "error: " : "info: ";
    line += flat.trimmed().toUtf8();
    line += '\n';
    return line;
}

bool toJournal()
{
    // "device:inode" of the journal's stream, when the journal started us.
    const QByteArray stream = qgetenv("JOURNAL_STREAM");
    if (stream.isEmpty())
        return false;
    struct stat st = {};
    if (fstat(fileno(stderr), &st) != 0)
        return false;
    return stream == QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

void write(const QString &text, const QString &colour)
{
    static const bool journal = toJournal();
    const QByteArray line = format(text, levelOf(colour), journal);
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace StderrLines
