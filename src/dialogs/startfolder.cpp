#include "startfolder.h"

#include "dirlistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace mirelo {

QString firstExistingFolder(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QFileInfo folder(QDir::fromNativeSeparators(candidate));
        if (!candidate.isEmpty() && folder.isDir())
            return QDir::toNativeSeparators(QDir::cleanPath(folder.absoluteFilePath()));
    }
    return systemDriveRoot();
}

QStringList pictureFolders()
{
    // Without a Pictures folder of its own the standard location is the home folder itself.
    return {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()};
}

QString driveOf(const QString &folder)
{
    return QDir::toNativeSeparators(QStorageInfo(QDir::fromNativeSeparators(folder)).rootPath());
}

} // namespace mirelo
