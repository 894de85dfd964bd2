#include "fileset.h"

#include "base/diskflush.h"
#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace mirelo::background {

namespace fs = std::filesystem;

namespace {

fs::path fsPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString reasonOf(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

Error cannotWrite(const QString &path, const QString &reason)
{
    return Error::make(ErrorCode::CannotWrite, cannotWriteFile(path, reason));
}

Error folderInTheWay(const QString &path)
{
    return cannotWrite(path,
                       QCoreApplication::translate("background", "a folder of that name is in the way"));
}

// One file on its way into place: its new content in a temporary file beside it, and the old
// file of its name (if any) moved aside until the whole set is in place.
struct Slot
{
    QString finalPath;
    QString folder;
    std::unique_ptr<QTemporaryFile> fresh;
    QString backupPath;
    bool placed = false;
};

// New files get the permissions of the files they replace, or those a new file would get.
QFileDevice::Permissions filePermissions(const QString &finalPath)
{
    const QFileInfo old(finalPath);
    if (old.exists() && old.isFile())
        return old.permissions();
#if defined(Q_OS_WIN)
    // Windows keeps no such bits; only the read-only flag counts, and a new file is writable.
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
            {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
            {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
            {S_IRGRP, QFileDevice::ReadGroup},
            {S_IWGRP, QFileDevice::WriteGroup},
            {S_IROTH, QFileDevice::ReadOther},
            {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto &[bit, flags] : bits)
        if (mode & bit)
            permissions |= flags;
    return permissions;
#endif
}

bool isDirectoryEntry(const QString &path)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(fsPath(path), ec));
}

bool entryExists(const QString &path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(fsPath(path), ec));
}

// Puts the folder back as it was: new files out, old files back under their names.
void rollBack(std::vector<Slot> &pending)
{
    for (Slot &slot : pending) {
        std::error_code ec;
        if (slot.placed)
            fs::remove(fsPath(slot.finalPath), ec);
        if (!slot.backupPath.isEmpty())
            fs::rename(fsPath(slot.backupPath), fsPath(slot.finalPath), ec);
        if (slot.fresh && !slot.fresh->fileName().isEmpty())
            slot.fresh->remove();
    }
}

// Where a path of the set lies: folder joined with it, cleaned.
QString placeOf(const QString &folder, const QString &path)
{
    return QDir::cleanPath(QDir(folder).filePath(path));
}

} // namespace

Result<FileSet> readFiles(const QStringList &paths, const QString &folder)
{
    FileSet files;
    for (const QString &name : paths) {
        const QString path = placeOf(folder, name);
        files.insert(name, std::nullopt);
        if (isDirectoryEntry(path))
            return folderInTheWay(path);
        // A link to nothing or to a folder holds no file; writing replaces the link itself.
        if (!QFileInfo(path).isFile())
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            return Error::make(ErrorCode::CannotOpen, cannotReadFile(path, file.errorString()));
        }
    }
    return files;
}

Status checkFolder(const QString &folder)
{
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.exists())
        return cannotWrite(folder, QCoreApplication::translate("background", "the folder does not exist"));
    if (!folderInfo.isDir())
        return cannotWrite(folder, QCoreApplication::translate("background", "it is not a folder"));
    return success();
}

Status writeFiles(const FileSet &files, const QString &folder)
{
    std::vector<Slot> pending;
    for (auto file = files.begin(); file != files.end(); ++file) {
        Slot slot;
        slot.finalPath = placeOf(folder, file.key());
        slot.folder = QFileInfo(slot.finalPath).path();
        if (isDirectoryEntry(slot.finalPath))
            return folderInTheWay(slot.finalPath);
        if (!QFileInfo(slot.folder).isDir())
            return cannotWrite(slot.finalPath,
                               QCoreApplication::translate("background", "its folder does not exist"));
        pending.push_back(std::move(slot));
    }

    // Every new file is first written whole to a temporary file in its own folder, so that
    // putting it in place is a rename within one file system, which cannot half-happen. Only
    // when all are written are the old files moved aside and the new ones renamed in (a path
    // given no content keeps only its old file's way out); any failure puts the old files back
    // and removes the temporaries.
    std::size_t i = 0;
    for (auto file = files.begin(); file != files.end(); ++file, ++i) {
        Slot &slot = pending[i];
        if (!file.value())
            continue;
        const QByteArray &bytes = *file.value();
        slot.fresh = std::make_unique<QTemporaryFile>(
                QDir(slot.folder).filePath(QStringLiteral(".mirelo-XXXXXX.tmp")));
        if (!slot.fresh->open()) {
            const QString reason = slot.fresh->errorString();
            rollBack(pending);
            return cannotWrite(slot.finalPath, reason);
        }
        slot.fresh->setPermissions(filePermissions(slot.finalPath));
        if (slot.fresh->write(bytes) != bytes.size() || !slot.fresh->flush()) {
            const QString reason = slot.fresh->errorString();
            rollBack(pending);
            return cannotWrite(slot.finalPath, reason);
        }
    }
    // On disk before any name changes, so that a power cut cannot leave a renamed file empty.
    std::vector<QFileDevice *> written;
    for (const Slot &slot : pending)
        if (slot.fresh)
            written.push_back(slot.fresh.get());
    if (const QString reason = flushToDisk(written); !reason.isEmpty()) {
        rollBack(pending);
        return cannotWrite(folder, reason);
    }

    for (Slot &slot : pending) {
        std::error_code ec;
        if (entryExists(slot.finalPath)) {
            QTemporaryFile reserve(QDir(slot.folder).filePath(QStringLiteral(".mirelo-old-XXXXXX.tmp")));
            if (!reserve.open()) {
                const QString reason = reserve.errorString();
                rollBack(pending);
                return cannotWrite(slot.finalPath, reason);
            }
            reserve.setAutoRemove(false);
            slot.backupPath = reserve.fileName();
            reserve.close();
            // Renaming moves a symbolic link itself, never the file it points to.
            fs::rename(fsPath(slot.finalPath), fsPath(slot.backupPath), ec);
            if (ec) {
                QFile::remove(slot.backupPath);
                slot.backupPath.clear();
                rollBack(pending);
                return cannotWrite(slot.finalPath, reasonOf(ec));
            }
        }
        // A path given no content stays empty once its old file is out of the way.
        if (!slot.fresh)
            continue;
        fs::rename(fsPath(slot.fresh->fileName()), fsPath(slot.finalPath), ec);
        if (ec) {
            rollBack(pending);
            return cannotWrite(slot.finalPath, reasonOf(ec));
        }
        slot.fresh->setAutoRemove(false);
        slot.placed = true;
    }

    for (Slot &slot : pending) {
        if (!slot.backupPath.isEmpty()) {
            std::error_code ec;
            fs::remove(fsPath(slot.backupPath), ec);
        }
    }
    return success();
}

} // namespace mirelo::background
