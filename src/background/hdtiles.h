#pragma once

#include "background/fileset.h"
#include "base/error.h"
#include "imaging/picture.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// Mirelo's high-resolution background: a frame of the player's resolution cut into tiles of at
// most 256 × 256 pixels, encoded like the twelve classic ones, under names that no file of the
// game uses (its own HD tiles are 21_9_<row>_<column>_loading.tga), so that taking them out
// again can never touch one of the game's. Together with the HD layouts and liblist.gam, these
// are the files a save may change besides the twelve tiles.
namespace mirelo::background {

using imaging::Picture;

// One cell of the 256-pixel grid laid over the frame, clipped at its right and bottom edges.
struct HdTile
{
    int row;    // from 1, top to bottom
    int column; // from 1, left to right
    QRect area; // pixels of the frame

    QString fileName() const; // "mirelo_hd_<row>_<column>.tga"
};

// The tiles of a frame of that size, row by row.
QList<HdTile> hdTiles(QSize frame);

// Whether name is the name of an HD tile of any frame.
bool isHdTileFileName(const QString &name);

// The frame cut into its HD tiles, by file name.
Result<FileSet> encodeHdTiles(const Picture &frame);

// The other files of the HD background, as paths relative to the background folder
// (cstrike/resource/background): the two HD layouts in cstrike/resource and cstrike's
// liblist.gam.
inline const QString kHdLayoutPath = QStringLiteral("../HD_BackgroundLayout.txt");
inline const QString kHdLoadingLayoutPath = QStringLiteral("../HD_BackgroundLoadingLayout.txt");
inline const QString kLiblistPath = QStringLiteral("../../liblist.gam");

// Whether a save may change path, relative to the folder saved into: one of the twelve tiles,
// an HD tile, one of the three files above, or a tile of a pack's layout (isGridTilePath()).
bool isSavedPath(const QString &path);

} // namespace mirelo::background
