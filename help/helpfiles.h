#pragma once

// The user guide's files in the help folder (AppPaths::docDir()): one help
// collection and one compressed help file per language, and the help engine
// that opens a collection.

#include <QString>

class QHelpEngine;
class QObject;

namespace HelpFiles {

// "Quelmar_Help.qhc" (Russian) or "Quelmar_Help_en.qhc" (English) in docDir.
QString collectionPath(const QString &docDir, bool russian);
// "Quelmar_Help.qch" or "Quelmar_Help_en.qch" in docDir.
QString compressedPath(const QString &docDir, bool russian);

// A help engine on `collection`. Read-only, it never writes the collection:
// an installed help folder is not the user's to change, so its collections
// come with the documentation registered at build time.
QHelpEngine *createEngine(const QString &collection, bool readOnly, QObject *parent);

// Waits until the engine's own threads, which fill its contents and index
// models, have finished (at most a few seconds). An engine must not go while
// they run: the library frees what they read before it stops them.
void finishReading(QHelpEngine *engine);

} // namespace HelpFiles
