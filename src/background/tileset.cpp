#include "tileset.h"

#include "framing/framing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirelo::background {

using imaging::ErrorCode;
using imaging::ImagingError;

namespace fs = std::filesystem;

QString Tile::fileName() const
{
    return QStringLiteral("800_%1_%2_loading.tga").arg(row).arg(QChar::fromLatin1(column));
}

const std::array<Tile, 12> &tiles()
{
    static const std::array<Tile, 12> set = [] {
        std::array<Tile, 12> result{};
        constexpr int cell = 256;
        std::size_t i = 0;
        for (int row = 1; row <= 3; ++row) {
            for (int index = 0; index < 4; ++index) {
                const int left = cell * index;
                const int top = cell * (row - 1);
                const int right = std::min(left + cell, kBackgroundSize.width());
                const int bottom = std::min(top + cell, kBackgroundSize.height());
                result[i++] = Tile{row, char('a' + index), QRect(left, top, right - left, bottom - top)};
            }
        }
        return result;
    }();
    return set;
}

Result<Picture> loadBackgroundPicture(const QString &path)
{
    return framing::loadFramedPicture(path, framing::Frame{});
}

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

fs::path fsPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString reasonOf(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

ImagingError cannotWrite(const QString &path, const QString &reason)
{
    return ImagingError::make(ErrorCode::CannotWrite,
                              QStringLiteral("Cannot write \"%1\": %2.").arg(shown(path), reason));
}

// One tile on its way into the folder: its new content in a temporary file, and the old file
// of its name (if any) moved aside until the whole set is in place.
struct Slot
{
    QString finalPath;
    std::unique_ptr<QTemporaryFile> fresh;
    QString backupPath;
    bool placed = false;
};

// New tiles get the permissions of the files they replace, or those a new file would get.
QFileDevice::Permissions tilePermissions(const QString &finalPath)
{
    const QFileInfo old(finalPath);
    if (old.exists() && old.isFile())
        return old.permissions();
#if defined(Q_OS_WIN)
    // Windows keeps no such bits; only the read-only flag counts, and a new tile is writable.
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

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Puts the written tiles on the disk, so that a power cut after their renaming cannot leave a
// renamed tile empty. Returns why it failed, or nothing.
QString flushToDisk(const std::vector<Slot> &pending, const QString &folder)
{
#if defined(__linux__)
    // One flush of the folder's file system covers all twelve at the cost of one.
    Q_UNUSED(folder);
    return ::syncfs(pending.front().fresh->handle()) == 0 ? QString() : systemReason();
#elif defined(Q_OS_WIN)
    // Each file on its own; NTFS journals the renames that follow, and a folder has no handle
    // of its own to flush.
    Q_UNUSED(folder);
    for (const Slot &slot : pending)
        if (::_commit(slot.fresh->handle()) != 0)
            return systemReason();
    return QString();
#else
    // Each file, then the folder, whose entries the renames will change.
    for (const Slot &slot : pending)
        if (::fsync(slot.fresh->handle()) != 0)
            return systemReason();
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (dir < 0)
        return systemReason();
    // Some file systems cannot flush a folder and say so; the files are on disk all the same.
    const bool flushed = ::fsync(dir) == 0 || errno == EINVAL || errno == ENOTSUP;
    const QString reason = flushed ? QString() : systemReason();
    ::close(dir);
    return reason;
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

// Puts the folder back as it was: new tiles out, old files back under their names.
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

} // namespace

Status writeTileSet(const Picture &picture, const QString &folder)
{
    if (picture.isNull()) {
        return ImagingError::make(ErrorCode::NoPicture,
                                  QStringLiteral("Cannot write the background: no picture has been "
                                                 "loaded. Load a picture first."));
    }
    if (picture.size() != kBackgroundSize) {
        return ImagingError::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot write the background: the picture is %1 × %2 "
                                                 "pixels, not 800 × 600.")
                                          .arg(picture.size().width())
                                          .arg(picture.size().height()));
    }
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.exists())
        return cannotWrite(folder, QStringLiteral("the folder does not exist"));
    if (!folderInfo.isDir())
        return cannotWrite(folder, QStringLiteral("it is not a folder"));
    const QDir dir(folder);

    std::vector<Slot> pending(tiles().size());
    std::vector<QByteArray> encoded(tiles().size());
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        const Tile &tile = tiles()[i];
        pending[i].finalPath = dir.filePath(tile.fileName());
        if (isDirectoryEntry(pending[i].finalPath))
            return cannotWrite(pending[i].finalPath, QStringLiteral("a folder of that name is in the way"));
        auto piece = picture.copyArea(tile.area);
        if (!piece)
            return piece.error();
        auto bytes = piece.value().encodeTga();
        if (!bytes)
            return bytes.error();
        encoded[i] = std::move(bytes.value());
    }

    // Every new tile is first written whole to a temporary file in the target folder itself, so
    // that putting it in place is a rename within one file system, which cannot half-happen.
    // Only when all twelve are written are the old files moved aside and the new ones renamed
    // in; any failure puts the old files back and removes the temporaries.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Slot &slot = pending[i];
        slot.fresh = std::make_unique<QTemporaryFile>(dir.filePath(QStringLiteral(".mirelo-XXXXXX.tmp")));
        if (!slot.fresh->open()) {
            const QString reason = slot.fresh->errorString();
            rollBack(pending);
            return cannotWrite(slot.finalPath, reason);
        }
        slot.fresh->setPermissions(tilePermissions(slot.finalPath));
        if (slot.fresh->write(encoded[i]) != encoded[i].size() || !slot.fresh->flush()) {
            const QString reason = slot.fresh->errorString();
            rollBack(pending);
            return cannotWrite(slot.finalPath, reason);
        }
    }
    // On disk before any name changes.
    if (const QString reason = flushToDisk(pending, folder); !reason.isEmpty()) {
        rollBack(pending);
        return cannotWrite(folder, reason);
    }

    for (Slot &slot : pending) {
        std::error_code ec;
        if (entryExists(slot.finalPath)) {
            QTemporaryFile reserve(dir.filePath(QStringLiteral(".mirelo-old-XXXXXX.tmp")));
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
    return imaging::success();
}

} // namespace mirelo::background
