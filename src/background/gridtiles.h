#pragma once

#include "background/fileset.h"
#include "base/error.h"
#include "imaging/picture.h"

#include <QList>
#include <QRect>
#include <QString>

#include <utility>

// The tiles of a layout that a background pack left in cstrike: any names, in any folder of the
// game's own, each filled with its part of a frame at the layout's resolution. They are saved
// like the twelve classic tiles, by paths relative to the background folder
// ("1024_1_1_loading.tga", "../../gfx/menu/1_1.tga").
namespace mirelo::background {

using imaging::Picture;

// One tile to write: its path relative to the background folder, and its part of the frame.
using GridArea = std::pair<QString, QRect>;

// Whether a save may write path, relative to the background folder, as a tile of such a layout:
// a TGA file that stays inside cstrike (at most two "../" at its start and none after, nothing
// absolute, no drive letter or backslash), written in its plain form.
bool isGridTilePath(const QString &path);

// Each area of the frame encoded as the game reads the tiles, by path.
Result<FileSet> encodeGridTiles(const Picture &frame, const QList<GridArea> &areas);

} // namespace mirelo::background
