#include "backups.h"
#include "folderlock_p.h"

#include "background/gridtiles.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "gameview/gameview.h"
#include "gameview/tilegrid.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace mirelo::backup {

namespace {

// The game whose background folder is folder: the only place the HD background goes.
std::optional<game::Installation> gameOfBackgroundFolder(const QString &folder)
{
    auto installation = game::installationContaining(folder);
    if (installation && installation->isBackgroundFolder(folder))
        return installation;
    return std::nullopt;
}

Error needsTheGame(const QString &folder)
{
    return Error::make(ErrorCode::CannotWrite,
                       QCoreApplication::translate(
                               "backup", "Cannot write the HD background into \"%1\": it goes only into "
                                         "a Counter-Strike game's cstrike/resource/background folder. "
                                         "Nothing was written.")
                               .arg(shown(folder)));
}

// The resolution of the HD background a save under choice writes into the game seen in view,
// which holds the folder saved into as its background folder (a view of no game otherwise):
// the one asked for, else Mirelo's in force, else none. Notes why the one asked for is smaller.
Result<std::optional<QSize>> hdOfSave(const gameview::GameView &view, const SaveChoice &choice,
                                      const QString &folder, QStringList *notes)
{
    if (choice.hdScreen) {
        if (!view.inGame())
            return needsTheGame(folder);
        if (!view.engine.drawsHd)
            return Error::make(ErrorCode::CannotWrite, game::drawsNoHd(view.gameFolder));
        const game::HdResolution resolution = game::hdResolutionFor(*choice.hdScreen);
        if (notes && !resolution.note.isEmpty())
            notes->append(resolution.note);
        return std::optional<QSize>(resolution.size);
    }
    if (choice.hdOff)
        return std::optional<QSize>();
    return game::hdInForce(view);
}

// The grids a save fills in the game seen in view: those of the layouts in force once it is done,
// unless Mirelo's own HD background is written (hd), whose layouts draw its own tiles. The main
// menu's last, so that where both name one file, it is filled for the main menu.
QList<gameview::TileGrid> gridsOfSave(const gameview::GameView &view, bool hd, const SaveChoice &choice)
{
    if (!view.inGame() || hd)
        return {};
    const bool hdLayouts = view.hdBackground && !choice.hdOff;
    QList<gameview::TileGrid> grids;
    for (const gameview::Scene scene : {gameview::Scene::Loading, gameview::Scene::MainMenu}) {
        const gameview::LayoutInForce layout =
                hdLayouts == view.hdBackground ? view.layout(scene)
                                               : gameview::layoutInForce(view.gameFolder, scene, hdLayouts);
        gameview::TileGrid grid = gameview::tileGridOf(layout, view.gameFolder);
        if (grid.fillable())
            grids.append(std::move(grid));
    }
    return grids;
}

// The tiles of the grids, each framed for its layout's resolution by its rule, by their paths
// relative to the game's background folder.
Result<FileSet> gridFiles(const Picture &decoded, const framing::Frame &frame,
                          const QList<gameview::TileGrid> &grids, const game::Installation &installation)
{
    FileSet files;
    const QDir backgroundFolder(installation.backgroundFolder());
    const QDir gameFolder(installation.gameFolder);
    for (const gameview::TileGrid &grid : grids) {
        const auto framed = framing::framePicture(decoded, frame, grid.resolution, grid.rule);
        if (!framed)
            return framed.error();
        QList<background::GridArea> areas;
        for (const gameview::GridTile &tile : grid.tiles) {
            const QString path =
                    QDir::cleanPath(backgroundFolder.relativeFilePath(gameFolder.filePath(tile.file)));
            if (!background::isGridTilePath(path))
                continue; // tileGridOf() keeps every tile inside cstrike; nothing else is written
            areas.append({path, tile.area});
        }
        const auto encoded = background::encodeGridTiles(framed.value(), areas);
        if (!encoded)
            return encoded.error();
        files.insert(encoded.value());
    }
    return files;
}

// The main menu screen while a grid of that resolution and rule holds frame's picture: composed
// from a frame no larger than the screen shows it, drawn as one tile, which the grid's tiles make
// up exactly.
Result<QImage> gridScreen(const Picture &decoded, const framing::Frame &frame, const gameview::TileGrid &grid,
                          QSize screen)
{
    QSize size = grid.resolution;
    if (grid.rule == framing::Rule::Stretch) {
        size = size.boundedTo(screen);
    } else {
        const double cover =
                std::max(double(screen.width()) / size.width(), double(screen.height()) / size.height());
        if (cover < 1.0)
            size = QSize(std::max(1, int(std::lround(size.width() * cover))),
                         std::max(1, int(std::lround(size.height() * cover))));
    }
    const auto framed = framing::framePicture(decoded, frame, size, grid.rule);
    if (!framed)
        return framed.error();
    gameview::LayoutInForce layout;
    layout.resolution = size;
    layout.rule = grid.rule;
    layout.layout.resolutions = {size};
    layout.layout.entries = {{QStringLiteral("frame.tga"), QPoint(0, 0), QStringLiteral("scaled")}};
    gameview::TileSource tiles;
    tiles.overlay(QStringLiteral("frame.tga"), framed.value().toImage());
    return gameview::composeScreen(layout, screen, tiles);
}

} // namespace

