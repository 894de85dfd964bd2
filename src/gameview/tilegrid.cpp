/*
 * Decides whether a game's own layout can be filled tile by tile, and if so gives each tile's file
 * and the rectangle it covers. tileGridOf() runs its checks in a fixed order: first the layout
 * itself, then the entries' names and places, then their files in cstrike. It stops at the first
 * fault and returns it through faulty() with a note in words. The column and row edges come from
 * the distinct entry positions, and each tile spans to the next edge or to the resolution's side.
 * gridResolution() asks this of the main menu layout only.
 */
#include "tilegrid.h"
#include "gameview.h"
#include "gameview_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace mirelo::gameview {

namespace {

// Gives the notes below a tr() in the "gameview" context, the same context liblist.cpp translates
// in.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(gameview)
};

// Every failed check returns through here, so the tiles gathered before the fault are dropped and
// a faulty grid carries none.
TileGrid faulty(TileGrid grid, GridFault fault, const QString &note)
{
    grid.fault = fault;
    grid.note = note;
    grid.tiles.clear();
    return grid;
}

// The distinct values, sorted: the grid's column or row edges.
QList<int> edges(QList<int> values)
{
    // The positions 400, 0, 400, 200 become the edges 0, 200, 400.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Where each tile ends: at the next edge, the last at the resolution's side.
int spanOf(const QList<int> &edges, int at, int side)
{
    // upper_bound finds the first edge past the tile's own. With edges 0 and 400 and a side of
    // 800, the tile at 0 spans 400, and the tile at 400 spans 800 − 400 = 400.
    const auto next = std::upper_bound(edges.begin(), edges.end(), at);
    return (next == edges.end() ? side : *next) - at;
}

qint64 cellKey(int x, int y)
{
    // x fills the high 32 bits and y the low 32, so each pair of coordinates gets its own key. The
    // cast keeps a negative y's sign bits out of x.
    return (qint64(x) << 32) | quint32(y);
}

} // namespace

