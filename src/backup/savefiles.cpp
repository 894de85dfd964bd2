/*
 * Saves a set of files into a folder after keeping a copy of what they replace, and puts kept
 * copies back through that same save. Each public call takes the folder's lock before touching the
 * folder. saveFiles reads the files about to be replaced and keeps them as a pending set, but only
 * when they differ from what is written and from the first kept set. It then writes, and commits
 * the pending set only after the write succeeds. A restore ends in saveFiles, so putting a set
 * back may keep what it replaces in turn.
 */
#include "backups.h"
#include "folderlock_p.h"
#include "keptsets_p.h"
#include "pendingset_p.h"

#include "base/paths.h"

#include <QCoreApplication>

namespace mirelo::backup {

namespace {

// Picks the set to put back. original takes the last kept set; otherwise it takes the first, the
// one saveFiles compares against as the newest.
Status restore(const QString &folder, bool original)
{
    detail::FolderLock lock(folder);
    if (auto locked = lock.take(); !locked)
        return locked;
    const auto sets = keptSets(folder);
    if (!sets)
        return sets.error();
    // An empty list is reported as NotFound here, because first() and last() need at least one
    // entry.
    if (sets.value().isEmpty()) {
        return Error::make(ErrorCode::NotFound,
                           QCoreApplication::translate("backup",
                                                       "Nothing has been kept for \"%1\" yet, so there is "
                                                       "nothing to put back. The folder was left as it is.")
                                   .arg(shown(folder)));
    }
    return restoreSet(folder, original ? sets.value().last() : sets.value().first());
}

} // namespace

Status saveFiles(const FileSet &files, const QString &folder)
{
    detail::FolderLock lock(folder);
    if (auto locked = lock.take(); !locked)
        return locked;
    if (auto usable = background::checkFolder(folder); !usable)
        return usable;
    const auto current = background::readFiles(files.keys(), folder);
    if (!current) {
        Error error = current.error();
        // Only a file that cannot be opened gets a sentence telling that nothing was replaced;
        // other read errors pass through unchanged.
        if (error.code() == ErrorCode::CannotOpen)
            //: %1 is the sentence that says which file cannot be read and why
            error.description =
                    QCoreApplication::translate("backup", "%1 A copy of it is kept before it is replaced, so "
                                                          "nothing was replaced.")
                            .arg(error.description);
        return error;
    }

    // Nothing is kept when the folder already holds exactly these files, or when the first kept
    // set equals what is there, so repeated saves add no duplicate set. Example: the folder holds
    // A and the first kept set holds A; saving B writes B with no new set. A failure to list or
    // read the kept sets counts as reason to keep.
    bool keep = current.value() != files;
    if (keep) {
        const auto sets = keptSets(folder);
        if (sets && !sets.value().isEmpty()) {
            const auto newest = readKeptFiles(sets.value().first());
            keep = !newest || newest.value() != current.value();
        }
    }
    // pending must outlive writeFiles: its destructor undoes the kept set unless commit() ran, so
    // a failed write leaves no copy behind.
    detail::PendingSet pending;
    if (keep) {
        if (auto kept = pending.keep(current.value(), folder); !kept)
            return kept;
    }
    if (auto written = background::writeFiles(files, folder); !written)
        return written;
    pending.commit();
    // Old sets are dropped only after the new one is committed, and the result is not checked, so
    // the save succeeds regardless.
    detail::dropOldSets(folder);
    return success();
}

Status restoreSet(const QString &folder, const KeptSet &set)
{
    detail::FolderLock lock(folder);
    if (auto locked = lock.take(); !locked)
        return locked;
    // A tile cut short would reach the game as it is; what was kept must come back whole or not
    // at all.
    const BackgroundPicture kept = backgroundPicture(ListedBackground{set.name, set.path, set});
    if (kept.damaged()) {
        return Error::make(
                ErrorCode::Damaged,
                QCoreApplication::translate(
                        "backup", "The background kept on %1 cannot be put back, because it is damaged: "
                                  "%2 The folder \"%3\" was left as it is.")
                        .arg(keptAtText(set.keptAt), kept.problems.join(QLatin1Char(' ')), shown(folder)));
    }
    // Every file the set holds comes back, the HD background's and liblist.gam included.
    const auto files = readKeptFiles(set);
    if (!files)
        return files.error();
    return saveFiles(files.value(), folder);
}

Status restoreLast(const QString &folder)
{
    return restore(folder, false);
}

Status restoreOriginal(const QString &folder)
{
    return restore(folder, true);
}

} // namespace mirelo::backup
