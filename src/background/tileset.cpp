#include "tileset.h"

#include "framing/framing.h"

#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace mirelo::background {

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
    return framing::loadFramedPicture(path, framing::Frame{}, kBackgroundSize);
}

namespace {

fs::path fsPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

Error cannotWrite(const QString &path, const QString &reason)
{
    return Error::make(ErrorCode::CannotWrite,
                              QStringLiteral("Cannot write \"%1\": %2.").arg(shown(path), reason));
}

bool entryExists(const QString &path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(fsPath(path), ec));
}

QStringList tileNames()
{
    QStringList names;
    for (const Tile &tile : tiles())
        names.append(tile.fileName());
    return names;
}

} // namespace

bool isTileFileName(const QString &name)
{
    return std::any_of(tiles().begin(), tiles().end(),
                       [&](const Tile &tile) { return tile.fileName() == name; });
}

bool holdsTileSet(const QString &folder)
{
    const QDir dir(folder);
    return std::all_of(tiles().begin(), tiles().end(),
                       [&](const Tile &tile) { return QFileInfo(dir.filePath(tile.fileName())).isFile(); });
}

Result<Picture> loadTileSetPicture(const QString &folder)
{
    QImage black(kBackgroundSize, QImage::Format_RGB32);
    black.fill(Qt::black);
    Picture whole = Picture::fromImage(black);
    const QDir dir(folder);
    for (const Tile &tile : tiles()) {
        const QString path = dir.filePath(tile.fileName());
        if (!entryExists(path)) {
            return Error::make(
                    ErrorCode::NotFound,
                    QStringLiteral("Cannot read the background in \"%1\": the tile \"%2\" is missing.")
                            .arg(shown(folder), shown(path)));
        }
        auto piece = Picture::load(path);
        if (!piece)
            return piece.error();
        if (piece.value().size() != tile.area.size()) {
            return Error::make(
                    ErrorCode::Unsupported,
                    QStringLiteral("Cannot read the background in \"%1\": the tile \"%2\" is "
                                   "%3 × %4 pixels, not %5 × %6.")
                            .arg(shown(folder), shown(path))
                            .arg(piece.value().size().width())
                            .arg(piece.value().size().height())
                            .arg(tile.area.width())
                            .arg(tile.area.height()));
        }
        auto placed = whole.pasted(piece.value(), tile.area.topLeft());
        if (!placed)
            return placed.error();
        whole = std::move(placed).value();
    }
    // The tiles are the game's frame already: framed again, the background would change.
    return whole.markedAsFinishedFrame();
}

Result<TileFiles> encodeTileSet(const Picture &picture)
{
    if (picture.isNull()) {
        return Error::make(ErrorCode::NoPicture,
                                  QStringLiteral("Cannot write the background: no picture has been "
                                                 "loaded. Load a picture first."));
    }
    if (picture.size() != kBackgroundSize) {
        return Error::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot write the background: the picture is %1 × %2 "
                                                 "pixels, not 800 × 600.")
                                          .arg(picture.size().width())
                                          .arg(picture.size().height()));
    }
    TileFiles files;
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        auto piece = picture.copyArea(tiles()[i].area);
        if (!piece)
            return piece.error();
        auto bytes = piece.value().encodeTga();
        if (!bytes)
            return bytes.error();
        files[i] = std::move(bytes).value();
    }
    return files;
}

Status checkTileFolder(const QString &folder)
{
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.exists())
        return cannotWrite(folder, QStringLiteral("the folder does not exist"));
    if (!folderInfo.isDir())
        return cannotWrite(folder, QStringLiteral("it is not a folder"));
    return success();
}

Result<TileFiles> readTileFiles(const QString &folder)
{
    if (auto usable = checkTileFolder(folder); !usable)
        return usable.error();
    const auto files = readFiles(tileNames(), folder);
    if (!files)
        return files.error();
    return tileFilesOf(files.value());
}

Status writeTileSet(const Picture &picture, const QString &folder)
{
    auto files = encodeTileSet(picture);
    if (!files)
        return files.error();
    return writeTileFiles(files.value(), folder);
}

Status writeTileFiles(const TileFiles &files, const QString &folder)
{
    if (auto usable = checkTileFolder(folder); !usable)
        return usable;
    return writeFiles(toFileSet(files), folder);
}

FileSet toFileSet(const TileFiles &files)
{
    FileSet set;
    for (std::size_t i = 0; i < tiles().size(); ++i)
        set.insert(tiles()[i].fileName(), files[i]);
    return set;
}

TileFiles tileFilesOf(const FileSet &files)
{
    TileFiles tileFiles;
    for (std::size_t i = 0; i < tiles().size(); ++i)
        tileFiles[i] = files.value(tiles()[i].fileName());
    return tileFiles;
}

} // namespace mirelo::background
