#pragma once

// Prepares the console's folders at start-up and names them for the message
// pane. On the first start of an installed console the installed default
// configuration is copied into the user's configuration folder; the log
// folder is created. A failure is kept with the system's reason and reported
// with the folders once the message pane exists, in the language then chosen.

#include <QCoreApplication>
#include <QString>
#include <QVector>

class StartupFolders
{
    Q_DECLARE_TR_FUNCTIONS(StartupFolders)

public:
    struct Line {
        QString text;
        QString colour;
    };

    // Before the configuration is read: an installed console without a
    // configuration of its own gets a copy of the installed default one.
    void copyDefaultConfig();
    // The message log's folder.
    void createLogFolder();

    // The folders in use, what was copied, and one red line per failure.
    QVector<Line> messageLines() const;

private:
    struct Event {
        enum Kind { Copied, CopyFailed, CreateFailed } kind;
        QString path;
        QString source;
        QString reason;
    };
    bool makeFolder(const QString &path);

    QVector<Event> m_events;
};
