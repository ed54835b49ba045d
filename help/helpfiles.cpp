#include "helpfiles.h"

#include <QDeadlineTimer>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QThread>

namespace {

QString baseName(bool russian)
{
    return russian ? QStringLiteral("/Quelmar_Help") : QStringLiteral("/Quelmar_Help_en");
}

} // namespace

namespace HelpFiles {

QString collectionPath(const QString &docDir, bool russian)
{
    return docDir + baseName(russian) + QStringLiteral(".qhc");
}

QString compressedPath(const QString &docDir, bool russian)
{
    return docDir + baseName(russian) + QStringLiteral(".qch");
}

QHelpEngine *createEngine(const QString &collection, bool readOnly, QObject *parent)
{
    auto *engine = new QHelpEngine(collection, parent);
    // Qt 5.15 opens a collection read-only through this property (the
    // library's own switch, public as setReadOnly() from Qt 6 on): no table
    // is created, no setting written, the file and its folder stay as they
    // are.
    engine->setProperty("_q_readonly", readOnly);
    // The filter engine (the library's current filter interface): no filter
    // is active, every registered documentation is shown.
    engine->setUsesFilterEngine(true);
    return engine;
}

void finishReading(QHelpEngine *engine)
{
    // The threads are the library's own, out of reach for a wait() of ours;
    // their models tell whether they still run. Reading this guide takes
    // milliseconds.
    QDeadlineTimer deadline(5000);
    while ((engine->contentModel()->isCreatingContents() || engine->indexModel()->isCreatingIndex())
           && !deadline.hasExpired())
        QThread::yieldCurrentThread();
}

} // namespace HelpFiles
