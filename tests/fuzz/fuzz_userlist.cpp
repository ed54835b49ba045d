// The password file: any text is read line by line, and the built-in
// accounts admin and sec, which come first, can never be redefined.
//
// Input: the password file.

#include "cuserlist.h"
#include "fuzzcheck.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CUserList users;
    users.addUser(QStringLiteral("admin"), QStringLiteral("0123456789abcdef0123456789abcdef"), 1);
    users.addUser(QStringLiteral("sec"), QStringLiteral("fedcba9876543210fedcba9876543210"), 255);

    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("passwords.ini"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    users.loadUsers(path);

    const QVector<UserEntry> &entries = users.entries();
    FUZZ_CHECK(entries.size() >= 2);
    FUZZ_CHECK(entries[0].name == "admin" && entries[0].level == 1
               && entries[0].passwordMd5 == "0123456789abcdef0123456789abcdef");
    FUZZ_CHECK(entries[1].name == "sec" && entries[1].level == 255
               && entries[1].passwordMd5 == "fedcba9876543210fedcba9876543210");
    for (int i = 2; i < entries.size(); ++i) {
        FUZZ_CHECK(entries[i].name != "admin" && entries[i].name != "sec");
        for (int j = 0; j < i; ++j)
            FUZZ_CHECK(entries[i].name != entries[j].name);
    }
    return 0;
}
