/*
 * Decides which folder an action works on and which game, if any, that folder belongs to, and
 * prints on the console why when this cannot be decided. resolveTarget takes a named FOLDER as it
 * is, or looks for the game that holds it, as the scope asks. Without a folder, or under
 * Scope::ShownGame when the folder lies in no game, it falls back to --game DIR or the first
 * installation found. Every failure is printed with fail and returned as an empty optional.
 */
#include "target.h"

#include "base/paths.h"
#include "console.h"
#include "request.h"

#include <QCoreApplication>

namespace mirelo::exporter {

namespace {

std::optional<Target> targetOf(const std::optional<game::Installation> &game)
{
    // With no game the folder is an empty string and the game unset.
    return Target{game ? game->backgroundFolder() : QString(), game};
}

// The game named with --game, or else the first one found.
std::optional<Target> gameWithoutFolder(const Request &request, Scope scope, const Console &console)
{
    if (!request.gameDir.isEmpty()) {
        const auto named = game::installationAt(request.gameDir);
        if (!named) {
            // The exit code fail returns is dropped here; the caller only sees the empty optional.
            console.fail(
                    QCoreApplication::translate(
                            "export",
                            "\"%1\" is no Counter-Strike game folder: name the cstrike folder that holds "
                            "liblist.gam, or the Half-Life folder above it.")
                            .arg(shown(request.gameDir)));
            return std::nullopt;
        }
        return targetOf(named);
    }
    const game::Search search = searchGames(console);
    // Under Scope::ShownGame finding no installation is no error; the search result goes on to
    // targetOf whatever it holds.
    if (search.installations.isEmpty() && scope != Scope::ShownGame) {
        //: %1 says that no game was found and where it was looked for
        console.fail(QCoreApplication::translate("export",
                                                 "%1\nName the FOLDER, or the game folder with --game DIR.")
                             .arg(noGameFound(search)));
        return std::nullopt;
    }
    // Of several, the first: Steam's, then Xash3D FWGS's, then Wine's, as findInstallations() orders them.
    if (search.installations.size() > 1 && scope != Scope::ShownGame) {
        const game::Installation &first = search.installations.first();
        console.note({QCoreApplication::translate("export",
                                                  "Found %n Counter-Strike installations; this works on the "
                                                  "first, \"%1\" (%2). Name another with --game DIR "
                                                  "(--list-games lists them).",
                                                  nullptr, int(search.installations.size()))
                              .arg(shown(first.gameFolder), game::kindDescription(first))});
    }
    // Taken only when --game is empty; the note above is skipped under ShownGame.
    return targetOf(search.first());
}

} // namespace

std::optional<Target> resolveTarget(const Request &request, Scope scope, const Console &console)
{
    if (!request.folder)
        return gameWithoutFolder(request, scope, console);
    const QString &folder = *request.folder;
    // Scope::Folder takes the folder as given, looking for no game and not checking that the
    // folder exists.
    if (scope == Scope::Folder)
        return Target{folder, std::nullopt};
    const auto game = game::installationContaining(folder);
    if (game)
        return targetOf(game);
    // request.gameDir is empty here, since finish() refuses a FOLDER together with --game, so this
    // falls back to the first installation found.
    if (scope == Scope::ShownGame)
        return gameWithoutFolder(request, scope, console);
    // Reached for any scope other than Folder and ShownGame whose folder lies in no game; the
    // message speaks of --hd, and nothing has been written by then.
    console.fail(QCoreApplication::translate("export",
                                             "'--hd' needs a game, and \"%1\" lies in no Counter-Strike "
                                             "installation: there is no cstrike folder holding "
                                             "liblist.gam in it or above it. Nothing was written.")
                         .arg(shown(folder)));
    return std::nullopt;
}

game::Search searchGames(const Console &console)
{
    game::Search search = game::findInstallations();
    // The search's notes are printed as warnings each time a search runs, before the caller sees
    // the result.
    console.warn(search.notes);
    return search;
}

QString noGameFound(const game::Search &search)
{
    // Steam roots are always listed, Xash3D FWGS folders and Wine prefixes only when some were
    // looked in; each entry goes on its own line, indented two spaces.
    QString text = QCoreApplication::translate(
                           "export", "no Counter-Strike installation found. Steam was looked for in:\n  %1")
                           .arg(search.steamRoots.join(QStringLiteral("\n  ")));
    if (!search.xashFolders.isEmpty())
        text += QLatin1Char('\n') +
                QCoreApplication::translate("export", "Xash3D FWGS was looked for in:\n  %1")
                        .arg(search.xashFolders.join(QStringLiteral("\n  ")));
    if (!search.winePrefixes.isEmpty())
        text += QLatin1Char('\n') + QCoreApplication::translate("export", "Wine prefixes looked in:\n  %1")
                                            .arg(search.winePrefixes.join(QStringLiteral("\n  ")));
    return text;
}

QString liesInNoGame(const QString &folder)
{
    return QCoreApplication::translate(
                   "export",
                   "\"%1\" lies in no Counter-Strike installation: there is no cstrike folder holding "
                   "liblist.gam in it or above it.")
            .arg(shown(folder));
}

} // namespace mirelo::exporter
