#include "actions.h"

#include "background/tileset.h"
#include "backup/backups.h"
#include "base/paths.h"
#include "console.h"
#include "exportcommand.h"
#include "framing/framing.h"
#include "game/game.h"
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

// After a save or a restore, what would stop the game from showing the folder's tiles.
void warnOfCheck(const QString &folder, const Console &console)
{
    console.warn(game::checkBackground(folder).warnings);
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
    const backup::SaveChoice choice{request.hdScreen};
    // savePicture() frames by the rule the game that holds the folder draws with; a folder in no
    // game gets the stock rule, the stretch.
    const auto picture = loadSource(request, backup::largestFrame(target->folder, choice), console);
    if (!picture)
        return console.fail(picture.error());
    if (target->game) {
        if (const QString why = game::makeBackgroundFolder(*target->game); !why.isEmpty())
            return console.fail(Error::make(ErrorCode::CannotWrite, why));
    }
    const auto written = backup::savePicture(picture.value(), request.frame, target->folder, choice);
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
    // What a save into that game's background folder would show: the same frames, decoded as
    // finely, drawn as that game draws them; no game draws the stock menu on the stock layout.
    const backup::SaveChoice choice{request.hdScreen};
    const QSize largest = game ? backup::largestFrame(target->folder, choice) : background::kBackgroundSize;
    const auto picture = loadSource(request, largest, console);
    if (!picture)
        return console.fail(picture.error());
    const QSize size = request.hdScreen.value_or(gamemenu::previewScreenSize(request.frame.screen));
    auto shownScreen = backup::screenOfSave(picture.value(), request.frame, game::viewOf(game), choice, size);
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
    if (!game::installationContaining(target->folder))
        return console.fail(liesInNoGame(target->folder));
    warnOfCheck(target->folder, console);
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
    for (const game::Installation &installation : search.installations)
        console.print(shown(installation.gameFolder) + QLatin1Char('\n'));
    return ExportOk;
}

} // namespace mirelo::exporter
