#include "backups.h"

#include "game/game.h"
#include "game/hdbackground.h"
#include "gameview/gameview.h"

#include "base/paths.h"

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
                       QStringLiteral("Cannot write the HD background into \"%1\": it goes only into "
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
    const auto hd = hdOfSave(target ? game::viewOf(target) : gameview::GameView{}, choice, folder, nullptr);
    return hd && hd.value() ? hd.value()->expandedTo(background::kBackgroundSize)
                            : background::kBackgroundSize;
}

Result<SaveReport> savePicture(const Picture &decoded, const framing::Frame &frame, const QString &folder,
                               const SaveChoice &choice)
{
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
    if (auto saved = saveFiles(files, folder); !saved)
        return saved.error();
    report.frame = classic.value();
    return report;
}

Result<bool> removeHdBackground(const QString &folder)
{
    const auto target = gameOfBackgroundFolder(folder);
    if (!target) {
        return Error::make(ErrorCode::CannotWrite,
                           QStringLiteral("\"%1\" is no Counter-Strike game's background folder, so it has "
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
