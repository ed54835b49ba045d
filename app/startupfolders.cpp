#include "startupfolders.h"
#include "apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

} // namespace

bool StartupFolders::makeFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(fsPath(path), error);
    if (!error)
        return true;
    m_events.append({Event::CreateFailed, path, QString(), QString::fromLocal8Bit(error.message().c_str())});
    return false;
}

void StartupFolders::copyDefaultConfig()
{
    if (AppPaths::layout() != AppPaths::Layout::PerUser || QFileInfo::exists(AppPaths::configFile()))
        return;
    if (!makeFolder(AppPaths::configDir()))
        return;
    const QString source = AppPaths::defaultConfigFile();
    const QString target = AppPaths::configFile();
    std::error_code error;
    std::filesystem::copy_file(fsPath(source), fsPath(target), error);
    // The copy is the user's own file: it is written back at exit.
    if (!error)
        std::filesystem::permissions(fsPath(target), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, error);
    m_events.append({error ? Event::CopyFailed : Event::Copied, target, source,
                     QString::fromLocal8Bit(error.message().c_str())});
}

void StartupFolders::createLogFolder()
{
    makeFolder(AppPaths::logDir());
}

QVector<StartupFolders::Line> StartupFolders::messageLines() const
{
    QVector<Line> lines;
    lines.append({tr("Folders in use: configuration %1, logs %2, data %3.")
                      .arg(shown(AppPaths::configDir()), shown(AppPaths::logDir()), shown(AppPaths::dataDir())),
                  QStringLiteral("black")});
    for (const Event &e : m_events) {
        switch (e.kind) {
        case Event::Copied:
            lines.append({tr("Default configuration %1 copied to %2.").arg(shown(e.source), shown(e.path)),
                          QStringLiteral("black")});
            break;
        case Event::CopyFailed:
            lines.append({tr("Cannot copy the default configuration %1 to %2: %3")
                              .arg(shown(e.source), shown(e.path), e.reason),
                          QStringLiteral("red")});
            break;
        case Event::CreateFailed:
            lines.append({tr("Cannot create the folder %1: %2").arg(shown(e.path), e.reason), QStringLiteral("red")});
            break;
        }
    }
    return lines;
}
