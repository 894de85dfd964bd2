#include "diskflush.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mirelo {

namespace {

#if !defined(Q_OS_WIN)
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

#if !defined(Q_OS_WIN) && !defined(Q_OS_LINUX)
// Some file systems cannot flush a folder and say so; the files are on disk all the same.
QString flushFolder(const QString &folder)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (dir < 0)
        return systemReason();
    const bool flushed = ::fsync(dir) == 0 || errno == EINVAL || errno == ENOTSUP;
    const QString reason = flushed ? QString() : systemReason();
    ::close(dir);
    return reason;
}
#endif

} // namespace

QString flushToDisk(const std::vector<QFileDevice *> &files)
{
    for (QFileDevice *file : files) {
        if (!file->flush())
            return file->errorString();
    }
#if defined(Q_OS_LINUX)
    // One flush of a folder's file system covers every file in it at the cost of one.
    QSet<QString> folders;
    for (QFileDevice *file : files) {
        const QString folder = QFileInfo(file->fileName()).absolutePath();
        if (folders.contains(folder))
            continue;
        folders.insert(folder);
        if (::syncfs(file->handle()) != 0)
            return systemReason();
    }
#elif defined(Q_OS_WIN)
    // Each file on its own; NTFS journals the renames that follow, and a folder has no handle of
    // its own to flush.
    for (QFileDevice *file : files) {
        const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file->handle()));
        if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle))
            return QCoreApplication::translate("base", "the system could not put the file on the disk");
    }
#else
    // Each file, then each folder, whose entries the renames will change.
    QSet<QString> folders;
    for (QFileDevice *file : files) {
        if (::fsync(file->handle()) != 0)
            return systemReason();
        folders.insert(QFileInfo(file->fileName()).absolutePath());
    }
    for (const QString &folder : folders) {
        if (const QString reason = flushFolder(folder); !reason.isEmpty())
            return reason;
    }
#endif
    return QString();
}

} // namespace mirelo