Result<ScreenOfSave> screenOfSave(const Picture &decoded, const framing::Frame &frame,
                                  const gameview::GameView &view, const SaveChoice &choice, QSize screen)
{
    const auto hd = hdOfSave(view, choice, view.gameFolder, nullptr);
    if (!hd)
        return hd.error();
    auto classic =
            framing::framePicture(decoded, frame, background::kBackgroundSize, gameview::classicRule(view));
    if (!classic)
        return classic.error();
    ScreenOfSave made{std::move(classic).value(), QImage()};
    if (!hd.value()) {
        const QList<gameview::TileGrid> grids = gridsOfSave(view, false, choice);
        if (!grids.isEmpty() && grids.last().scene == gameview::Scene::MainMenu) {
            auto shown = gridScreen(decoded, frame, grids.last(), screen);
            if (!shown)
                return shown.error();
            made.screen = std::move(shown).value();
            return made;
        }
        gameview::TileSource tiles = gameview::TileSource::forView(view);
        tiles.overlayClassicFrame(made.frame.toImage());
        made.screen = gameview::composeScreen(view.mainMenu, screen, tiles);
        return made;
    }
    // Mirelo's HD layouts cover the screen with one factor: layout pixels beyond the screen's
    // would be averaged away again.
    const QSize resolution = *hd.value();
    const double cover = std::max(double(screen.width()) / resolution.width(),
                                  double(screen.height()) / resolution.height());
    const QSize size = cover >= 1.0 ? resolution
                                    : QSize(std::max(1, int(std::lround(resolution.width() * cover))),
                                            std::max(1, int(std::lround(resolution.height() * cover))));
    const auto framed = framing::framePicture(decoded, frame, size, framing::Rule::Cover);
    if (!framed)
        return framed.error();
    made.screen = game::composeHdScreen(framed.value(), screen);
    return made;
}

