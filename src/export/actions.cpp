#include "actions.h"

#include "background/tileset.h"
#include "backup/backups.h"
#include "base/paths.h"
#include "console.h"
#include "exportcommand.h"
#include "framing/framing.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "gamemenu/gamemenu.h"
#include "request.h"
#include "target.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

namespace mirelo::exporter {

namespace {

// Qt's PNG quality 80 is zlib's level 1: a preview written in half the default level's time, for
// a file about a third larger.
constexpr int kPreviewPngQuality = 80;

// After a save or a restore, what would stop the game from showing the folder's tiles, and which
// game and engine that was judged by.
void warnOfCheck(const QString &folder, const Console &console)
{
    const game::CheckResult check = game::checkBackground(folder);
    if (check.installation && !check.warnings.isEmpty())
        console.note({game::checkedGame(*check.installation)});
    console.warn(check.warnings);
}

// The request with the screen it frames for: without --screen (or --hd), the shape of the
// resolution the game runs at when its files say it, else 4:3. Says which and why for a game,
// unless quiet; a folder in no game is framed for 4:3 as ever.
struct GameScreen
{
    Request request;
    QString why; // the line that says it; empty when --screen or --hd gave the shape, or no game
};
GameScreen screenOfGame(const Request &request, const std::optional<game::Installation> &game)
{
    GameScreen chosen{request, QString()};
    if (request.screenGiven)
        return chosen;
    if (game && game->resolution) {
        const QSize size = *game->resolution;
        chosen.request.frame.screen = framing::namedShape(size);
        //: %1 a screen shape ("16:10"), %2 a folder, %3 × %4 the resolution, %5 where it was read
        //: ("the game's settings", "the launch options"), %6 the file
        chosen.why = QCoreApplication::translate("export",
                                                 "Framed for a %1 screen: the game in \"%2\" runs at %3 × %4 "
                                                 "(%5, \"%6\"). --screen W:H frames for another.")
                             .arg(chosen.request.frame.screen.toString(), shown(game->halfLifeFolder()))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(game->resolutionSource, shown(game->resolutionFile));
    } else if (game) {
        chosen.why = QCoreApplication::translate("export",
                                                 "Framed for a 4:3 screen: the resolution the game in \"%1\" "
                                                 "runs at is not known. --screen W:H names the player's.")
                             .arg(shown(game->halfLifeFolder()));
    }
    return chosen;
}

// The line on the screen framed for, after the picture is loaded: tiles of a background are
// framed for no screen.
void noteScreen(const GameScreen &screen, const imaging::Picture &picture, const Console &console)
{
    if (!screen.why.isEmpty() && !screen.request.quiet && !picture.isFinishedFrame())
        console.note({screen.why});
}

// An HD background asked of a game whose engine draws none: refused before anything is written.
bool refusesHd(const Request &request, const std::optional<game::Installation> &game, const Console &console)
{
    if (!request.hdScreen || !game || game::canDrawHd(*game))
        return false;
    console.fail(Error::make(ErrorCode::CannotWrite, game::drawsNoHd(game->gameFolder)));
    return true;
}

// The one line on standard output that says what was done to the folder, unless asked to be
// quiet.
void reportDone(const Request &request, const QString &folder, backup::SaveKind kind, const Console &console)
{
    if (!request.quiet)
        console.print(
                backup::describeSave(folder, kind, QDateTime::currentDateTime(), backup::Front::CommandLine) +
                QLatin1Char('\n'));
}

// The picture the request names, decoded finely enough for frames up to largest: a picture, or a
// folder whose twelve tiles make the picture, so that a background can be copied from one
// installation to another. Warns of the damage it loaded with.
Result<imaging::Picture> loadSource(const Request &request, QSize largest, const Console &console)
{
    const QString &source = request.picture;
    auto loaded = QFileInfo(source).isDir() ? background::loadTileSetPicture(source)
                                            : framing::loadForFrames(source, {request.frame}, largest);
    if (!loaded)
        return loaded;
    console.warn(loaded.value().warnings());
    // The tiles of a background are the game's frame already; framing them again would lose it.
    if (loaded.value().isFinishedFrame() && request.framingGiven) {
        console.warn({QCoreApplication::translate(
                              "export", "\"%1\" holds a whole background, which is the game's frame already: "
                                        "--frame, --screen and --focus do not apply to it and are ignored.")
                              .arg(shown(source))});
    }
    return loaded;
}

// One line of the list of kept sets: when, its name, how many tiles and other files it holds, and
// whether it is the original; each case a whole line.
QString keptSetLine(const backup::KeptSet &set)
{
    const int others = set.otherFileCount;
    QString line;
    //: %1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces
    if (others > 0 && set.original) {
        line = QCoreApplication::translate(
                "export",
                "  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good\n",
                nullptr, others);
    } else if (others > 0) {
        //: %1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces
        line = QCoreApplication::translate(
                "export", "  %1  %2  %3 of 12 tiles, %n files of the HD background\n", nullptr, others);
    } else if (set.original) {
        //: %1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces
        line = QCoreApplication::translate("export",
                                           "  %1  %2  %3 of 12 tiles, the original, kept for good\n");
    } else {
        //: %1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces
        line = QCoreApplication::translate("export", "  %1  %2  %3 of 12 tiles\n");
    }
    return line.arg(set.keptAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")), set.name,
                    QString::number(set.fileCount));
}

} // namespace

int exportPicture(const Request &request, const Console &console)
{
    // The HD background goes into the game's own folders, whatever FOLDER inside it names it.
    const auto target = resolveTarget(request, request.hdScreen ? Scope::Game : Scope::Folder, console);
    if (!target)
        return ExportFailed;
    const std::optional<game::Installation> game =
            target->game ? target->game : game::installationContaining(target->folder);
    if (refusesHd(request, game, console))
        return ExportFailed;
    const GameScreen screen = screenOfGame(request, game);
    const backup::SaveChoice choice{request.hdScreen};
    // savePicture() frames by the rule the game that holds the folder draws with; a folder in no
    // game gets the stock rule, the stretch.
    const auto picture = loadSource(screen.request, backup::largestFrame(target->folder, choice), console);
    if (!picture)
        return console.fail(picture.error());
    noteScreen(screen, picture.value(), console);
    if (target->game) {
        if (const QString why = game::makeBackgroundFolder(*target->game); !why.isEmpty())
            return console.fail(Error::make(ErrorCode::CannotWrite, why));
    }
    const auto written = backup::savePicture(picture.value(), screen.request.frame, target->folder, choice);
    if (!written)
        return console.fail(written.error());
    console.note(written.value().notes);
    reportDone(request, target->folder, backup::SaveKind::Saved, console);
    warnOfCheck(target->folder, console);
    return ExportOk;
}

int previewScreen(const Request &request, const Console &console)
{
    // Drawing the menu's text needs the fonts, which only a GUI application offers.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return console.fail(QCoreApplication::translate("export", "the preview cannot draw text here."));
    // The HD background needs a game, as a save of it does.
    const auto target = resolveTarget(request, request.hdScreen ? Scope::Game : Scope::ShownGame, console);
    if (!target)
        return ExportFailed;
    const std::optional<game::Installation> &game = target->game;
    if (refusesHd(request, game, console))
        return ExportFailed;
    const GameScreen framed = screenOfGame(request, game);
    const framing::Frame &frame = framed.request.frame;
    // What a save into that game's background folder would show: the same frames, decoded as
    // finely, drawn as that game draws them; no game draws the stock menu on the stock layout.
    const backup::SaveChoice choice{request.hdScreen};
    const QSize largest = game ? backup::largestFrame(target->folder, choice) : background::kBackgroundSize;
    const auto picture = loadSource(framed.request, largest, console);
    if (!picture)
        return console.fail(picture.error());
    noteScreen(framed, picture.value(), console);
    const QSize size = request.hdScreen.value_or(gamemenu::previewScreenSize(frame.screen));
    auto shownScreen = backup::screenOfSave(picture.value(), frame, game::viewOf(game), choice, size);
    if (!shownScreen)
        return console.fail(shownScreen.error());
    const gamemenu::GameMenu menu = game ? gamemenu::playerMenu(game) : gamemenu::stockMenu();
    console.warn(menu.notes);
    QImage screen = std::move(shownScreen.value().screen);
    gamemenu::drawGameMenu(screen, menu);
    // Written whole or not at all: a preview cut short would pass for a picture.
    QSaveFile file(request.previewFile);
    if (file.open(QIODevice::WriteOnly) && screen.save(&file, "PNG", kPreviewPngQuality) && file.commit())
        return ExportOk;
    const QString why = file.errorString().isEmpty()
                                ? QCoreApplication::translate("export", "the picture cannot be encoded")
                                : file.errorString();
    return console.fail(
            Error::make(ErrorCode::CannotWrite,
                        QCoreApplication::translate("export", "The preview \"%1\" cannot be written: %2.")
                                .arg(shown(request.previewFile), why)));
}

int checkFolder(const Request &request, const Console &console)
{
    const auto target = resolveTarget(request, Scope::Folder, console);
    if (!target)
        return ExportFailed;
    const game::CheckResult check = game::checkBackground(target->folder);
    if (!check.installation)
        return console.fail(liesInNoGame(target->folder));
    if (!request.quiet)
        console.note({game::checkedGame(*check.installation)});
    console.warn(check.warnings);
    return ExportOk;
}

int restoreFolder(const Request &request, const Console &console)
{
    const auto target = resolveTarget(request, Scope::Folder, console);
    if (!target)
        return ExportFailed;
    const auto restored = request.action == Action::RestoreOriginal ? backup::restoreOriginal(target->folder)
                                                                    : backup::restoreLast(target->folder);
    if (!restored)
        return console.fail(restored.error());
    reportDone(request, target->folder, backup::SaveKind::Restored, console);
    warnOfCheck(target->folder, console);
    return ExportOk;
}

int listBackups(const Request &request, const Console &console)
{
    const auto target = resolveTarget(request, Scope::Folder, console);
    if (!target)
        return ExportFailed;
    const QString &folder = target->folder;
    const auto sets = backup::keptSets(folder);
    if (!sets)
        return console.fail(sets.error());
    console.print(QCoreApplication::translate("export", "Kept for %1 in %2:\n")
                          .arg(shown(folder), shown(backup::keptFolderOf(folder))));
    if (sets.value().isEmpty())
        console.print(QCoreApplication::translate("export", "  nothing yet\n"));
    for (const backup::KeptSet &set : sets.value())
        console.print(keptSetLine(set));
    return ExportOk;
}

int removeHd(const Request &request, const Console &console)
{
    const auto target = resolveTarget(request, Scope::Game, console);
    if (!target)
        return ExportFailed;
    const QString &folder = target->folder;
    const auto removed = backup::removeHdBackground(folder);
    if (!removed)
        return console.fail(removed.error());
    if (removed.value())
        reportDone(request, folder, backup::SaveKind::HdTakenOut, console);
    else if (!request.quiet)
        console.print(QCoreApplication::translate(
                              "export",
                              "The game of \"%1\" has no HD background of Mirelo's to take out; nothing "
                              "was changed.\n")
                              .arg(shown(folder)));
    warnOfCheck(folder, console);
    return ExportOk;
}

int listGames(const Console &console)
{
    const game::Search search = searchGames(console);
    if (search.installations.isEmpty())
        return console.fail(noGameFound(search));
    // Apart by tabs, so that a script can cut the folder out of each line.
    for (const game::Installation &installation : search.installations) {
        const QString resolution = installation.resolution ? game::hdSizeKey(*installation.resolution)
                                                           : QStringLiteral("unknown");
        console.print(QStringLiteral("%1\t%2\t%3\n")
                              .arg(shown(installation.gameFolder), game::kindDescription(installation),
                                   resolution));
    }
    return ExportOk;
}

} // namespace mirelo::exporter
