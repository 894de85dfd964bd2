#pragma once

#include "imaging/imagingerror.h"
#include "imaging/picture.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace mirelo::background {

using imaging::Picture;
using imaging::Result;
using imaging::Status;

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

// Reads the picture at path and brings it to exactly 800 × 600 pixels when it is any other
// size, with a Lanczos filter, the aspect ratio not kept: the Stretch framing of framing.h.
Result<Picture> loadBackgroundPicture(const QString &path);

// Cuts an 800 × 600 picture into the twelve tiles and writes them into folder, replacing files
// of those names and touching no other. All or nothing: after a failure the folder holds
// exactly what it held before.
Status writeTileSet(const Picture &picture, const QString &folder);

} // namespace mirelo::background