// Counts as leaving the folder: an absolute path, any ':' (as in a drive letter), or any ".." part
// wherever it stands.
bool leavesFolder(const QString &layoutPath)
{
    const QString path = QString(layoutPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')))
        return true;
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

// The cheap checks on the layout come before any file system lookup, and the first fault found is
// the one reported.
TileGrid tileGridOf(const LayoutInForce &layout, const QString &gameFolder)
{
    TileGrid grid;
    grid.scene = layout.scene;
    grid.resolution = layout.resolution;
    grid.rule = layout.rule;
    // A layout that is not the game's own gets an empty note, since the check words these cases
    // itself.
    if (gameFolder.isEmpty() || layout.isStock() || layout.fromValve)
        return faulty(grid, GridFault::NotOwn, QString()); // the check words these by what they are
    // These come first so that the width and height read below are the layout's one real
    // resolution.
    if (!layout.unreadable.isEmpty() || !layout.drawable() || layout.layout.resolutions.size() != 1)
        return faulty(
                grid, GridFault::NoResolution,
                Words::tr("Mirelo cannot fill its layout: it gives no usable resolution, or more than one."));
    const int width = layout.resolution.width();
    const int height = layout.resolution.height();
    if (width > kMaxGridSide || height > kMaxGridSide) {
        return faulty(grid, GridFault::TooLarge,
                      //: %1 × %2 is the layout's resolution, %3 the largest side Mirelo fills
                      Words::tr("Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo "
                                "fills layouts of at "
                                "most %3 pixels a side.")
                              .arg(width)
                              .arg(height)
                              .arg(kMaxGridSide));
    }
    const QList<LayoutEntry> &entries = layout.layout.entries;
    if (entries.size() > kMaxGridTiles) {
        return faulty(
                grid, GridFault::TooManyTiles,
                Words::tr("Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.")
                        .arg(entries.size())
                        .arg(kMaxGridTiles));
    }
    // Every name is checked before any place, so a path that leaves the folder is reported even
    // when the grid also has gaps.
    for (const LayoutEntry &entry : entries) {
        if (leavesFolder(entry.path)) {
            return faulty(
                    grid, GridFault::Escapes,
                    Words::tr(
                            "Mirelo does not fill its layout: it names \"%1\", which lies outside the game's "
                            "folder, and Mirelo writes nothing there.")
                            .arg(entry.path));
        }
    }
    // Needed before the edges are taken, because firstGap reads xs.first() and ys.first(), which
    // an empty list does not have.
    if (entries.isEmpty())
        return faulty(grid, GridFault::Gap, Words::tr("Mirelo cannot fill its layout: it draws no tiles."));

    QList<int> xs;
    QList<int> ys;
    QSet<qint64> cells;
    for (const LayoutEntry &entry : entries) {
        const QPoint at = entry.at;
        // Places run from 0 up to one short of the side: in an 800 × 600 layout, x 800 is outside.
        if (at.x() < 0 || at.y() < 0 || at.x() >= width || at.y() >= height) {
            return faulty(
                    grid, GridFault::Outside,
                    //: %1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout's size
                    Words::tr("Mirelo cannot fill its layout: it draws \"%1\" at %2 %3, outside its %4 × %5.")
                            .arg(entry.path)
                            .arg(at.x())
                            .arg(at.y())
                            .arg(width)
                            .arg(height));
        }
        // Two entries at one point would claim the same cell of the grid.
        if (cells.contains(cellKey(at.x(), at.y()))) {
            return faulty(grid, GridFault::Overlap,
                          Words::tr("Mirelo cannot fill its layout: it draws two tiles at %1 %2.")
                                  .arg(at.x())
                                  .arg(at.y()));
        }
        cells.insert(cellKey(at.x(), at.y()));
        xs.append(at.x());
        ys.append(at.y());
    }
    xs = edges(xs);
    ys = edges(ys);
    // Every tile spans to the next column and row: a grid has an entry at each crossing, from 0 0.
    const auto firstGap = [&]() -> std::optional<QPoint> {
        // An edge that does not start at 0 leaves the top or left strip uncovered, and that gap is
        // reported at 0 0.
        if (xs.first() != 0 || ys.first() != 0)
            return QPoint(0, 0);
        // Rows are the outer loop, so the gap reported is the first in reading order. With tiles
        // at 0 0, 400 0 and 0 300, it is 400 300.
        for (const int y : ys)
            for (const int x : xs)
                if (!cells.contains(cellKey(x, y)))
                    return QPoint(x, y);
        return std::nullopt;
    }();
    if (firstGap) {
        return faulty(grid, GridFault::Gap,
                      Words::tr("Mirelo cannot fill its layout: no tile covers its place at %1 %2.")
                              .arg(firstGap->x())
                              .arg(firstGap->y()));
    }

    // Valve is looked up only to say why a tile is missing from cstrike. A tile found there is
    // refused, never filled.
    const QString valve = valveFolderOf(gameFolder);
    QHash<QString, QString> drawnFiles; // by the file's canonical path: one file cannot take two places
    for (const LayoutEntry &entry : entries) {
        const QString found = findCaseBlind(gameFolder, entry.path);
        if (found.isEmpty() || !QFileInfo(found).isFile()) {
            const QString inValve = findCaseBlind(valve, entry.path);
            if (!inValve.isEmpty() && QFileInfo(inValve).isFile()) {
                return faulty(grid, GridFault::TileInValve,
                              Words::tr("Mirelo does not fill its layout: its tile \"%1\" lies in valve, "
                                        "which Mirelo "
                                        "never changes.")
                                      .arg(entry.path));
            }
            return faulty(
                    grid, GridFault::MissingTile,
                    Words::tr(
                            "Mirelo cannot fill its layout: its tile \"%1\" is in neither cstrike nor valve.")
                            .arg(entry.path));
        }
        // The name found on disk is tested, whatever the case of its extension.
        if (!found.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive)) {
            return faulty(grid, GridFault::NotTga,
                          Words::tr("Mirelo does not fill its layout: its tile \"%1\" is no TGA file.")
                                  .arg(entry.path));
        }
        // Entries such as "resource\A.tga" and "Resource/a.tga" find the same file, and the
        // canonical form catches this as one file at two places.
        const QString file = QDir(gameFolder).relativeFilePath(found);
        const QString canonical = canonicalLayoutPath(file);
        if (drawnFiles.contains(canonical)) {
            return faulty(grid, GridFault::Overlap,
                          Words::tr("Mirelo cannot fill its layout: it draws \"%1\" at two places.")
                                  .arg(entry.path));
        }
        drawnFiles.insert(canonical, file);
        const QPoint at = entry.at;
        // With edges 0, 400 across and 0, 300 down in an 800 × 600 layout, the entry at 400 0
        // covers QRect(400, 0, 400, 300).
        grid.tiles.append({entry.path, file,
                           QRect(at.x(), at.y(), spanOf(xs, at.x(), width), spanOf(ys, at.y(), height))});
    }
    // Ordered by row, then by column within a row, whatever order the layout wrote its entries in.
    std::sort(grid.tiles.begin(), grid.tiles.end(), [](const GridTile &a, const GridTile &b) {
        return a.area.top() != b.area.top() ? a.area.top() < b.area.top() : a.area.left() < b.area.left();
    });
    grid.fault = GridFault::None;
    return grid;
}

std::optional<QSize> gridResolution(const GameView &view)
{
    // Only the main menu layout decides the resolution here; the loading layout is not consulted.
    const TileGrid grid = tileGridOf(view.mainMenu, view.gameFolder);
    return grid.fillable() ? std::optional<QSize>(grid.resolution) : std::nullopt;
}

} // namespace mirelo::gameview
