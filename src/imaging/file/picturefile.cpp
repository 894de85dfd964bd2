/*
 * Reads a whole picture file into memory. First it rules out, in order, an empty name, a missing
 * path, a folder, anything that is not a regular file, and a file larger than
 * kMaxPictureFileBytes. Each failure becomes an Error with its own code and a translated reason
 * built through cannotRead. Emptiness and size are checked again on what was actually read, since
 * the file can change after it was looked at.
 */
#include "picturefile.h"

#include "../pixels/pixelmemory.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mirelo::imaging {

namespace {

Error cannotRead(ErrorCode code, const QString &path, const QString &reason)
{
    return Error::make(code, cannotReadFile(path, reason));
}

} // namespace

Result<QByteArray> readPictureFile(const QString &path)
{
    if (path.isEmpty())
        return cannotRead(ErrorCode::NotFound, path,
                          QCoreApplication::translate("imaging", "no file was named"));
    const QFileInfo info(path);
    if (!info.exists())
        return cannotRead(ErrorCode::NotFound, path,
                          QCoreApplication::translate("imaging", "the file does not exist"));
    if (info.isDir())
        return cannotRead(ErrorCode::IsAFolder, path,
                          QCoreApplication::translate("imaging", "it is a folder, not a file"));
    // QFileInfo::isFile is false for pipes, devices and sockets, so these are refused without ever
    // being opened.
    if (!info.isFile()) {
        // Opening a pipe or a device could block for ever or never end.
        return cannotRead(ErrorCode::CannotOpen, path,
                          QCoreApplication::translate("imaging", "it is not a regular file"));
    }
    if (info.size() > kMaxPictureFileBytes) {
        return cannotRead(
                ErrorCode::TooLarge, path,
                QCoreApplication::translate("imaging", "the file is larger than the %1 MiB that Mirelo reads")
                        .arg(kMaxPictureFileBytes / (1024 * 1024)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(ErrorCode::CannotOpen, path, file.errorString());
    // A read reserves all it may return, so ask for the size the file has (one byte more tells
    // that it grew past the limit since), not for the limit.
    QByteArray bytes(std::min<qint64>(file.size(), kMaxPictureFileBytes) + 1, Qt::Uninitialized);
    adviseLargePages(bytes.data(), std::size_t(bytes.size()));
    // Reads at most the buffer's size in one call; got is -1 on failure.
    const qint64 got = file.read(bytes.data(), bytes.size());
    if (got < 0 || file.error() != QFileDevice::NoError)
        return cannotRead(ErrorCode::CannotOpen, path, file.errorString());
    // Drops the unused tail: a 10-byte file is read into 11 bytes and truncated back to 10.
    bytes.truncate(got);
    // A zero-byte file passes every earlier check and is only caught here, once got is 0.
    if (bytes.isEmpty())
        return cannotRead(ErrorCode::EmptyFile, path,
                          QCoreApplication::translate("imaging", "the file is empty"));
    // This can fire only when the buffer ended up one byte over the limit and that byte was
    // filled. That means the file was at the limit when it was sized and longer when it was read.
    if (bytes.size() > kMaxPictureFileBytes) {
        return cannotRead(
                ErrorCode::TooLarge, path,
                QCoreApplication::translate("imaging", "the file is larger than the %1 MiB that Mirelo reads")
                        .arg(kMaxPictureFileBytes / (1024 * 1024)));
    }
    return bytes;
}

} // namespace mirelo::imaging
