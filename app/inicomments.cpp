/*
 * Keeps the comment lines of an INI text across a rewrite that drops them. collect() records each
 * run of comment lines with the group header or key that follows it, and restore() puts each run
 * back before the matching line of the rewritten text. Both parse through linesOf() and
 * classify(), so line endings and names are read the same way on both sides.
 */
#include "inicomments.h"

#include <QList>

namespace {

struct Line {
    enum Kind { Blank, Comment, Group, Key };
    Kind kind;
    QByteArray name; // the group's name for Group, the key's for Key
};

Line classify(const QByteArray &raw)
{
    const QByteArray text = raw.trimmed();
    if (text.isEmpty())
        return {Line::Blank, {}};
    if (text.startsWith(';'))
        return {Line::Comment, {}};
    if (text.startsWith('[')) {
        const int close = text.indexOf(']');
        // For "[G]", close is 2 and mid(1, 1) gives G; without a closing bracket, the rest of the
        // line is taken.
        return {Line::Group, text.mid(1, close < 0 ? -1 : close - 1).trimmed()};
    }
    const int equals = text.indexOf('=');
    // A line with no equals sign is a key named by its whole trimmed text.
    return {Line::Key, (equals < 0 ? text : text.left(equals)).trimmed()};
}

// The lines as the settings reader sees them: LF, CR LF and a lone CR each
// end a line.
QList<QByteArray> linesOf(QByteArray text)
{
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    // Only one empty entry is removed, so "a\n\n" keeps a blank second line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final newline
    return lines;
}

} // namespace

IniComments IniComments::collect(const QByteArray &text)
{
    IniComments result;
    QByteArray group;
    QByteArray pending;
    for (const QByteArray &raw : linesOf(text)) {
        const Line line = classify(raw);
        switch (line.kind) {
        // Blank lines are neither kept in a run nor end it, so comments split by a blank line join
        // one block.
        case Line::Blank:
            break;
        case Line::Comment:
            pending += raw + '\n';
            break;
        case Line::Group:
            if (!pending.isEmpty())
                result.m_blocks.append({line.name, {}, false, pending});
            pending.clear();
            group = line.name;
            break;
        case Line::Key:
            if (!pending.isEmpty())
                result.m_blocks.append({group, line.name, false, pending});
            pending.clear();
            break;
        }
    }
    // Comments after the last key or group have nothing to attach to, so they are marked for the
    // end.
    if (!pending.isEmpty())
        result.m_blocks.append({group, {}, true, pending});
    return result;
}

QByteArray IniComments::restore(const QByteArray &rewritten) const
{
    // The rewritten lines without comments, each with the group it is in.
    QList<QByteArray> lines;
    QList<Line> kinds;
    QList<QByteArray> groups;
    QByteArray group;
    for (const QByteArray &raw : linesOf(rewritten)) {
        const Line line = classify(raw);
        // Comments already in the rewritten text are dropped, so restored blocks are not doubled.
        if (line.kind == Line::Comment)
            continue;
        if (line.kind == Line::Group)
            group = line.name;
        lines.append(raw);
        kinds.append(line);
        groups.append(group);
    }

    // Where each block goes: before line i (lines.size() for the end).
    QVector<QByteArray> before(lines.size() + 1);
    for (const Block &block : m_blocks) {
        int at = -1;
        if (!block.atEnd) {
            int lastOfGroup = -1;
            for (int i = 0; i < lines.size() && at < 0; ++i) {
                if (block.key.isEmpty()) {
                    if (kinds[i].kind == Line::Group && kinds[i].name == block.group)
                        at = i;
                } else if (groups[i] == block.group && kinds[i].kind != Line::Blank) {
                    if (kinds[i].kind == Line::Key && kinds[i].name == block.key)
                        at = i;
                    // lastOfGroup covers the header and every non-blank line of the group, so a
                    // missing key's block goes right after them.
                    lastOfGroup = i;
                }
            }
            // The key is gone: after the group's last line.
            if (at < 0 && lastOfGroup >= 0)
                at = lastOfGroup + 1;
        }
        if (at < 0)
            at = lines.size();
        // Blocks landing at the same place are joined in the order collect() found them.
        before[at] += block.lines;
    }

    QByteArray out;
    for (int i = 0; i <= lines.size(); ++i) {
        out += before[i];
        if (i < lines.size())
            out += lines[i] + '\n';
    }
    return out;
}
