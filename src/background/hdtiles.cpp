/*
 * Cuts a frame into 256-pixel cells, encodes each cell, and decides which paths a save may change.
 * hdTiles is the only source of the grid, so the names from HdTile::fileName and the areas
 * encodeHdTiles encodes come from the same pass and match one to one.
 */
#include "hdtiles.h"

#include "gridtiles.h"
#include "tileset.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace mirelo::background {

namespace {

constexpr int kCell = 256;

} // namespace

QString HdTile::fileName() const
{
    return QStringLiteral("mirelo_hd_%1_%2.tga").arg(row).arg(column);
}

QList<HdTile> hdTiles(QSize frame)
{
    QList<HdTile> cells;
    if (frame.isEmpty())
        return cells;
    // Row and column count from 1; the last cell in each direction is clipped. For 1920 × 1080
    // there are 8 columns, the last 128 wide (1920 − 1792), and 5 rows, the last 56 high (1080 −
    // 1024).
    for (int top = 0, row = 1; top < frame.height(); top += kCell, ++row) {
        for (int left = 0, column = 1; left < frame.width(); left += kCell, ++column) {
            const int right = std::min(left + kCell, frame.width());
            const int bottom = std::min(top + kCell, frame.height());
            cells.append(HdTile{row, column, QRect(left, top, right - left, bottom - top)});
        }
    }
    return cells;
}

bool isHdTileFileName(const QString &name)
{
    // Row and column are 1 to 999 with no leading zero, the form that fileName produces.
    static const QRegularExpression pattern(QStringLiteral("^mirelo_hd_[1-9]\\d{0,2}_[1-9]\\d{0,2}\\.tga$"));
    return pattern.match(name).hasMatch();
}

Result<FileSet> encodeHdTiles(const Picture &frame)
{
    // A null picture is refused here with its own message, before any cells are made.
    if (frame.isNull()) {
        return Error::make(ErrorCode::NoPicture,
                           QCoreApplication::translate("background",
                                                       "Cannot write the HD background: no picture has "
                                                       "been loaded. Load a picture first."));
    }
    const QList<HdTile> cells = hdTiles(frame.size());
    QList<QRect> areas;
    for (const HdTile &tile : cells)
        areas.append(tile.area);
    auto encoded = frame.encodeTgaAreas(areas);
    if (!encoded)
        return encoded.error();
    FileSet files;
    for (qsizetype i = 0; i < cells.size(); ++i)
        files.insert(cells.at(i).fileName(), encoded.value().at(i));
    return files;
}

bool isSavedPath(const QString &path)
{
    // Each path relative to the background folder is tried against every kind of file a save
    // writes, including pack layout tiles.
    return isTileFileName(path) || isHdTileFileName(path) || path == kHdLayoutPath ||
           path == kHdLoadingLayoutPath || path == kLiblistPath || isGridTilePath(path);
}

} // namespace mirelo::background
