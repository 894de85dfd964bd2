#include "backups.h"

#include "game/game.h"
#include "game/hdbackground.h"
#include "gameview/gameview.h"

#include <QDir>
#include <QFileInfo>

namespace mirelo::backup {

using imaging::ErrorCode;
using imaging::ImagingError;

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The game whose background folder is folder: the only place the HD background goes.
std::optional<game::Installation> gameOfBackgroundFolder(const QString &folder)
{
    auto installation = game::installationContaining(folder);
    if (installation && installation->isBackgroundFolder(folder))
        return installation;
    return std::nullopt;
}

ImagingError needsTheGame(const QString &folder)
{
    return ImagingError::make(ErrorCode::CannotWrite,
                              QStringLiteral("Cannot write the HD background into \"%1\": it goes only into "
                                             "a Counter-Strike game's cstrike/resource/background folder. "
                                             "Nothing was written.")
                                      .arg(shown(folder)));
}

} // namespace

QSize largestFrame(const QString &folder, const SaveChoice &choice)
{
    std::optional<QSize> hd;
    if (choice.hdScreen)
        hd = game::hdResolutionFor(*choice.hdScreen).size;
    else if (const auto target = gameOfBackgroundFolder(folder); target && !choice.hdOff)
        hd = game::hdInForce(*target);
    return hd ? hd->expandedTo(background::kBackgroundSize) : background::kBackgroundSize;
}

Result<SaveReport> savePicture(const Picture &decoded, const framing::Frame &frame, const QString &folder,
                               const SaveChoice &choice)
{
    const auto installation = game::installationContaining(folder);
    const auto target = gameOfBackgroundFolder(folder);
    SaveReport report;
    std::optional<QSize> hd;
    if (choice.hdScreen) {
        if (!target)
            return needsTheGame(folder);
        const game::HdResolution resolution = game::hdResolutionFor(*choice.hdScreen);
        hd = resolution.size;
        if (!resolution.note.isEmpty())
            report.notes.append(resolution.note);
    } else if (target && !choice.hdOff) {
        hd = game::hdInForce(*target);
    }

    // The classic tiles are drawn by the classic layout in force, also while the HD one is: an
    // engine that reads only the classic set shows them.
    const gameview::GameView view = game::viewOf(installation);
    const auto classic =
            gameview::frameFor(decoded, frame, background::kBackgroundSize, gameview::classicRule(view));
    if (!classic)
        return classic.error();
    auto tiles = background::encodeTileSet(classic.value());
    if (!tiles)
        return tiles.error();
    FileSet files = background::toFileSet(tiles.value());
    if (hd) {
        // Mirelo's HD layouts say "fit": the game covers the screen with them.
        const auto framed = gameview::frameFor(decoded, frame, *hd, gameview::Rule::Cover);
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
    return report;
}

Status removeHdBackground(const QString &folder)
{
    const auto target = gameOfBackgroundFolder(folder);
    if (!target) {
        return ImagingError::make(
                ErrorCode::CannotWrite,
                QStringLiteral("\"%1\" is no Counter-Strike game's background folder, so it has "
                               "no HD background to take out. Nothing was changed.")
                        .arg(shown(folder)));
    }
    const auto files = game::hdRemovalFiles(*target);
    if (!files)
        return files.error();
    if (files.value().isEmpty())
        return imaging::success();
    return saveFiles(files.value(), folder);
}

} // namespace mirelo::backup
