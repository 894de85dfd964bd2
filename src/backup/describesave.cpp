#include "backups.h"

#include <QDir>
#include <QFileInfo>

namespace mirelo::backup {

QString describeSave(const QString &folder, SaveKind kind, const QDateTime &when, Front front)
{
    const QString shownFolder =
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    const auto sets = keptSets(folder);
    // The newest kept set is what the folder held before: this save kept it, or it was kept
    // already (a save that changes nothing keeps nothing). A set of twelve missing files (a first
    // save into an empty folder) is nothing to bring back.
    // Taking the HD background out keeps its files, not the twelve tiles.
    const bool kept = sets && !sets.value().isEmpty() &&
                      (kind == SaveKind::HdTakenOut ? sets.value().first().otherFileCount
                                                    : sets.value().first().fileCount) > 0;
    const bool window = front == Front::Window;

    QString done = kind == SaveKind::Saved ? QStringLiteral("Saved the background into \"%1\"")
                   : kind == SaveKind::Restored
                           ? QStringLiteral("Put a kept background back into \"%1\"")
                           : QStringLiteral("Took Mirelo's HD background out of the game of \"%1\"");
    done = done.arg(shownFolder);
    if (window)
        done += QStringLiteral(" at %1").arg(when.toLocalTime().toString(QStringLiteral("HH:mm")));
    if (!kept)
        return done + QStringLiteral("; no earlier background of this folder is kept.");

    const QString keptPart = kind == SaveKind::Saved ? QStringLiteral("the background it replaced is kept")
                             : kind == SaveKind::Restored ? QStringLiteral("the one it replaced is kept too")
                                                          : QStringLiteral("the files it changed are kept");
    const QString it = kind == SaveKind::HdTakenOut ? QStringLiteral("them") : QStringLiteral("it");
    const QString how =
            window ? QStringLiteral("\"Kept backgrounds...\" brings %1 back").arg(it)
                   : QStringLiteral("'mirelo-export --restore \"%1\"' brings %2 back").arg(shownFolder, it);
    return QStringLiteral("%1; %2: %3.").arg(done, keptPart, how);
}

} // namespace mirelo::backup
