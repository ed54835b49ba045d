#include "cuserlist.h"

#include <QCryptographicHash>
#include <QFile>

bool CUserList::addUser(const QString &name, const QString &passwordMd5, int level)
{
    if (find(name))
        return false;
    m_entries.append(UserEntry{level, name.toUtf8(), passwordMd5.toUtf8()});
    return true;
}

void CUserList::loadUsers(const QString &path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        UserEntry entry;
        if (parseLine(file.readLine(), &entry))
            addUser(QString::fromUtf8(entry.name), QString::fromUtf8(entry.passwordMd5), entry.level);
    }
}

bool CUserList::parseLine(const QByteArray &line, UserEntry *entry)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    switch (fields.size()) {
    case 2:
        *entry = UserEntry{defaultLevel, fields.at(0), fields.at(1)};
        return true;
    case 3: {
        bool ok = false;
        const int level = fields.at(0).toInt(&ok, 10);
        *entry = UserEntry{ok ? level : defaultLevel, fields.at(1), fields.at(2)};
        return true;
    }
    default:
        return false;
    }
}

const UserEntry *CUserList::match(const QString &name, const QString &password) const
{
    const QByteArray wantedName = name.toUtf8();
    const QByteArray digest = passwordDigest(password);
    for (const UserEntry &entry : m_entries) {
        if (entry.name == wantedName && !entry.passwordMd5.isEmpty() && entry.passwordMd5 == digest)
            return &entry;
    }
    return nullptr;
}

UserEntry *CUserList::find(const QString &name)
{
    const QByteArray wanted = name.toUtf8();
    for (UserEntry &entry : m_entries) {
        if (entry.name == wanted)
            return &entry;
    }
    return nullptr;
}

QByteArray CUserList::passwordDigest(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex();
}
