/*
 * Lays a fixed 3 × 4 grid of 256-pixel cells over the 800 × 600 menu background. It names each
 * cell's file, reads the twelve files back into one picture, and encodes a picture into them.
 * tiles() is built once, and its order is shared by encodeTileSet, toFileSet and
 * loadTileSetPicture, so index i always means the same cell.
 */
#include "tileset.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace mirelo::background {

QString Tile::fileName() const
{
    // Row digit, then column letter: row 2, column 'c' gives "800_2_c_loading.tga".
    return QStringLiteral("800_%1_%2_loading.tga").arg(row).arg(QChar::fromLatin1(column));
}

const std::array<Tile, 12> &tiles()
{
    // The static is built by the lambda on first call only, and every later call returns the same
    // array.
    static const std::array<Tile, 12> set = [] {
        std::array<Tile, 12> result{};
        constexpr int cell = 256;
        std::size_t i = 0;
        for (int row = 1; row <= 3; ++row) {
            for (int index = 0; index < 4; ++index) {
                const int left = cell * index;
                const int top = cell * (row - 1);
                // The right and bottom edges clip at the background size. Column d starts at 768,
                // so it ends at min(1024, 800) = 800 and is 32 wide. Row 3 starts at 512 and ends
                // at 600, so tile 3d is 32 × 88.
                const int right = std::min(left + cell, kBackgroundSize.width());
                const int bottom = std::min(top + cell, kBackgroundSize.height());
                result[i++] = Tile{row, char('a' + index), QRect(left, top, right - left, bottom - top)};
            }
        }
        return result;
    }();
    return set;
}

bool isTileFileName(const QString &name)
{
    // The comparison is exact and case-sensitive; the names are rebuilt from tiles() on each call.
    return std::any_of(tiles().begin(), tiles().end(),
                       [&](const Tile &tile) { return tile.fileName() == name; });
}

bool holdsTileSet(const QString &folder)
{
    const QDir dir(folder);
    // QFileInfo::isFile follows links, so a link to a file counts; a folder or a dangling link
    // under a tile name does not.
    return std::all_of(tiles().begin(), tiles().end(),
                       [&](const Tile &tile) { return QFileInfo(dir.filePath(tile.fileName())).isFile(); });
}

Result<Picture> loadTileSetPicture(const QString &folder)
{
    // The base is black. The grid covers 800 × 600 exactly, so every pixel is overwritten once all
    // twelve tiles are pasted.
    QImage black(kBackgroundSize, QImage::Format_RGB32);
    black.fill(Qt::black);
    Picture whole = Picture::fromImage(black);
    const QDir dir(folder);
    for (const Tile &tile : tiles()) {
        const QString path = dir.filePath(tile.fileName());
        // A link to nothing is there, and refused as a file that cannot be read.
        if (const QFileInfo entry(path); !entry.exists() && !entry.isSymLink()) {
            return Error::make(
                    ErrorCode::NotFound,
                    QCoreApplication::translate(
                            "background", "Cannot read the background in \"%1\": the tile \"%2\" is missing.")
                            .arg(shown(folder), shown(path)));
        }
        // Load errors pass through unchanged, which includes a dangling link that got past the
        // check above.
        auto piece = Picture::load(path);
        if (!piece)
            return piece.error();
        // Sizes are checked before pasting, so a wrong tile is refused by name instead of being
        // pasted partly or leaving a gap.
        if (piece.value().size() != tile.area.size()) {
            return Error::make(
                    ErrorCode::Unsupported,
                    QCoreApplication::translate("background",
                                                "Cannot read the background in \"%1\": the tile \"%2\" is "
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
        // pasted returns a new picture, which replaces whole; an error at any tile returns at
        // once, and no partial picture is returned.
        whole = std::move(placed).value();
    }
    // The tiles are the game's frame already: framed again, the background would change.
    return whole.markedAsFinishedFrame();
}

Result<TileFiles> encodeTileSet(const Picture &picture)
{
    if (picture.isNull()) {
        return Error::make(ErrorCode::NoPicture,
                           QCoreApplication::translate("background",
                                                       "Cannot write the background: no picture has been "
                                                       "loaded. Load a picture first."));
    }
    // Only an exact 800 × 600 picture is encoded, so the twelve areas cover it with no pixel
    // outside or left out.
    if (picture.size() != kBackgroundSize) {
        return Error::make(ErrorCode::OutsidePicture,
                           QCoreApplication::translate("background",
                                                       "Cannot write the background: the picture is %1 × %2 "
                                                       "pixels, not 800 × 600.")
                                   .arg(picture.size().width())
                                   .arg(picture.size().height()));
    }
    QList<QRect> areas;
    for (const Tile &tile : tiles())
        areas.append(tile.area);
    auto encoded = picture.encodeTgaAreas(areas);
    if (!encoded)
        return encoded.error();
    TileFiles files;
    // Encodings come back in the order of areas, which is the order of tiles(), so slot i of
    // TileFiles belongs to tiles()[i].
    for (std::size_t i = 0; i < tiles().size(); ++i)
        files[i] = encoded.value().at(qsizetype(i));
    return files;
}

FileSet toFileSet(const TileFiles &files)
{
    FileSet set;
    // Keyed by file name; the QMap then orders entries by name, not by the order of tiles().
    for (std::size_t i = 0; i < tiles().size(); ++i)
        set.insert(tiles()[i].fileName(), files[i]);
    return set;
}

} // namespace mirelo::background
