#pragma once

#include "background/fileset.h"
#include "base/error.h"
#include "imaging/picture.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace mirelo::background {

using imaging::Picture;

// The size of the game's menu background, which the twelve tiles cover exactly.
inline constexpr QSize kBackgroundSize{800, 600};

// One of the files the game reads from cstrike/resource/background: a cell of a 256-pixel grid
// laid over the 800 × 600 picture, clipped at its right and bottom edges.
struct Tile
{
    int row;     // 1 to 3, top to bottom
    char column; // 'a' to 'd', left to right
    QRect area;  // pixels of the 800 × 600 picture

    QString fileName() const; // "800_<row>_<column>_loading.tga"
};

// The twelve tiles in the order they are written: row 1 from a to d, then rows 2 and 3.
const std::array<Tile, 12> &tiles();

// The contents of the twelve files, in the order of tiles(): a file's bytes, or nothing for a
// name that holds no file.
using TileFiles = std::array<std::optional<QByteArray>, 12>;

// The twelve files as a set of files in their folder.
FileSet toFileSet(const TileFiles &files);

// Whether name is the name of one of the twelve files.
bool isTileFileName(const QString &name);

// Whether folder holds a file under each of the twelve names.
bool holdsTileSet(const QString &folder);

// Reads the twelve tiles in folder as one 800 × 600 picture, each in its place. A missing tile,
// or one that is not exactly its cell's size, is an error naming it. The picture is marked as a
// finished frame: no framing changes it, so saved again it gives the same tiles.
Result<Picture> loadTileSetPicture(const QString &folder);

// Cuts an 800 × 600 picture into the twelve tiles, encoded as the game reads them.
Result<TileFiles> encodeTileSet(const Picture &picture);

} // namespace mirelo::background
