#include "backups.h"
#include "manifest_p.h"

#include "base/paths.h"
#include "gameview/tilegrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace mirelo::backup {

using background::tiles;

namespace {

// Whether header starts a TGA file of the given size, as the tiles are: a colour-mapped, true-colour
// or grey picture, raw or run-length encoded.
bool isTileHeader(const QByteArray &header, QSize size)
{
    if (header.size() < 18)
        return false;
    const auto byte = [&](int at) { return quint8(header.at(at)); };
    const auto word = [&](int at) { return int(byte(at)) | int(byte(at + 1)) << 8; };
    const int type = byte(2);
    const int bits = byte(16);
    return byte(1) <= 1 && (type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11) &&
           (bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32) &&
           QSize(word(12), word(14)) == size;
}

// Reads one tile for showing. A file that starts as a tile of its cell and cannot be read to its
// end is damaged: cut short, or changed since. Any other file is shown as what it is; a file of
// another size is told from its header, without decoding it.
TileState readTile(const QString &path, const QRect &cell, QPainter &painter, QStringList &problems)
{
    const auto trouble = [&](TileState state, const QString &problem) {
        problems.append(problem);
        return state;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return trouble(TileState::Damaged, cannotReadFile(path, file.errorString()));
    }
    if (file.size() == 0)
        return trouble(TileState::Damaged,
                       QCoreApplication::translate("backup", "\"%1\" is empty.").arg(shown(path)));
    const bool tile = isTileHeader(file.read(18), cell.size());
    file.close();
    if (!tile) {
        const auto information = imaging::readFileInformation(path);
        if (!information)
            return trouble(TileState::Unreadable, information.error().description);
        if (information.value().size() != cell.size()) {
            return trouble(TileState::Unreadable,
                           QCoreApplication::translate("backup", "\"%1\" is %2 × %3 pixels, not %4 × %5.")
                                   .arg(shown(path))
                                   .arg(information.value().width)
                                   .arg(information.value().height)
                                   .arg(cell.width())
                                   .arg(cell.height()));
        }
    }
    const auto piece = imaging::Picture::load(path);
    if (!piece)
        return trouble(tile ? TileState::Damaged : TileState::Unreadable, piece.error().description);
    if (piece.value().size() != cell.size()) {
        return trouble(TileState::Unreadable,
                       QCoreApplication::translate("backup", "\"%1\" is not a picture of %2 × %3 pixels.")
                               .arg(shown(path))
                               .arg(cell.width())
                               .arg(cell.height()));
    }
    painter.drawImage(cell.topLeft(), piece.value().toImage());
    return TileState::Whole;
}

// Where each of the twelve tiles lies when they hold the cells of a grid of another size, as the
// stock names do in a pack's layout (183 × 137 tiles at 732 × 412): every column of one width and
// every row of one height. Nothing when any tile is not a picture, or the sizes are the classic
// cells' or make no such grid.
std::optional<std::array<QRect, 12>> gridCells(const std::array<QString, 12> &paths)
{
    std::array<QSize, 12> sizes;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto information = imaging::readFileInformation(paths[i]);
        if (!information)
            return std::nullopt;
        sizes[i] = information.value().size();
    }
    std::array<QRect, 12> cells;
    bool classic = true;
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        const std::size_t row = i / 4;
        const std::size_t column = i % 4;
        const QSize size = sizes[i];
        if (size.isEmpty() || size.width() != sizes[column].width() ||
            size.height() != sizes[row * 4].height())
            return std::nullopt;
        const int left = column == 0 ? 0 : cells[i - 1].right() + 1;
        const int top = row == 0 ? 0 : cells[i - 4].bottom() + 1;
        cells[i] = QRect(QPoint(left, top), size);
        classic = classic && cells[i] == tiles()[i].area;
    }
    if (classic || cells.back().right() >= gameview::kMaxGridSide ||
        cells.back().bottom() >= gameview::kMaxGridSide)
        return std::nullopt;
    return cells;
}

} // namespace

QString keptAtText(const QDateTime &keptAt)
{
    return QLocale().toString(keptAt.toLocalTime(), QLocale::LongFormat);
}

QString nowInTheGameName()
{
    //: A caption under a small picture, at most about 24 characters
    return QCoreApplication::translate("backup", "Now in the game");
}

Result<QList<ListedBackground>> listedBackgrounds(const QString &folder)
{
    const auto sets = keptSets(folder);
    if (!sets)
        return sets.error();
    QList<ListedBackground> listed{{nowInTheGameName(), folder, std::nullopt}};
    // The original is what most players come back for: it stands where no scrolling hides it.
    for (const KeptSet &set : sets.value())
        if (set.original)
            listed.append({keptAtText(set.keptAt), set.path, set});
    for (const KeptSet &set : sets.value())
        if (!set.original)
            listed.append({keptAtText(set.keptAt), set.path, set});
    return listed;
}

int BackgroundPicture::count(TileState state) const
{
    return int(std::count(tiles.begin(), tiles.end(), state));
}

bool BackgroundPicture::damaged() const
{
    return count(TileState::Damaged) > 0;
}

BackgroundPicture backgroundPicture(const ListedBackground &background)
{
    BackgroundPicture result;
    result.image = QImage(background::kBackgroundSize, QImage::Format_RGB32);
    result.image.fill(Qt::black);
    const QDir dir(background.tileFolder);

    // A kept set says which files it holds; a folder holds what is there.
    std::array<bool, 12> held{};
    if (background.set) {
        const auto manifest = detail::readManifest(background.set->path);
        if (!manifest) {
            result.tiles.fill(TileState::Damaged);
            result.problems.append(QCoreApplication::translate(
                                           "backup", "The kept set \"%1\" has no readable list of its files.")
                                           .arg(shown(background.set->path)));
            return result;
        }
        for (std::size_t i = 0; i < tiles().size(); ++i)
            held[i] = manifest->value(tiles()[i].fileName(), false);
    } else {
        for (std::size_t i = 0; i < tiles().size(); ++i) {
            const QFileInfo file(dir.filePath(tiles()[i].fileName()));
            // A link to nothing holds no tile, as for a save; a folder in the way is shown as such.
            held[i] = file.isFile() || file.isDir();
        }
    }

    std::array<QString, 12> paths;
    for (std::size_t i = 0; i < tiles().size(); ++i)
        paths[i] = dir.filePath(tiles()[i].fileName());
    std::array<QRect, 12> cells;
    for (std::size_t i = 0; i < tiles().size(); ++i)
        cells[i] = tiles()[i].area;
    // Tiles that a pack's grid gave other sizes make the picture of that grid, shown at 800 × 600.
    QImage grid;
    if (std::all_of(held.begin(), held.end(), [](bool tile) { return tile; })) {
        if (const auto gridded = gridCells(paths)) {
            cells = *gridded;
            grid = QImage(cells.back().right() + 1, cells.back().bottom() + 1, QImage::Format_RGB32);
            grid.fill(Qt::black);
        }
    }
    QPainter painter(grid.isNull() ? &result.image : &grid);
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        if (!held[i]) {
            result.tiles[i] = TileState::Missing;
            continue;
        }
        if (background.set && !QFileInfo(paths[i]).isFile()) {
            result.tiles[i] = TileState::Damaged;
            result.problems.append(QCoreApplication::translate("backup", "The kept file \"%1\" is gone.")
                                           .arg(shown(paths[i])));
            continue;
        }
        result.tiles[i] = readTile(paths[i], cells[i], painter, result.problems);
    }
    painter.end();
    if (!grid.isNull())
        result.image =
                grid.scaled(background::kBackgroundSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return result;
}

} // namespace mirelo::backup
