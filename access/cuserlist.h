#pragma once

// The known accounts of the login: an ordered list of (level, name, password
// digest). Names are compared byte for byte as UTF-8, so letter case matters.
// The first definition of a name wins; later ones are dropped.

#include <QByteArray>
#include <QString>
#include <QVector>

struct UserEntry {
    int level = 0;
    QByteArray name;         // UTF-8
    QByteArray passwordMd5;  // 32 lowercase hex digits; empty: the account cannot log in
};

class CUserList
{
public:
    // Appends the account unless the name is already known. Returns true
    // when it was appended.
    bool addUser(const QString &name, const QString &passwordMd5, int level);

    // Reads the password file, one account per line:
    //     [level] name md5hex
    // Fields are separated by blanks; a level that is not a base-10 number
    // gives level 3, and so does a missing one. Lines with any other number
    // of fields are skipped. An empty path or an unreadable file adds nothing.
    void loadUsers(const QString &path);

    // One line of the password file. Returns false for a line to skip.
    static bool parseLine(const QByteArray &line, UserEntry *entry);

    // The first account whose name equals `name` and whose digest equals the
    // digest of `password`, or nullptr. An account without a digest never matches.
    const UserEntry *match(const QString &name, const QString &password) const;

    // The account with this exact name, or nullptr.
    UserEntry *find(const QString &name);

    const QVector<UserEntry> &entries() const { return m_entries; }

    // Lowercase hexadecimal MD5 of the UTF-8 bytes of `password`.
    static QByteArray passwordDigest(const QString &password);

    static constexpr int defaultLevel = 3;

private:
    QVector<UserEntry> m_entries;
};
