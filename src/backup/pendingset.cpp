/*
 * Keeps a copy of a background's files among the kept sets before a save replaces them, and undoes
 * that copy unless the save is committed. keep() finds or makes the kept folder, writes a note
 * naming the folder saved into, then writes each kept file and the manifest into a hidden
 * temporary folder, flushes them to disk and renames that folder into place under a new set name.
 * The destructor removes the paths recorded in m_setPath, m_notePath and m_madeFolders unless
 * m_committed is set.
 */
#include "pendingset_p.h"

#include "backups.h"
#include "keptsets_p.h"
#include "manifest_p.h"

#include "base/diskflush.h"
#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace mirelo::backup::detail {

namespace {

// Every failure of keep() ends in this one message, which tells the player that nothing was
// replaced.
Error cannotKeep(const QString &folder, const QString &where, const QString &reason)
{
    return Error::make(ErrorCode::CannotWrite,
                       QCoreApplication::translate("backup", "Cannot keep a copy of the background in \"%1\" "
                                                             "before replacing it: \"%2\": %3. Nothing was "
                                                             "replaced.")
                               .arg(shown(folder), shown(where), reason));
}

} // namespace

PendingSet::~PendingSet()
{
    // Once committed, the kept set, note and folders stay as the new backup.
    if (m_committed)
        return;
    if (!m_setPath.isEmpty())
        QDir(m_setPath).removeRecursively();
    if (!m_notePath.isEmpty())
        QFile::remove(m_notePath);
    // rmdir removes only an empty folder, and m_madeFolders runs innermost first, so each parent
    // is tried after its child and any folder still holding other sets stays.
    for (const QString &made : m_madeFolders)
        QDir().rmdir(made);
}

Status PendingSet::keep(const background::FileSet &files, const QString &folder)
{
    const QString root = keptFolderOf(folder);
    if (root.isEmpty())
        return cannotKeep(folder, root, QCoreApplication::translate("backup", "there is no data folder"));
    // The folders made on the way, innermost first, so that undoing removes exactly them.
    for (QString path = root; !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
         path = QFileInfo(path).path()) {
        m_madeFolders.append(path);
        // Stops at the file system's root, whose parent is itself.
        if (QFileInfo(path).path() == path)
            break;
    }
    // The isDir check makes sure that root is a folder, not merely that mkpath returned true.
    if (!QDir().mkpath(root) || !QFileInfo(root).isDir())
        return cannotKeep(folder, root, QCoreApplication::translate("backup", "the folder cannot be made"));
    const QDir dir(root);

    const QString notePath = dir.filePath(kFolderNoteName);
    if (!QFileInfo::exists(notePath)) {
        QSaveFile note(notePath);
        if (!note.open(QIODevice::WriteOnly) || note.write(shown(fullPath(folder)).toUtf8() + '\n') < 0 ||
            !note.commit())
            return cannotKeep(folder, notePath, note.errorString());
        // Set only when this call wrote the note, so undoing never removes a note left by an
        // earlier save.
        m_notePath = notePath;
    }

    // Written under a hidden name and renamed when whole, so that a set is either complete or
    // not listed at all; on the disk before the save replaces the originals, since a power cut
    // must not leave the only copy of a background empty.
    QTemporaryDir partial(dir.filePath(QStringLiteral(".keeping-XXXXXX")));
    if (!partial.isValid())
        return cannotKeep(folder, root, partial.errorString());
    {
        std::vector<std::unique_ptr<QFile>> written;
        // Each file is kept open in written, failed ones too, so written.back() names the file
        // that failed and the flush reaches every written file.
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            auto file = std::make_unique<QFile>(partial.filePath(name));
            const bool whole =
                    file->open(QIODevice::WriteOnly) && file->write(bytes) == bytes.size() && file->flush();
            written.push_back(std::move(file));
            return whole;
        };
        for (auto file = files.begin(); file != files.end(); ++file) {
            // A path without a value gets no file here; the manifest lists it as missing.
            if (file.value() && !write(keptFileName(file.key()), *file.value()))
                return cannotKeep(folder, written.back()->fileName(), written.back()->errorString());
        }
        if (!write(kManifestName, manifestOf(files)))
            return cannotKeep(folder, written.back()->fileName(), written.back()->errorString());
        std::vector<QFileDevice *> devices;
        for (const auto &file : written)
            devices.push_back(file.get());
        if (const QString reason = flushToDisk(devices); !reason.isEmpty())
            return cannotKeep(folder, partial.path(), reason);
    }

    const QString setPath = dir.filePath(newSetName(dir));
    if (!QDir().rename(partial.path(), setPath))
        return cannotKeep(folder, setPath,
                          QCoreApplication::translate("backup", "the kept set cannot be put in place"));
    // On any earlier return QTemporaryDir removes the partial folder; from here the folder lives
    // at setPath and only the destructor removes it.
    partial.setAutoRemove(false);
    m_setPath = setPath;
    return success();
}

} // namespace mirelo::backup::detail
