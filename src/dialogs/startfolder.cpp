#include "startfolder.h"

#include "dirlistbox.h"
#include "game/game.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace mirelo {

namespace {

// The first game's background folder; until tiles are saved there (which makes it), its game
// folder stands in.
QStringList gameFolders(const std::optional<game::Installation> &first)
{
    if (!first)
        return {};
    return {first->backgroundFolder(), first->gameFolder};
}

} // namespace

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

QString saveStartFolder(const std::optional<game::Installation> &firstGame)
{
    return firstExistingFolder(QStringList{Settings().saveFolder()} + gameFolders(firstGame));
}

QString driveOf(const QString &folder)
{
    return QDir::toNativeSeparators(QStorageInfo(QDir::fromNativeSeparators(folder)).rootPath());
}

} // namespace mirelo
