#pragma once

// The comment lines of an INI file, carried over a rewrite that drops them
// (QSettings writes only groups and keys). Each block of comment lines is
// tied to the line that follows it in the file as the operator wrote it: a
// group header or a key of a group. Put back into the rewritten text, a block
// goes before that line again; when the key is gone, at the end of its group;
// when the group is gone, or the block closed the file, at the end.
//
// Comment lines start with ';' (after spaces), as the settings reader
// understands them; a '#' line is no comment to it but a line it cannot read,
// and is left out like any other. The text is handled as bytes, whatever the
// file's codec.

#include <QByteArray>
#include <QVector>

class IniComments
{
public:
    // The comment blocks of `text`.
    static IniComments collect(const QByteArray &text);

    bool isEmpty() const { return m_blocks.isEmpty(); }
    // `rewritten` with its own comment lines dropped and these put back.
    QByteArray restore(const QByteArray &rewritten) const;

private:
    struct Block {
        QByteArray group;   // the group the anchor is in ("" before any group)
        QByteArray key;     // the key that follows; empty: the group's header
        bool atEnd = false; // nothing follows: the end of the file
        QByteArray lines;   // the comment lines, each with its newline
    };
    QVector<Block> m_blocks;
};
