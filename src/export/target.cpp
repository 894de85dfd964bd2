#include "target.h"

#include "base/paths.h"
#include "console.h"
#include "request.h"

#include <QCoreApplication>

namespace mirelo::exporter {

namespace {

std::optional<Target> targetOf(const std::optional<game::Installation> &game)
{
    return Target{game ? game->backgroundFolder() : QString(), game};
}

// The game named with --game, or else the one found: for a game only shown the first of several;
// for anything else the only one, as of several the user is to name one.
std::optional<Target> gameWithoutFolder(const Request &request, Scope scope, const Console &console)
{
    if (!request.gameDir.isEmpty()) {
        const auto named = game::installationAt(request.gameDir);
        if (!named) {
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
    if (scope == Scope::ShownGame || search.installations.size() == 1)
        return targetOf(search.first());
    if (search.installations.isEmpty()) {
        //: %1 says that no game was found and where Steam was looked for
        console.fail(QCoreApplication::translate("export",
                                                 "%1\nName the FOLDER, or the game folder with --game DIR.")
                             .arg(noGameFound(search)));
        return std::nullopt;
    }
    QStringList folders;
    for (const game::Installation &installation : search.installations)
        folders.append(shown(installation.gameFolder));
    //: %1 lists the games' folders, one a line
    console.fail(QCoreApplication::translate("export",
                                             "found %n Counter-Strike installations:\n  %1\n"
                                             "Name the FOLDER, or pick one with --game DIR.",
                                             nullptr, int(folders.size()))
                         .arg(folders.join(QStringLiteral("\n  "))));
    return std::nullopt;
}

} // namespace

std::optional<Target> resolveTarget(const Request &request, Scope scope, const Console &console)
{
    if (!request.folder)
        return gameWithoutFolder(request, scope, console);
    const QString &folder = *request.folder;
    if (scope == Scope::Folder)
        return Target{folder, std::nullopt};
    const auto game = game::installationContaining(folder);
    if (game)
        return targetOf(game);
    if (scope == Scope::ShownGame)
        return gameWithoutFolder(request, scope, console);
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
    console.warn(search.notes);
    return search;
}

QString noGameFound(const game::Search &search)
{
    return QCoreApplication::translate("export",
                                       "no Counter-Strike installation found. Steam was looked for in:\n  %1")
            .arg(search.steamRoots.join(QStringLiteral("\n  ")));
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
