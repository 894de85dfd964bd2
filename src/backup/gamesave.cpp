#include "backups.h"
#include "folderlock_p.h"
#include "keptsets_p.h"
#include "manifest_p.h"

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
                                               : gameview::layoutInForce(view.gameFolder, scene, hdLayouts,
                                                                         view.engine, view.standIns);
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

namespace {

// The main menu screen of the size screen (of the shape shape) the view draws from tiles. A
// layout finer than screen is drawn at its own scale, then brought down smoothly: the game's
// filtering, made for screens of its size, would alias at the smaller one.
QImage composeMainMenu(const gameview::GameView &view, const gameview::TileSource &tiles,
                       const framing::ScreenShape &shape, QSize screen)
{
    // The widest screen drawn before it is brought down.
    constexpr int kMaxComposed = 8192;
    const QSize drawn =
            view.mainMenu.resolution.height() > screen.height()
                    ? gameview::composedScreenSize(shape).scaled(
                              QSize(kMaxComposed, view.mainMenu.resolution.height()), Qt::KeepAspectRatio)
                    : screen;
    const QImage composed = gameview::composeScreen(view.mainMenu, drawn, tiles);
    return drawn == screen ? composed
                           : composed.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The files that bringing set back into the game's background folder writes, standing in for
// the game's: each path the set lists, relative to cstrike, with the set's copy or, where the set
// holds no file, none. Nothing when its list of files cannot be read.
std::optional<gameview::StandIns> standInsOf(const KeptSet &set)
{
    const auto manifest = detail::readManifest(set.path);
    if (!manifest)
        return std::nullopt;
    gameview::StandIns standIns;
    for (auto entry = manifest->begin(); entry != manifest->end(); ++entry) {
        standIns.insert(gameview::canonicalLayoutPath(QStringLiteral("resource/background/") + entry.key()),
                        entry.value() ? QDir(set.path).filePath(detail::keptFileName(entry.key()))
                                      : QString());
    }
    return standIns;
}

} // namespace

QImage screenAfterSave(const QString &folder, const framing::ScreenShape &shape, QSize screen)
{
    const auto installation = game::installationContaining(folder);
    const gameview::GameView view = game::viewOf(installation);
    gameview::TileSource tiles = gameview::TileSource::forView(view);
    if (!installation || !installation->isBackgroundFolder(folder))
        tiles.overlayClassicFolder(folder);
    return composeMainMenu(view, tiles, shape, screen);
}

BackgroundScreen backgroundScreen(const QString &folder, const ListedBackground &background,
                                  const framing::ScreenShape &shape, QSize bound)
{
    const auto installation = game::installationContaining(folder);
    const bool intoGame = installation && installation->isBackgroundFolder(folder);
    std::optional<gameview::StandIns> standIns;
    if (background.set && intoGame)
        standIns = standInsOf(*background.set);
    // Composed by the rule of the engine that runs the game, as a save into it is framed.
    const gameview::GameView view = game::viewOf(installation, standIns.value_or(gameview::StandIns()));
    gameview::TileSource tiles = gameview::TileSource::forView(view);
    // Outside the game's background folder only the twelve tiles are saved, and so brought back;
    // their picture is that of a pack's grid where they hold one.
    if (!intoGame || (background.set && !standIns))
        tiles.overlayClassicFrame(backgroundPicture(background).image);

    const framing::ScreenShape drawnShape = view.inGame() ? shape : framing::ScreenShape();
    const QSize screen = QSize(drawnShape.width, drawnShape.height)
                                 .scaled(bound, Qt::KeepAspectRatio)
                                 .expandedTo(QSize(1, 1));
    BackgroundScreen made;
    made.screen = composeMainMenu(view, tiles, drawnShape, screen);
    for (std::size_t i = 0; i < background::tiles().size(); ++i) {
        const background::Tile &tile = background::tiles()[i];
        const QString path =
                gameview::canonicalLayoutPath(QStringLiteral("resource/background/") + tile.fileName());
        for (const gameview::LayoutEntry &entry : view.mainMenu.layout.entries) {
            if (gameview::canonicalLayoutPath(entry.path) != path)
                continue;
            const QRectF place =
                    gameview::placeOnScreen(view.mainMenu, screen, QRectF(entry.at, tile.area.size()));
            if (!place.isEmpty())
                made.tilePlaces[i].append(place);
        }
    }
    return made;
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