QImage screenAfterSave(const QString &folder, const framing::ScreenShape &shape, QSize screen)
{
    // The widest screen drawn before it is brought down.
    constexpr int kMaxComposed = 8192;
    const auto installation = game::installationContaining(folder);
    const gameview::GameView view = game::viewOf(installation);
    gameview::TileSource tiles = gameview::TileSource::forView(view);
    if (!installation || !installation->isBackgroundFolder(folder))
        tiles.overlayClassicFolder(folder);
    const QSize drawn =
            view.mainMenu.resolution.height() > screen.height()
                    ? gameview::composedScreenSize(shape).scaled(
                              QSize(kMaxComposed, view.mainMenu.resolution.height()), Qt::KeepAspectRatio)
                    : screen;
    const QImage composed = gameview::composeScreen(view.mainMenu, drawn, tiles);
    return drawn == screen ? composed
                           : composed.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize largestFrame(const QString &folder, const SaveChoice &choice)
{
    const auto target = gameOfBackgroundFolder(folder);
    const gameview::GameView view = target ? game::viewOf(target) : gameview::GameView{};
    const auto hd = hdOfSave(view, choice, folder, nullptr);
    QSize largest = background::kBackgroundSize;
    if (hd && hd.value())
        largest = largest.expandedTo(*hd.value());
    for (const gameview::TileGrid &grid : gridsOfSave(view, hd && hd.value(), choice))
        largest = largest.expandedTo(grid.resolution);
    return largest;
}

Result<SaveReport> savePicture(const Picture &decoded, const framing::Frame &frame, const QString &folder,
                               const SaveChoice &choice)
{
    // Held from the reading of the game's files the save is made from to the last file written.
    detail::FolderLock lock(folder);
    if (auto locked = lock.take(); !locked)
        return locked.error();
    const auto installation = game::installationContaining(folder);
    const auto target = gameOfBackgroundFolder(folder);
    SaveReport report;
    // The classic tiles are drawn by the classic layout in force, also while the HD one is: an
    // engine that reads only the classic set shows them.
    const gameview::GameView view = game::viewOf(installation);
    const auto hdAsked = hdOfSave(target ? view : gameview::GameView{}, choice, folder, &report.notes);
    if (!hdAsked)
        return hdAsked.error();
    const std::optional<QSize> hd = hdAsked.value();
    const auto classic =
            framing::framePicture(decoded, frame, background::kBackgroundSize, gameview::classicRule(view));
    if (!classic)
        return classic.error();
    auto tiles = background::encodeTileSet(classic.value());
    if (!tiles)
        return tiles.error();
    FileSet files = background::toFileSet(tiles.value());
    if (hd) {
        // Mirelo's HD layouts say "fit": the game covers the screen with them.
        const auto framed = framing::framePicture(decoded, frame, *hd, framing::Rule::Cover);
        if (!framed)
            return framed.error();
        const auto hdFiles = game::hdSaveFiles(*target, framed.value());
        if (!hdFiles)
            return hdFiles.error();
        files.insert(hdFiles.value());
        report.hdResolution = hd;
    } else if (choice.hdOff && target) {
        const auto removal = game::hdRemovalFiles(*target);
        if (!removal)
            return removal.error();
        files.insert(removal.value());
    }
    if (target) {
        // A pack's tiles replace the classic ones of the same names: the grid's sizes are the
        // ones its layout draws.
        const auto grid = gridFiles(decoded, frame, gridsOfSave(view, hd.has_value(), choice), *target);
        if (!grid)
            return grid.error();
        files.insert(grid.value());
    }
    if (auto saved = saveFiles(files, folder); !saved)
        return saved.error();
    report.frame = classic.value();
    return report;
}

Result<bool> removeHdBackground(const QString &folder)
{
    detail::FolderLock lock(folder);
    if (auto locked = lock.take(); !locked)
        return locked.error();
    const auto target = gameOfBackgroundFolder(folder);
    if (!target) {
        return Error::make(
                ErrorCode::CannotWrite,
                QCoreApplication::translate("backup",
                                            "\"%1\" is no Counter-Strike game's background folder, so it has "
                                            "no HD background to take out. Nothing was changed.")
                        .arg(shown(folder)));
    }
    const auto files = game::hdRemovalFiles(*target);
    if (!files)
        return files.error();
    if (files.value().isEmpty())
        return false;
    if (auto saved = saveFiles(files.value(), folder); !saved)
        return saved.error();
    return true;
}

} // namespace mirelo::backup
