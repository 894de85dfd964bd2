#pragma once

#include "gameview/layoutinforce.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// A layout that a background pack left in cstrike, read as a grid of tiles that a save can fill:
// its entries cover the resolution without gaps or overlaps, at any spacing and under any names,
// and every tile is a file in the game's own folder. Such a layout is filled as it is, at its own
// resolution, and never changed.
namespace mirelo::gameview {

// Limits beyond which a grid is not filled, whatever it says: more than the largest layouts of
// real packs, few enough that one save stays bounded in time and memory.
inline constexpr int kMaxGridTiles = 600;
inline constexpr int kMaxGridSide = 8192;

// One tile of a grid.
struct GridTile
{
    QString layoutPath; // as the layout names it
    QString file;       // the file it is drawn from, relative to the cstrike folder, as it is named on disk
    QRect area;         // in the layout's pixels: from its entry to the next entry's x and y
};

// Why a layout is not a grid to fill.
enum class GridFault {
    None,         // a grid: fill it
    NotOwn,       // the built-in stock layout, or a layout in valve
    NoResolution, // unreadable, without a usable resolution, or laid out for several
    TooLarge,     // a side beyond kMaxGridSide
    TooManyTiles, // more than kMaxGridTiles entries
    Escapes,      // a name that leaves the game's folder
    Outside,      // an entry beyond the resolution
    Gap,          // a part of the resolution that no entry covers
    Overlap,      // two entries on one place, or one file drawn twice
    TileInValve,  // a tile found only in valve
    MissingTile,  // a tile found nowhere
    NotTga,       // a tile whose name is not a TGA file's, which a save cannot write
};

struct TileGrid
{
    Scene scene = Scene::MainMenu;
    QSize resolution;
    Rule rule = Rule::Stretch;
    QList<GridTile> tiles; // row by row; only for a grid to fill
    GridFault fault = GridFault::NotOwn;
    QString note; // why it is not filled, one sentence naming the place or file; empty for a grid

    bool fillable() const { return fault == GridFault::None; }
};

// The layout in force read as a grid of the game whose cstrike folder is gameFolder.
TileGrid tileGridOf(const LayoutInForce &layout, const QString &gameFolder);

struct GameView;

// The resolution of the grid a save fills for the main menu of the game seen in view; none when
// its main menu layout in force is no grid of cstrike's.
std::optional<QSize> gridResolution(const GameView &view);

// Whether a name from a layout would leave the folder it is looked up in: a ".." part, an
// absolute path, a drive letter (either slash counts, as on Windows).
bool leavesFolder(const QString &layoutPath);

} // namespace mirelo::gameview
